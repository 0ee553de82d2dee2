#pragma once
// What the text input box needs of its caret: a sprite sheet loaded by name and one of its cells drawn
// at a screen position. Main thread only.

class TovTextInputCaret {
public:
    virtual ~TovTextInputCaret() = default;
    // 0 ok, non-zero the sheet cannot be loaded.
    [[nodiscard]] virtual int Load(const char* spriteFile) = 0;
    // Draws cell of the loaded sheet with its top-left at screen pixel (x, y); nothing when not loaded.
    virtual void DrawCell(int cell, float x, float y, float z) = 0;
};
