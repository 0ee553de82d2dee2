/*
 * Loads a full-screen picture and draws it opaque until StartFade. From then it draws it with an
 * alpha that falls each frame, and after the last frame it draws nothing.
 */
#include "game/minigames/common/PicturePanel.h"

PicturePanel::~PicturePanel() = default;

void PicturePanel::Load(const char* fileName) {
    // If loading fails the quad is never set, so Draw returns early on every pass.
    if (mImage.Load(fileName) != TovTextuerImage::kOk)
        return; // logged by the reader; the panel draws nothing
    const TovRect whole{0, 0, mImage.GetWidth(), mImage.GetHeight()};
    static_cast<void>(mQuad.Set(&mImage, whole, 0.0f, 0.0f, 0.0f, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu));
}

void PicturePanel::StartFade(int frames) {
    if (frames > 0) {
        mFadeFrom = 1.0f;
        mFadeTo = 0.0f;
        mFadeFrames = frames;
    } else {
        mFadeFrom = 0.0f;
        mFadeTo = 0.0f;
        mFadeFrames = 0;
    }
    mFadeCounter = 0;
    mState = 1;
}

void PicturePanel::Move() {
    if (mState == 1)
        ++mFadeCounter;
}

float PicturePanel::GetDrawAlpha() const {
    if (mState == 0)
        return 1.0f;
    if (mFadeCounter >= mFadeFrames)
        return -1.0f;
    if (mFadeCounter <= 0)
        return mFadeFrom;
    // Linear interpolation between the two alphas. For example, with 36 frames and counter 18 the
    // alpha is 1 + (0 - 1) * 18 / 36 = 0.5. At counter 36 the branch above returns -1 instead.
    return mFadeFrom + (mFadeTo - mFadeFrom) * static_cast<float>(mFadeCounter) / static_cast<float>(mFadeFrames);
}

void PicturePanel::Draw() {
    if (!mQuad.IsSet())
        return;
    if (mState == 0) {
        mQuad.Draw(0.0f, 0.0f, 0.0f);
        return;
    }
    const float alpha = GetDrawAlpha();
    if (alpha >= 0.0f)
        mQuad.DrawAlpha(0.0f, 0.0f, 0.0f, alpha);
}
