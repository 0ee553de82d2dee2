#pragma once
// "batting-window": swings when the ball will be in the home-run window as the swing is judged, else, when
// it would otherwise pass the batter, at the last frame it is still in the hitting window. Between pitches
// the button is released.

#include "tools/dwrun/policies/MinigamePolicy.h"

class BattingWindowPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mPressed = false;
    int mLastX = 0;
};
