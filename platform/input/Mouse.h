#pragma once
// The pointer as the game reads it: position in 640x480 client coordinates (also outside the window)
// and the system cursor's show counter; where the pointer is while outside the window. Main thread only.

#include <functional>

namespace platform::input {

// The pointer in client coordinates of the main window: the position the message pump last saw, through
// the same mapping as clicks (on every screen mode, size and density).
void GetCursorClientPosition(int& x, int& y);

// Raises (show) or lowers the display counter and returns it; the system cursor is visible while the
// counter is 0 or more. It starts at 0.
int ShowCursor(bool show);

// Where the pointer is, in coordinates of the SDL window nativeWindow (as SDL reports the mouse), also when
// it is outside it; false when the system cannot say. The message pump asks it while the pointer is outside
// the game's window, where the window itself hears of no move.
bool GetPointerInWindow(void* nativeWindow, int& x, int& y);
// Replaces the system's answer by source (tests); an empty function restores it.
void SetPointerSource(std::function<bool(int& x, int& y)> source);

} // namespace platform::input
