#pragma once
// The rabbit-keeper beside the field: idle, glad after a find, sorry after a miss; the mood word goes back
// to idle after 40 frames while its animation plays on. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class RabbitReaction : public TovGameObject {
public:
    static constexpr int kIdleAnimation = 9;
    static constexpr int kFoundAnimation = 10;
    static constexpr int kMissedAnimation = 11;

    RabbitReaction() = default;
    ~RabbitReaction() override;

    int Init() override;
    void Move() override;
    void Draw() override;
    void ShowFound() { Show(kFoundAnimation, 1); }
    void ShowMissed() { Show(kMissedAnimation, 2); }
    int GetMode() const { return mMode; }
    int GetAnimation() const { return mSprite.GetAnimation(); }

private:
    void Show(int animation, int mode) {
        mSprite.SetAnimation(animation);
        mMode = mode;
        mCounter = 0;
    }

    TovSprite mSprite;
    int mMode = 0;
    int mCounter = 0;
};
