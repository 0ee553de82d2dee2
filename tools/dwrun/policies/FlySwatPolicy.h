#pragma once
// "swat": in the fly game, clicks (every second pass) where a hittable fly on the screen will be when the
// press is seen (two steps on: the pointer arrives in one frame, the press in the next).

#include "tools/dwrun/policies/MinigamePolicy.h"

class FlySwatPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mPressed = false;
    int mAimX = 0;
    int mAimY = 0;
};
