/*
 * Drives a choice bar's look from two frame counters that Update advances: a width ramp from 0 to
 * 1 while the bar grows, then an alpha ramp that SetFade sets. Pointer events count only once the
 * bar is grown, and Draw switches from scaled drawing to shifted, faded drawing at that point.
 */
#include "game/shell/gui/ChoiceBarFace.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"

bool ChoiceBarFace::HitTest(int x, int y) {
    // The box is half-open: x runs from -256 to 255 and y from -16 to 15 around the bar position.
    return x >= -kHalfWidth && x < kHalfWidth && y >= -kHalfHeight && y < kHalfHeight;
}

void ChoiceBarFace::OnEnter() {
    if (IsGrown())
        mHovered = true;
}

void ChoiceBarFace::OnLeave() {
    if (IsGrown())
        mHovered = false;
}

void ChoiceBarFace::Update() {
    // Both counts stop at the end of their ramps: they have no use beyond and must not overflow.
    if (mGrowCount < mGrowFrames)
        ++mGrowCount;
    if (mFadeCount < mFadeFrames)
        ++mFadeCount;
}

float ChoiceBarFace::GetWidthScale() const {
    if (IsGrown())
        return mToWidth;
    if (mGrowCount <= 0)
        return mFromWidth;
    // This is a linear step; for example, count 4 of 10 gives 0 + (1 - 0) * 4 / 10 = 0.4.
    return mFromWidth + (mToWidth - mFromWidth) * float(mGrowCount) / float(mGrowFrames);
}

float ChoiceBarFace::GetAlpha() const {
    if (mFadeCount <= 0)
        return mFromAlpha;
    if (mFadeCount < mFadeFrames)
        return mFromAlpha + (mToAlpha - mFromAlpha) * float(mFadeCount) / float(mFadeFrames);
    return mToAlpha;
}

int ChoiceBarFace::GetShift() const {
    return IsGrown() && !mDisabled && mHovered && !mPressed ? kHoverShift : 0;
}

void ChoiceBarFace::SetFade(int frames) {
    // With frames 0 the ramp runs from 0 to 0 over one frame, so the alpha reads 0 at once; with
    // 30 frames it reads 0.5 after 15 updates.
    mFromAlpha = frames > 0 ? 1.0f : 0.0f;
    mToAlpha = 0.0f;
    mFadeFrames = frames > 0 ? frames : 1;
    mFadeCount = 0;
}

void ChoiceBarFace::Draw(int x, int y) {
    TovSpriteSurfaceBase* bar = mSprite.GetCurrentSurface();
    if (bar == nullptr)
        bar = mSprite.GetSurface(0);
    if (!IsGrown()) {
        const float w = GetWidthScale();
        if (bar != nullptr)
            bar->DrawScaled(float(x), float(y), 0, w, 1.0f);
        mTextSurface.DrawScaled(float(x), float(y), 0, w, 1.0f);
        return;
    }
    const float px = float(x - GetShift());
    const float py = float(y - GetShift());
    const float a = GetAlpha();
    if (bar != nullptr)
        bar->DrawAlpha(px, py, 0, a);
    mTextSurface.DrawAlpha(px, py, 0, a);
}
