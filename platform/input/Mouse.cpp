#include "platform/input/Mouse.h"

#include "platform/input/InputState.h"
#include "platform/os/EventSource.h"
#include "platform/os/Window.h"

#include <SDL2/SDL.h>

namespace platform::input {
namespace {
int gShowCounter = 0;
} // namespace

void GetCursorClientPosition(int& x, int& y) {
    x = CurrentInput().MouseX();
    y = CurrentInput().MouseY();
    os::Window* window = os::MainWindow();
    // A scripted source owns the pointer; only a real one is asked of the desktop.
    if (!os::UsesSystemEvents() || window == nullptr || window->NativeHandle() == nullptr || !os::HasDisplay())
        return;
    int screenX = 0;
    int screenY = 0;
    SDL_GetGlobalMouseState(&screenX, &screenY);
    int windowX = 0;
    int windowY = 0;
    window->ScreenToWindow(screenX, screenY, windowX, windowY);
    window->WindowToClient(windowX, windowY, x, y);
}

int ShowCursor(bool show) {
    gShowCounter += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowCursor(gShowCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return gShowCounter;
}

} // namespace platform::input
