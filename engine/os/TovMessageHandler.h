#pragma once
// One message handler of a window's table. Handle returns 0 when it has handled the message (the window
// procedure then returns 0); any other value lets the default processing run. Main thread only.

#include <cstdint>

namespace platform::os {
class Window;
}

// The window a message is for (the platform window; opaque to handlers).
using TovWindowHandle = platform::os::Window*;

class TovMessageHandler {
public:
    virtual ~TovMessageHandler() = default;
    virtual int Handle(TovWindowHandle hwnd, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};
