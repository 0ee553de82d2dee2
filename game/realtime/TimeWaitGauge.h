#pragma once
// The progress gauge of the time-progress screen: a frame, a strip of the fill picture as wide as the
// progress and a moving end cap. Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"

class TimeWaitGauge : public TovGameObject {
public:
    static constexpr int kFillX = 92;
    static constexpr int kFillY = 191;
    static constexpr int kStripLeft = 10;
    static constexpr int kStripTop = 192;
    static constexpr int kStripBottom = 256;

    int Init() override;
    void Move() override {}
    void Draw() override;

    // Capped at the maximum: a percent past 100 never overfills.
    void SetValue(int value) { mValue = value < mMaximum ? value : mMaximum; }
    int GetValue() const { return mValue; }
    // The fill's width in pixels for the current value.
    int FillWidth() const;

private:
    void DrawCell(int cell, int x, int y);

    TovSprite mSprite;
    float mFillStart = 0.0f;
    float mFillEnd = 449.0f;
    int mMaximum = 100;
    int mValue = 0;
    TovTextuerImage mFillPicture;
    TovSpriteSurface mFillSurface;
};
