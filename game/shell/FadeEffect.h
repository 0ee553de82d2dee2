#pragma once
// FadeEffect: the snapshot drawn over the whole screen, its alpha ramping from opaque to clear over the
// given frames (a 0-frame fade is clear at once). Main thread only.

#include "engine/sprite/TovSpriteSurface.h"
#include "game/shell/TransitionEffect.h"

class FadeEffect : public TransitionEffect {
public:
    // The origin of the snapshot quad with the sprite offset on: the -0.2 pixel shift that keeps the
    // snapshot from blurring on some drivers.
    static constexpr float kSpriteOffsetOrigin = -0.2f;

    int Start(int frames, bool spriteOffset) override;
    void Tick() override { ++mCount; }
    void Draw() override;
    bool IsDone() const override { return mCount >= mDuration; }

    // fromAlpha until the first tick, the ramp while it runs, toAlpha once done.
    float GetAlpha() const;
    int GetCount() const { return mCount; }
    int GetDuration() const { return mDuration; }
    const TovSpriteSurface& GetSurface() const { return mSurface; }

private:
    TovSpriteSurface mSurface;
    float mFromAlpha = 0;
    float mToAlpha = 0;
    int mDuration = 0;
    int mCount = 0;
};
