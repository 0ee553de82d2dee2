#pragma once
// The eight motions of the effect icon, one small class each, and the factory by icon type (1-8).
// Cell numbers are those of the icon sheet "ct999.spr".

#include "engine/core/smart_ptr.h"
#include "game/shell/IconEffect.h"
#include "game/shell/LinearTween.h"

// Type 1: a bubble that fills with up to three dots, one more every 30 frames.
class DotsEffect : public IconEffect {
public:
    DotsEffect();
    void Update() override;
    void Draw(TovSprite& sheet, int x, int y, bool mirrored) override;

private:
    LinearTweenInt mDots;
};

// Type 2: a mark shown 31 frames, hidden 11.
class BlinkEffect : public IconEffect {
public:
    void Update() override;
    void Draw(TovSprite& sheet, int x, int y, bool mirrored) override;

private:
    int mPhase = 0;
    int mTimer = 30;
};

// Type 3: a mark that jumps between 3 pixels right and 3 pixels left every 31 frames.
class ShakeEffect : public IconEffect {
public:
    void Update() override;
    void Draw(TovSprite& sheet, int x, int y, bool mirrored) override;

private:
    int mTimer = 30;
    int mOffset = 3;
};

// Type 4: a tilted mark that hops up left and up right over a 40-frame cycle.
class HopEffect : public IconEffect {
public:
    static constexpr float kTilt = 0.2618f; // 15 degrees
    void Update() override;
    void Draw(TovSprite& sheet, int x, int y, bool mirrored) override;

private:
    int mStep = 0;
    int mDx = 0;
    int mDy = 0;
};

// Type 5: a mark that switches between scale 1.0 and 1.3 every 8 frames.
class ZoomStepEffect : public IconEffect {
public:
    void Update() override;
    void Draw(TovSprite& sheet, int x, int y, bool mirrored) override;

private:
    int mCounter = 0;
};

// Type 6: a mark that drops 8 pixels into place, fades out over 20 frames and stays away for 31.
class DropFadeEffect : public IconEffect {
public:
    DropFadeEffect();
    void Update() override;
    void Draw(TovSprite& sheet, int x, int y, bool mirrored) override;

private:
    LinearTweenInt mDrop;
    LinearTweenFloat mFade;
    int mTimer = 30;
    int mPhase = 0;
};

// Type 7: a mark that grows to 1.3 and shrinks back to 1.0, 30 frames each way after a first 20.
class PulseEffect : public IconEffect {
public:
    PulseEffect();
    void Update() override;
    void Draw(TovSprite& sheet, int x, int y, bool mirrored) override;

private:
    LinearTweenFloat mScale;
    bool mShrinkNext = true;
};

// Type 8: one of types 1-6 drawn from the game's random source, replaced by a fresh one every 21 frames.
class RandomEffect : public IconEffect {
public:
    static constexpr int kHold = 20;
    RandomEffect();
    void Update() override;
    void Draw(TovSprite& sheet, int x, int y, bool mirrored) override;
    const IconEffect* GetInner() const { return mInner.Get(); }

private:
    smart_ptr<IconEffect> mInner;
    int mTimer = kHold;
};

// A new effect of type 1-8 in its starting state; empty for any other type.
smart_ptr<IconEffect> CreateIconEffect(int type);
