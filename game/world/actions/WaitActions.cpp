/*
 * Bodies of the two waits: PoseWait sets its pose once at Start, before any counting, and both
 * count the same way.
 */
#include "game/world/actions/WaitActions.h"

#include "game/world/CharacterState.h"

void PoseWaitAction::Start() {
    mState.SetPose(mMotion, mDirection);
}

void PoseWaitAction::Update() {
    // A counter of 0 or below finishes on the first update.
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
