#include "platform/input/Mouse.h"

#include "platform/input/InputState.h"
#include "platform/input/X11Pointer.h"

#include <SDL2/SDL.h>

namespace platform::input {
namespace {
int gShowCounter = 0;

std::function<bool(int&, int&)>& PointerSource() {
    static std::function<bool(int&, int&)> source;
    return source;
}
} // namespace

void GetCursorClientPosition(int& x, int& y) {
    // The position the pump took from the last pointer event, mapped as clicks are: asking the desktop
    // instead needs the window's place on the screen, which window managers report late or not at all
    // for a full-screen window. Only while the pointer is outside the window does the pump ask the system.
    x = CurrentInput().MouseX();
    y = CurrentInput().MouseY();
}

int ShowCursor(bool show) {
    gShowCounter += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowCursor(gShowCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return gShowCounter;
}

bool GetPointerInWindow(void* nativeWindow, int& x, int& y) {
    if (PointerSource())
        return PointerSource()(x, y);
    auto* window = static_cast<SDL_Window*>(nativeWindow);
    if (window == nullptr || SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    if (QueryX11Pointer(window, x, y))
        return true;
    // Elsewhere the desktop's answer, through the window's place on it.
    int left = 0;
    int top = 0;
    SDL_GetGlobalMouseState(&x, &y);
    SDL_GetWindowPosition(window, &left, &top);
    x -= left;
    y -= top;
    return true;
}

void SetPointerSource(std::function<bool(int& x, int& y)> source) {
    PointerSource() = std::move(source);
}

} // namespace platform::input
