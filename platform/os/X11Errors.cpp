#include "platform/os/X11Errors.h"

#include "platform/os/PlatformLog.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <atomic>
#include <mutex>

namespace platform::os {
namespace {

using XErrorHandlerFunction = int (*)(Display*, XErrorEvent*);

XErrorHandlerFunction gPrevious = nullptr;
std::atomic<int> gForgiven{0};

// Runs on whichever thread's Xlib call read the error; it makes no X request of its own.
int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) {
        gForgiven.fetch_add(1, std::memory_order_relaxed);
        LogError("X: a request on a window already gone was refused (error %d, request %d.%d, window 0x%lx, "
                 "serial %lu); the program goes on",
                 int(error->error_code), int(error->request_code), int(error->minor_code), error->resourceid,
                 error->serial);
        return 0;
    }
    return gPrevious != nullptr ? gPrevious(display, error) : 0;
}

} // namespace

void InstallX11ErrorHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Xlib answers with its own default when nothing was installed before.
        gPrevious = XSetErrorHandler(OnXError);
    });
}

int ForgivenX11ErrorCount() {
    return gForgiven.load(std::memory_order_relaxed);
}

} // namespace platform::os
