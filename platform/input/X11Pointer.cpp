#include "platform/input/X11Pointer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace platform::input {

// SDL's desktop position on X11 is a copy it refreshes on raw input events, and pointer moves left it stale
// (only a click refreshed it): the server is asked instead, relative to the window itself.
bool QueryX11Pointer(SDL_Window* window, int& x, int& y) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return false;
    ::Window root = 0;
    ::Window child = 0;
    int rootX = 0;
    int rootY = 0;
    unsigned int buttons = 0;
    return XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY, &x, &y,
                         &buttons) != 0;
#else
    (void)window;
    (void)x;
    (void)y;
    return false;
#endif
}

} // namespace platform::input
