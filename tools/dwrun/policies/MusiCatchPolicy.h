#pragma once
// "musi-catch": in the bug game, moves the catcher under the falling good bug that will come down first
// and that it can still reach, along a path on which no bad bug lands in the net.

#include "tools/dwrun/policies/MinigamePolicy.h"

class MusiCatchPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;
};
