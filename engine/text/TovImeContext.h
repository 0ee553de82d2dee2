#pragma once
// The input context of the window a text input box is attached to: system text input runs while one
// is held, and the input method's composition, caret and committed text are read through it.
// Main thread only.

#include "engine/os/TovMessageHandler.h"

#include <string>

namespace platform::input {
class Ime;
}

class TovImeContext {
public:
    TovImeContext() = default;
    ~TovImeContext();
    TovImeContext(const TovImeContext&) = delete;
    TovImeContext& operator=(const TovImeContext&) = delete;

    // Release, then (hwnd not null) takes the input method for hwnd and starts text input, empty.
    void Attach(TovWindowHandle hwnd);
    // Stops text input and lets the input method go.
    void Release();

    // A composition is in progress.
    bool IsOpen() const;
    // The composition string (Shift-JIS), empty when none; always true.
    bool GetCompositionString(std::string& out) const;
    // The caret within the composition, in bytes.
    int GetCursorPos() const;
    // Committed text waiting since the last call (each commit is delivered once); false when none.
    [[nodiscard]] bool TakeResultString(std::string& out);
    // Where the text is shown (640x480 client pixels), so that the candidate window appears beside it.
    void SetInputRect(int x, int y, int width, int height);

    TovWindowHandle GetWindow() const { return mWindow; }
    bool IsAttached() const { return mContext != nullptr; }

private:
    TovWindowHandle mWindow = nullptr;
    platform::input::Ime* mContext = nullptr;
};
