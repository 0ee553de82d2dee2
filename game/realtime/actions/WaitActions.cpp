/*
 * Two timed actions: PoseWaitAction sets a pose once at Start, then both finish after counting
 * mCounter down to zero.
 */
#include "game/realtime/actions/WaitActions.h"

#include "game/shell/CharacterState.h"

void PoseWaitAction::Start() {
    mState.SetPose(mMotion, mDirection);
}

void PoseWaitAction::Update() {
    if (mCounter <= 0) {
        Finish();
        return;
    }
    --mCounter;
}

void WaitAction::Update() {
    if (mCounter > 0) {
        --mCounter;
        return;
    }
    Finish();
}
