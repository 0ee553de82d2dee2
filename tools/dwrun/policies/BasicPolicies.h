#pragma once
// "idle": no input after the first click. "hold-left": the left button held from the third pass on.

#include "tools/dwrun/policies/MinigamePolicy.h"

class IdlePolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;
};

class HoldLeftPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;
};
