#pragma once
// What the window manager says of a window on X11. Its own source file: the X11 headers' short macros
// must not meet other sources in a batched build. Main thread only.

struct SDL_Window;

namespace platform::os {

// Whether the window manager shows the window full screen (_NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN);
// false when that cannot be asked (not an X11 window, no such property yet).
bool QueryX11FullScreen(SDL_Window* window, bool& fullScreen);

} // namespace platform::os
