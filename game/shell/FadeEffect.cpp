/*
 * Fades a texture out: Start sets the surface and an alpha ramp from 1 to 0 over the given frames,
 * GetAlpha interpolates that ramp by mCount, and Draw draws the surface with the result.
 */
#include "game/shell/FadeEffect.h"

#include "engine/graphics/TovTextuer.h"

int FadeEffect::Start(int frames, bool spriteOffset) {
    const float origin = spriteOffset ? kSpriteOffsetOrigin : 0.0f;
    const int width = mTexture != nullptr ? mTexture->GetWidth() : 0;
    const int height = mTexture != nullptr ? mTexture->GetHeight() : 0;
    const int result = mSurface.Set(mTexture, TovRect{0, 0, width, height}, origin, origin, 0, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                    0xFFFFFFFFu, 0xFFFFFFFFu);
    // Zero frames start fully transparent, with no ramp.
    if (frames != 0) {
        mFromAlpha = 1.0f;
        mDuration = frames;
    } else {
        mFromAlpha = 0.0f;
        mDuration = 0;
    }
    mToAlpha = 0.0f;
    mCount = 0;
    return result;
}

float FadeEffect::GetAlpha() const {
    if (mCount <= 0)
        return mFromAlpha;
    if (mCount < mDuration)
        return mFromAlpha + (mToAlpha - mFromAlpha) * float(mCount) / float(mDuration);
    return mToAlpha;
}

void FadeEffect::Draw() {
    mSurface.DrawAlpha(0, 0, 0, GetAlpha());
}
