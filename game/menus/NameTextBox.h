#pragma once
// NameTextBox: one line of Shift-JIS name text with a byte limit, a caret that always sits on a
// character start, and its drawing (16 x 32 Gothic text, a caret cell under the caret position).
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/text/TovFontDrawer.h"

#include <string>
#include <string_view>

class NameTextBox {
public:
    static constexpr int kCharWidth = 16;
    static constexpr int kCaretCell = 74;

    // Font and caret sheet ("title.spr").
    void Init();
    // Inserts at the caret and moves the caret past what was inserted. Bytes below 0x20 are dropped.
    void Insert(std::string_view text);
    // Removes the character before the caret; at the start, the first character.
    void Backspace();
    void Clear();
    // Moves the caret by n characters, within the limit and the text.
    void MoveCaret(int n);
    void CaretHome() { mCaret = 0; }
    void CaretEnd() { mCaret = static_cast<int>(mText.size()); }
    int CaretPixel() const { return mCaret * kCharWidth; }
    // Cuts the text to whole characters within the limit and rebuilds the drawn text.
    void Refresh();
    void Draw();

    const std::string& GetText() const { return mText; }
    int GetCaret() const { return mCaret; }
    void SetPosition(int x, int y) {
        mX = x;
        mY = y;
    }
    int GetX() const { return mX; }
    int GetY() const { return mY; }
    void SetMaximum(int bytes) { mMaximum = bytes; }
    int GetMaximum() const { return mMaximum; }
    void SetCaretVisible(bool visible) { mCaretVisible = visible ? 1 : 0; }
    bool IsCaretVisible() const { return mCaretVisible != 0; }
    const TovFontDrawer& GetDrawer() const { return mDrawer; }

private:
    std::string mText;
    int mCaret = 0;
    TovFontDrawer mDrawer;
    TovSprite mCaretSprite;
    int mX = 0;
    int mY = 0;
    int mMaximum = 10;
    unsigned char mCaretVisible = 0;
};
