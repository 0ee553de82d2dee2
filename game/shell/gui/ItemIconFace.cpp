/*
 * Animates a round icon's scale with one ramp that Update advances. The first ramp pops the icon
 * in from 0 to 1, after which it counts as shown, and each hover change restarts the ramp from the
 * current scale.
 */
#include "game/shell/gui/ItemIconFace.h"

#include "engine/util/TovCollision.h"

int ItemIconFace::LoadPicture(const char* fileName) {
    const int result = mImage.Load(fileName);
    const int w = mImage.GetWidth();
    const int h = mImage.GetHeight();
    // The pivot is the picture centre by integer halves, so 91 x 60 gives (45, 30); the surface is
    // set even when Load failed.
    static_cast<void>(mSurface.Set(&mImage, TovRect{0, 0, w, h}, float(w / 2), float(h / 2), 0, 0xFFFFFFFFu,
                                   0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu));
    return result;
}

bool ItemIconFace::HitTest(int x, int y) {
    return mShown && IsInCircle(float(x), float(y), kRadius);
}

void ItemIconFace::RampTo(float scale) {
    // Starting from the current scale avoids a jump: leaving halfway through a hover zoom ramps
    // from 1.1 back to 1.0.
    mFromScale = GetScale();
    mToScale = scale;
    mRampFrames = kZoomFrames;
    mRampCount = 0;
}

void ItemIconFace::OnEnter() {
    if (mShown)
        RampTo(kHoverScale);
}

void ItemIconFace::OnLeave() {
    if (mShown)
        RampTo(1.0f);
}

void ItemIconFace::Update() {
    // Held at the end of the ramp: the count has no use beyond it and must not overflow.
    if (mRampCount < mRampFrames)
        ++mRampCount;
    if (!mShown && mRampCount >= mRampFrames)
        mShown = true;
}

float ItemIconFace::GetScale() const {
    if (mRampCount <= 0)
        return mFromScale;
    if (mRampCount < mRampFrames)
        return mFromScale + (mToScale - mFromScale) * float(mRampCount) / float(mRampFrames);
    return mToScale;
}

void ItemIconFace::Draw(int x, int y) {
    const float s = GetScale();
    mSurface.DrawScaled(float(x), float(y), 0, s, s);
}
