/*
 * A button face that draws a thumbnail, moved by the hover and press offset, and for a placeholder
 * the picture's number.
 */
#include "game/menus/AlbumThumbFace.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovCollision.h"

AlbumThumbFace::AlbumThumbFace(TovSpriteSurfaceBase* surface, TovSprite* digits, int number)
    : mSurface(surface), mDigitSprite(digits), mNumber(number) {
    if (digits != nullptr)
        mValue.SetSprite(digits, kDigitBaseCell);
}

bool AlbumThumbFace::HitTest(int x, int y) {
    // x and y are relative to the button position.
    return IsPointInRect(float(x), float(y), 0, 0, float(kWidth), float(kHeight));
}

void AlbumThumbFace::Draw(int x, int y) {
    if (mSurface != nullptr)
        mSurface->Draw(float(x + mOffset), float(y + mOffset), 0);
    if (mDigitSprite != nullptr)
        mValue.DrawLeftAligned(x, y, 0, mNumber, kDigits);
}
