#include "platform/input/Mouse.h"

#include "platform/input/InputState.h"

#include <SDL2/SDL.h>

namespace platform::input {
namespace {
int gShowCounter = 0;
} // namespace

void GetCursorClientPosition(int& x, int& y) {
    // The position the pump took from the last pointer event, mapped as clicks are: asking the desktop
    // instead needed the window's place on the screen, which window managers report late or not at all
    // for a full-screen window.
    x = CurrentInput().MouseX();
    y = CurrentInput().MouseY();
}

int ShowCursor(bool show) {
    gShowCounter += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowCursor(gShowCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return gShowCounter;
}

} // namespace platform::input
