#pragma once
// Where the message pump gets its input: the SDL event queue in a real run, a script in tests.
// Main thread only.

#include <cstdint>
#include <string>

namespace platform::os {

// One input or window event, in the terms the pump needs. Mouse positions are 640x480 client
// coordinates (a real source maps them through the window's picture mapping first).
struct InputEvent {
    enum class Kind : std::uint8_t {
        MouseMove,
        MouseDown, // button: 0 left, 1 right, 2 middle
        MouseUp,
        MouseWheel, // wheel: notches, positive away from the user
        KeyDown,    // virtualKey (side-specific for Shift/Ctrl/Alt allowed), repeat for auto-repeat
        KeyUp,
        FocusGained,
        FocusLost,
        Minimized,
        Maximized,
        Restored,
        CloseRequested,
        Exposed,
        CaptionDoubleClick,
        TextEditing,       // text (UTF-8), cursor: the input method's composition, for the text input box
        TextInput,         // text (UTF-8): committed text
        PointerOutside,    // x, y: where the pointer is while it is outside the window (no message of its own)
        FullScreenEntered, // the window manager made the window full screen
        FullScreenLeft,    // the window manager took the window out of full screen
    };
    Kind kind = Kind::MouseMove;
    int x = 0;
    int y = 0;
    int button = 0;
    int wheel = 0;
    int virtualKey = 0;
    int scancode = 0;
    bool repeat = false;
    int cursor = 0;
    std::string text;

    static InputEvent Move(int x, int y);
    static InputEvent Outside(int x, int y);
    static InputEvent Button(bool down, int button, int x, int y);
    static InputEvent Key(bool down, int virtualKey, bool repeat = false);
    static InputEvent Window(Kind kind);
    static InputEvent Text(Kind kind, std::string utf8, int cursor = 0);
};

class EventSource {
public:
    virtual ~EventSource() = default;
    // Takes the next waiting event; false when none is waiting.
    virtual bool Poll(InputEvent& out) = 0;
    // Waits up to timeoutMs for an event; false when none came.
    virtual bool Wait(InputEvent& out, std::uint32_t timeoutMs) = 0;
};

// The source the pump reads; the SDL one unless a test installed its own.
EventSource& CurrentEventSource();
// Installs source (not owned); nullptr goes back to SDL.
void SetEventSource(EventSource* source);
// True while the SDL source is in use (no test source installed).
bool UsesSystemEvents();

} // namespace platform::os
