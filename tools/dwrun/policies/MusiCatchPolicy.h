#pragma once
// "musi-catch": in the bug game, plans the longest run of falling good bugs the catcher can take one after
// the other and moves under the first of them (on the side of the next), along a path on which no bad bug
// lands in the net; with no bug to take it waits in the middle.

#include "tools/dwrun/policies/MinigamePolicy.h"

class MusiCatchPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;
};
