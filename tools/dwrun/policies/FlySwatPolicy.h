#pragma once
// "swat": in the fly game, clicks (every second pass) where a hittable fly on the screen will be after its
// next step.

#include "tools/dwrun/policies/MinigamePolicy.h"

class FlySwatPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mPressed = false;
};
