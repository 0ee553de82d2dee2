#pragma once
// The face of one hole's cover button: idle and hover animations, and once clicked it flies off at an
// angle between 45 and 135 degrees, speeding up to 20-29 pixels a pass over 10 passes. The hit area is
// 128 x 128 around the button position. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"

class HoleCoverFace : public TovGUIButton::Listener {
public:
    static constexpr int kIdleAnimation = 0;
    static constexpr int kHoverAnimation = 4;
    static constexpr int kRampFrames = 10;

    void Load() override;
    bool HitTest(int x, int y) override { return x >= -64 && x < 64 && y >= -64 && y < 64; }
    void OnEnter() override { mSprite.SetAnimation(kHoverAnimation); }
    void OnClick() override;
    void Update() override;
    void Draw(int x, int y) override;
    void Reset();

    bool IsFlying() const { return mFlying; }
    int GetDistance() const { return mDistance; }
    int GetTopSpeed() const { return mTo; }
    float GetAngle() const { return mAngle; }
    int GetAnimation() const { return mSprite.GetAnimation(); }

private:
    TovSprite mSprite;
    bool mFlying = false;
    int mDistance = 0;
    int mTo = 0;
    int mElapsed = 0;
    float mAngle = 0.0f;
};
