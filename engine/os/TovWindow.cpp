/*
 * Wraps one platform window and sends its messages to per-message handlers. Create ties the
 * platform window to this object through its user data, and the static WindowProc finds the object
 * that way on each message. A process-wide counter tracks live objects, and a flag records whether
 * the class name has been registered.
 */
#include "engine/os/TovWindow.h"

#include "engine/log/TovLog.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/Window.h"

#include <atomic>

namespace {
// Atomic, so it can be read from other threads, although windows are made and destroyed on the
// main thread.
std::atomic<int> gLiveWindows{0};
bool gClassRegistered = false;
std::string gClassName;
} // namespace

TovWindow::TovWindow() {
    ++gLiveWindows;
}

// Clearing the user data first makes WindowProc find no object during teardown, so messages sent
// while the window is destroyed get default processing instead of reaching freed handlers.
TovWindow::~TovWindow() {
    if (mOsWindow != nullptr)
        mOsWindow->SetUserData(nullptr);
    mHandlers.clear();
    mReady = false;
    mOsWindow.reset();
    mHwnd = nullptr;
    --gLiveWindows;
}

int TovWindow::RegisterClass(const char* className) {
    if (className == nullptr || className[0] == '\0') {
        TovLog::Write("TovWindow: empty window class name");
        return 1;
    }
    // There is nothing to register with the system here; the name is kept for the record.
    gClassName = className;
    gClassRegistered = true;
    return 0;
}

int TovWindow::Create(const char* title, const char* className, std::uint32_t style, int x, int y, int width,
                      int height) {
    // Registration runs only until it succeeds once; after that the className of later calls is
    // ignored.
    if (!gClassRegistered && RegisterClass(className) != 0)
        return 1;
    // A second Create on the same object is refused with 2 and leaves the first window as it is.
    if (mOsWindow != nullptr) {
        TovLog::Write("TovWindow: window already created");
        return 2;
    }
    auto window = std::make_unique<platform::os::Window>();
    // Messages that arrive during creation find no user data yet and take the default path.
    const auto result = window->Create(title != nullptr ? title : "", style, x, y, width, height, &WindowProc);
    if (result != platform::os::Window::CreateResult::Ok) {
        TovLog::Printf("TovWindow: window creation failed (%d)", static_cast<int>(result));
        return 2;
    }
    // mReady is set only after the object is reachable and owns the window, so handlers run only
    // on a fully created object.
    window->SetUserData(this);
    mOsWindow = std::move(window);
    mHwnd = mOsWindow.get();
    mReady = true;
    return 0;
}

// Wraps the raw pointer so that both overloads share one rule: replacing a handler deletes the old
// one, and a null handler removes the entry.
void TovWindow::SetHandler(unsigned message, TovMessageHandler* handler) {
    SetHandler(message, std::unique_ptr<TovMessageHandler>(handler));
}

void TovWindow::SetHandler(unsigned message, std::unique_ptr<TovMessageHandler> handler) {
    if (handler == nullptr)
        mHandlers.erase(message);
    else
        mHandlers[message] = std::move(handler);
}

int TovWindow::Show() {
    if (mOsWindow != nullptr)
        mOsWindow->Show();
    return 0;
}

std::intptr_t TovWindow::WindowProc(TovWindowHandle hwnd, std::uint32_t message, std::uintptr_t wParam,
                                    std::intptr_t lParam) {
    // Destroy is handled before the handler lookup, so a handler set for it never runs, and the
    // quit message is posted whichever window is destroyed.
    if (message == platform::os::Message::Destroy) {
        platform::os::PostQuitMessage(0);
        return platform::os::DefWindowProc(hwnd, message, wParam, lParam);
    }
    auto* self = hwnd != nullptr ? static_cast<TovWindow*>(hwnd->UserData()) : nullptr;
    if (self != nullptr && self->mReady) {
        const auto found = self->mHandlers.find(message);
        // A handler that returns anything but 0 still lets default processing run after it.
        if (found != self->mHandlers.end() && found->second->Handle(hwnd, message, wParam, lParam) == 0)
            return 0;
    }
    return platform::os::DefWindowProc(hwnd, message, wParam, lParam);
}

int TovWindow::LiveCount() {
    return gLiveWindows.load();
}

bool TovWindow::IsClassRegistered() {
    return gClassRegistered;
}
