#include "platform/input/Mouse.h"

#include "platform/input/InputState.h"

#include <SDL2/SDL.h>

namespace platform::input {
namespace {
int gShowCounter = 0;

std::function<bool(int&, int&)>& DesktopPointerSource() {
    static std::function<bool(int&, int&)> source;
    return source;
}
} // namespace

void GetCursorClientPosition(int& x, int& y) {
    // The position the pump took from the last pointer event, mapped as clicks are: asking the desktop
    // instead needed the window's place on the screen, which window managers report late or not at all
    // for a full-screen window. Only while the pointer is outside the window does the pump ask the desktop.
    x = CurrentInput().MouseX();
    y = CurrentInput().MouseY();
}

int ShowCursor(bool show) {
    gShowCounter += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowCursor(gShowCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return gShowCounter;
}

bool GetDesktopPointer(int& x, int& y) {
    if (DesktopPointerSource())
        return DesktopPointerSource()(x, y);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    SDL_GetGlobalMouseState(&x, &y);
    return true;
}

void SetDesktopPointerSource(std::function<bool(int& x, int& y)> source) {
    DesktopPointerSource() = std::move(source);
}

} // namespace platform::input
