/*
 * Draws the progress gauge from sprite cells and a fill picture; the moving end cap and the width
 * of the picture strip both follow FillWidth, and Move does nothing.
 */
#include "game/realtime/TimeWaitGauge.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"

namespace {
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;
}

int TimeWaitGauge::Init() {
    (void)mSprite.Load("daywait.spr", true, true, false);
    (void)mFillPicture.Load("daywait.dgf");
    mFillStart = 0.0f;
    mFillEnd = 449.0f;
    mMaximum = 100;
    mValue = 0;
    return 0;
}

// Linear from mFillStart to mFillEnd: with 0 to 449 and a maximum of 100, value 50 gives 224.5,
// truncated to 224; values at or past the maximum give 449 exactly.
int TimeWaitGauge::FillWidth() const {
    float w = mFillStart;
    if (mValue >= mMaximum) {
        w = mFillEnd;
    } else if (mValue > 0) {
        w = mFillStart + (mFillEnd - mFillStart) * static_cast<float>(mValue) / static_cast<float>(mMaximum);
    }
    return static_cast<int>(w);
}

void TimeWaitGauge::DrawCell(int cell, int x, int y) {
    if (TovSpriteSurfaceBase* s = mSprite.GetSurface(cell)) {
        s->Draw(static_cast<float>(x), static_cast<float>(y), 0);
    }
}

void TimeWaitGauge::Draw() {
    DrawCell(0, 26, 180);
    DrawCell(1, 538, 180);
    DrawCell(2, kFillX, kFillY);
    const int w = FillWidth();
    DrawCell(3, kFillX + w, kFillY);
    if (w > 0 && mFillPicture.IsLoaded()) {
        // The strip spans w pixels from x 10 of the fill picture and is cut again on every Draw.
        const TovRect strip{kStripLeft, kStripTop, kStripLeft + w, kStripBottom};
        (void)mFillSurface.Set(&mFillPicture, strip, 0, 0, 0, kOpaqueWhite, kOpaqueWhite, kOpaqueWhite, kOpaqueWhite);
        mFillSurface.Draw(kFillX, kFillY, 0);
    }
    DrawCell(4, 44, 245);
    DrawCell(4, 606, 245);
}
