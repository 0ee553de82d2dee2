#pragma once
// One of the three things that jump between the holes: the rabbit (kind 1) or a decoy (kinds 2 and 3).
// It plays the animation numbered by its kind while jumping or hidden, and its reveal animation when its
// cover is taken off. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class HoleItem : public TovGameObject {
public:
    static constexpr int kRabbit = 1;

    HoleItem() = default;
    ~HoleItem() override;

    void Setup(int kind, int revealAnimation, int hole);
    void Move() override { mSprite.Update(); }
    void Draw() override;

    void PlayKindAnimation() { mSprite.SetAnimation(mKind); }
    void Reveal() { mSprite.SetAnimation(mRevealAnimation); }
    void SetHole(int hole) { mHole = hole; }
    int GetHole() const { return mHole; }
    int GetKind() const { return mKind; }
    int GetAnimation() const { return mSprite.GetAnimation(); }

private:
    TovSprite mSprite;
    int mHole = 0;
    int mKind = kRabbit;
    int mRevealAnimation = 5;
};
