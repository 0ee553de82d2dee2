#pragma once
// The input method as the text input box sees it: the composition in progress (Shift-JIS, with its caret
// in bytes), whether one is open, and the committed text, fed by the pump's text-editing and text-input
// events. System text input runs only between BeginTextInput and EndTextInput (a box is attached).
// Main thread only; one current instance serves the program, tests install a fresh one.

#include <cstddef>
#include <string>

namespace platform::os {
struct InputEvent;
class Window;
} // namespace platform::os

namespace platform::input {

class Ime {
public:
    // Longest composition or waiting committed text kept, in bytes; more is dropped (logged).
    static constexpr std::size_t kMaxTextBytes = 1024;

    // Takes one text event. A non-empty composition opens (or updates) it; an empty one closes it (the
    // user cancelled or the input method is about to commit). A text input commits when a composition
    // is open or when it holds anything but ASCII; plain ASCII typing with no composition is left to
    // the key messages so that no letter arrives twice. Other event kinds are ignored.
    void HandleEvent(const os::InputEvent& event);

    // A composition is in progress.
    bool IsOpen() const { return !mComposition.empty(); }
    // The composition string, Shift-JIS; empty when none is open.
    const std::string& Composition() const { return mComposition; }
    // The caret within the composition, in Shift-JIS bytes from its start.
    int CursorBytes() const { return mCursorBytes; }

    // True when committed text is waiting; out receives it (Shift-JIS, every commit since the last take,
    // in order) and it is delivered only once.
    [[nodiscard]] bool TakeCommitted(std::string& out);
    bool HasCommitted() const { return !mCommitted.empty(); }

    // Forgets the composition and any waiting committed text.
    void Reset();

private:
    std::string mComposition;
    int mCursorBytes = 0;
    std::string mCommitted;
};

// The instance the pump's text events go to; never null (a built-in one until a test installs its own).
Ime& CurrentIme();
// Installs ime as the current one; nullptr goes back to the built-in instance.
void SetCurrentIme(Ime* ime);

// Client-area rectangle (640x480 coordinates) where the text being typed is shown, so that the input
// method places its candidate window next to it.
struct TextInputRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Starts system text input for window (may be null in tests) and routes the pump's text events to the
// current Ime, which starts empty.
void BeginTextInput(os::Window* window, const TextInputRect& rect);
// Moves the input rectangle while text input runs.
void SetTextInputRect(const TextInputRect& rect);
// Stops system text input, drops the routing and empties the current Ime.
void EndTextInput();
bool IsTextInputActive();
TextInputRect CurrentTextInputRect();
// The video system turns text input on when it starts; the program turns it off once its window exists,
// so that nothing is composed while no box is attached.
void StopTextInputAtStartUp();

} // namespace platform::input
