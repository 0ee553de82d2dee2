#pragma once
// Draws a number with ten digit cells of a sprite (cells baseCell to baseCell + 9 are 0 to 9). Only
// the magnitude is drawn: there is no minus sign. A digit whose cell the sheet lacks is skipped.
// Main thread only.

#include <vector>

class TovSprite;

class TovSpriteValue {
public:
    // More digits than an int can have are never drawn; a larger count is cut to this.
    static constexpr int kMaxDigits = 32;

    TovSpriteValue() = default;
    virtual ~TovSpriteValue() = default;

    // sprite is not owned and must outlive the display.
    void SetSprite(TovSprite* sprite, int baseCell);
    // The number ends just left of x. digits 0: as many as needed; else exactly that many (higher
    // digits dropped, missing ones drawn as 0).
    void DrawRightAligned(int x, int y, int z, int value, int digits);
    // The number starts at x.
    void DrawLeftAligned(int x, int y, int z, int value, int digits);

    // The decimal digits of |value|, ones first: exactly count of them when count > 0, else until
    // none are left (at least one).
    static void SplitDigits(int value, std::vector<int>& out, int count);

    TovSprite* GetSprite() const { return mSprite; }
    int GetBaseCell() const { return mBaseCell; }

private:
    TovSprite* mSprite = nullptr;
    int mBaseCell = 0;
};
