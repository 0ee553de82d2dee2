#pragma once
// The pointer as the game reads it: position in 640x480 client coordinates (also outside the window)
// and the system cursor's show counter. Main thread only.

namespace platform::input {

// The pointer in client coordinates of the main window: the position the message pump last saw, through
// the same mapping as clicks (on every screen mode, size and density).
void GetCursorClientPosition(int& x, int& y);

// Raises (show) or lowers the display counter and returns it; the system cursor is visible while the
// counter is 0 or more. It starts at 0.
int ShowCursor(bool show);

} // namespace platform::input
