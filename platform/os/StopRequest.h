#pragma once
// A request to end the program that may come from a signal handler (SIGINT, SIGTERM). Every wait of the
// program (the frame loop, the start-up dialog, message boxes, the inactive window's wait) looks at it at
// least every 100 ms and ends the normal way. Safe from any thread and from signal handlers.

namespace platform::os {

// Async-signal-safe: only stores a lock-free flag.
void RequestStop();
bool IsStopRequested();
// Tests start clean.
void ClearStopRequest();

// Installs handlers for SIGINT and SIGTERM that call RequestStop. Install before SDL starts, so that SDL
// keeps them instead of turning the signals into a quit event.
void InstallStopSignals();

} // namespace platform::os
