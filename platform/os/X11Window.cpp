#include "platform/os/X11Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>

namespace platform::os {

// The video library keeps the full-screen flag it set itself and never reads the window manager's state
// back: the property is read here instead.
bool QueryX11FullScreen(SDL_Window* window, bool& fullScreen) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = info.info.x11.display;
    const Atom state = XInternAtom(display, "_NET_WM_STATE", True);
    const Atom full = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (state == 0 || full == 0)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, info.info.x11.window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                           &data) != Success)
        return false;
    // No property at all: no state, so not full screen.
    const bool known = type == 0 || (type == XA_ATOM && format == 32);
    fullScreen = false;
    if (known && data != nullptr) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            fullScreen = fullScreen || atoms[i] == full;
    }
    if (data != nullptr)
        XFree(data);
    return known;
#else
    (void)window;
    (void)fullScreen;
    return false;
#endif
}

} // namespace platform::os
