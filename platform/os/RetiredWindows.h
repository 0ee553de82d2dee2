#pragma once
// Windows of a modal loop (the start-up dialog, a message box) that have ended. They are hidden at once but
// destroyed only later, by the message pump, between its waits: while a loop waits for events, the video
// library wakes the wait by sending a message to the window over a second X connection, and a window
// destroyed straight out of that wait can be gone before the server reads the last wake-up. The error it
// then answers is harmless (platform/os/X11Errors.h lets it pass) but this keeps it from being made at all.
// Main thread only.

#include <cstddef>

struct SDL_Window;

namespace platform::os {

// Hides window and keeps it for DestroyRetiredWindows; null is ignored.
void RetireWindow(SDL_Window* window);

// Destroys the windows retired at least kRetiredWindowLifeMs ago (every one with all); never call it from
// inside an event wait of the window's own.
inline constexpr unsigned kRetiredWindowLifeMs = 200;
void DestroyRetiredWindows(bool all = false);

// How many retired windows wait to be destroyed.
std::size_t RetiredWindowCount();

} // namespace platform::os
