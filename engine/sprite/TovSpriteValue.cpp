/*
 * Draws an integer as a row of digit cells taken from a sprite. SplitDigits yields the digits ones
 * first, and the two draw methods walk them in opposite orders, moving x by each cell's source
 * width. Nothing is drawn until SetSprite gives a sprite.
 */
#include "engine/sprite/TovSpriteValue.h"

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"

#include <cstdint>
#include <cstdlib>

void TovSpriteValue::SetSprite(TovSprite* sprite, int baseCell) {
    mSprite = sprite;
    mBaseCell = baseCell;
}

void TovSpriteValue::SplitDigits(int value, std::vector<int>& out, int count) {
    out.clear();
    // Widened first: the magnitude of the most negative int does not fit an int.
    std::int64_t c = std::llabs(static_cast<long long>(value));
    // Example: value -407 becomes 407; count 0 yields 7, 0, 4; count 5 yields 7, 0, 4, 0, 0; count
    // 2 yields 7, 0. Value 0 with count 0 yields a single 0.
    if (count > kMaxDigits)
        count = kMaxDigits;
    if (count > 0) {
        for (int i = 0; i < count; ++i, c /= 10)
            out.push_back(int(c % 10));
        return;
    }
    do {
        out.push_back(int(c % 10));
        c /= 10;
    } while (c != 0);
}

void TovSpriteValue::DrawRightAligned(int x, int y, int z, int value, int digits) {
    if (mSprite == nullptr)
        return;
    std::vector<int> split;
    SplitDigits(value, split, digits);
    for (int digit : split) {
        TovSpriteSurfaceBase* surface = mSprite->GetSurface(mBaseCell + digit);
        if (surface == nullptr)
            continue;
        // Steps left before drawing, so the ones digit ends at x and each higher digit lies to its
        // left; a skipped digit leaves no gap.
        x -= surface->GetSourceWidth();
        surface->Draw(float(x), float(y), float(z));
    }
}

void TovSpriteValue::DrawLeftAligned(int x, int y, int z, int value, int digits) {
    if (mSprite == nullptr)
        return;
    std::vector<int> split;
    SplitDigits(value, split, digits);
    // Reverse order puts the highest digit first, at x.
    for (auto it = split.rbegin(); it != split.rend(); ++it) {
        TovSpriteSurfaceBase* surface = mSprite->GetSurface(mBaseCell + *it);
        if (surface == nullptr)
            continue;
        surface->Draw(float(x), float(y), float(z));
        x += surface->GetSourceWidth();
    }
}
