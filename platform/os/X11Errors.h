#pragma once
// The program's handler of X protocol errors. Xlib's own handler ends the process at any error, and the
// video library's second connection (the one its event wait is woken through) can be answered with an
// error about a window that is already gone: a wake-up sent to a window destroyed on the other connection
// a moment later. Such an error is logged and the program goes on; every other error still ends the
// process through the handler that was there before (the video library's, which ends in Xlib's). Its own
// source file: the X11 headers' short macros must not meet other sources in a batched build.

namespace platform::os {

// Installs the handler, once for the process (later calls do nothing). Only meaningful when the video
// driver is X11; it costs nothing elsewhere (a handler that never runs).
void InstallX11ErrorHandler();

// How many errors about windows already gone the handler has logged and let pass.
int ForgivenX11ErrorCount();

} // namespace platform::os
