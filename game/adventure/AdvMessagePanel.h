#pragma once
// The message window as the interpreter and the message wait see it (the window itself is
// AdvMessageWindow; tests put a recorder in its place). Main thread only.

#include <string>

class AdvMessagePanel {
public:
    virtual ~AdvMessagePanel() = default;

    // Replaces the message: name and text centred as a group on (x, y), characters w x h pixels,
    // revealed at `framesPerCharacter` (0 all at once).
    virtual void Show(int x, int y, int w, int h, int framesPerCharacter, const std::string& name,
                      const std::string& text) = 0;
    virtual bool IsComplete() const = 0;
    virtual void ShowAll() = 0;
    virtual void Clear() = 0;
    virtual void SetFramePicture(const std::string& file) = 0;
    virtual void SetFrameShown(bool shown) = 0;
    virtual void SetTextVisible(bool visible) = 0;
    virtual bool IsTextVisible() const = 0;
};
