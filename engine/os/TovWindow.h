#pragma once
// The application window with its table of message handlers, one per message number; a handler's 0
// swallows the message, anything else (and every message without a handler) gets default processing.
// Main thread only.

#include "engine/os/TovMessageHandler.h"
#include "platform/os/Messages.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class TovWindow {
public:
    TovWindow();
    TovWindow(const TovWindow&) = delete;
    TovWindow& operator=(const TovWindow&) = delete;
    // Deletes every handler. The system window goes with this object (its messages are dropped).
    ~TovWindow();

    // 0 ok; 1 the window class could not be registered (the next Create tries again); 2 the window could
    // not be created. The title is Shift-JIS. x, y, width and height are the outer rectangle.
    [[nodiscard]] int Create(const char* title, const char* className, std::uint32_t style, int x, int y, int width,
                             int height);
    // Registers the class name once per program; 0 ok, non-zero failed.
    [[nodiscard]] static int RegisterClass(const char* className);

    // Takes ownership of handler; a handler already set for message is deleted. A null handler removes it.
    void SetHandler(unsigned message, TovMessageHandler* handler);
    void SetHandler(unsigned message, std::unique_ptr<TovMessageHandler> handler);
    // 0.
    int Show();

    // The procedure of every window this class creates. WM_DESTROY posts the quit message (code 0).
    static std::intptr_t WindowProc(TovWindowHandle hwnd, std::uint32_t message, std::uintptr_t wParam,
                                    std::intptr_t lParam);

    // Null until Create succeeded.
    TovWindowHandle GetHandle() const { return mHwnd; }
    bool IsReady() const { return mReady; }
    bool HasHandler(unsigned message) const { return mHandlers.count(message) != 0; }

    // Live TovWindow objects in the program, and whether the class was registered.
    static int LiveCount();
    static bool IsClassRegistered();

private:
    std::unique_ptr<platform::os::Window> mOsWindow;
    TovWindowHandle mHwnd = nullptr;
    std::map<unsigned, std::unique_ptr<TovMessageHandler>> mHandlers;
    bool mReady = false;
};
