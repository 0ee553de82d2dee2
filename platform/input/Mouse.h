#pragma once
// The pointer as the game reads it: position in 640x480 client coordinates (also outside the window)
// and the system cursor's show counter. Main thread only.

namespace platform::input {

// The pointer in client coordinates of the main window: asked of the desktop when a real display
// exists, else the position the message pump last saw (scripted runs).
void GetCursorClientPosition(int& x, int& y);

// Raises (show) or lowers the display counter and returns it; the system cursor is visible while the
// counter is 0 or more. It starts at 0.
int ShowCursor(bool show);

} // namespace platform::input
