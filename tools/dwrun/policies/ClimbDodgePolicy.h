#pragma once
// "climb-dodge": moves the climb hero to the free lane of the next wave, one lane at a time, entering a lane
// only when nothing in it will touch him while he moves there.

#include "tools/dwrun/policies/MinigamePolicy.h"

class ClimbDodgePolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mPressed = false;
};
