#pragma once
// The pointer as the X server sees it. Its own source file: the X11 headers define short macros (None,
// Bool, Status ...) that must not meet other sources in a batched build. Main thread only.

struct SDL_Window;

namespace platform::input {

// Where the pointer is in the window's coordinates, also outside it, asked of the X server; false when the
// window is not an X11 one or the pointer is on another screen of the display.
bool QueryX11Pointer(SDL_Window* window, int& x, int& y);

} // namespace platform::input
