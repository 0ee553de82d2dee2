#pragma once
// MenuTextLine: one line of Shift-JIS text in the menus' font (8 x 16 pixels a byte), built the first time
// it is drawn. Main thread only.

#include "engine/text/TovFontDrawer.h"

#include <cstdint>

class MenuTextLine {
public:
    explicit MenuTextLine(const char* text, std::uint32_t color = 0xFFFFFFFF) : mText(text), mColor(color) {}

    // Draws the line with its top-left at (x, y).
    void Draw(int x, int y);
    const char* GetText() const { return mText; }

private:
    const char* mText;
    std::uint32_t mColor;
    TovFontDrawer mDrawer;
    bool mBuilt = false;
};
