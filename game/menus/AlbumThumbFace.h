#pragma once
// AlbumThumbFace: one thumbnail of the album, either the picture's cut of its page sheet or the
// placeholder with the picture's three-digit number over it. Hit inside its 96 x 72 from the button
// position. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSpriteValue.h"

class TovSprite;
class TovSpriteSurfaceBase;

class AlbumThumbFace : public TovGUIButton::Listener {
public:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 72;
    static constexpr int kDigitBaseCell = 32;
    static constexpr int kDigits = 3;

    // surface: what is drawn (not owned). digits: the number's sheet for a placeholder, null for a seen
    // picture (not owned).
    AlbumThumbFace(TovSpriteSurfaceBase* surface, TovSprite* digits, int number);

    bool HitTest(int x, int y) override;
    void OnEnter() override { mOffset = -2; }
    void OnLeave() override { mOffset = 0; }
    void OnPress() override { mOffset = 2; }
    void OnRelease() override { mOffset = 0; }
    void Draw(int x, int y) override;

    int GetNumber() const { return mNumber; }
    int GetOffset() const { return mOffset; }
    bool IsPlaceholder() const { return mDigitSprite != nullptr; }
    TovSpriteSurfaceBase* GetSurface() const { return mSurface; }

private:
    TovSpriteSurfaceBase* mSurface = nullptr;
    TovSprite* mDigitSprite = nullptr;
    TovSpriteValue mValue;
    int mOffset = 0;
    int mNumber = 0;
};
