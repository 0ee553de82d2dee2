/*
 * Adds a step to the wanderer of place 15: 1 while away and 0 again after the walk back. While
 * away its leave check is skipped and talk 90 is not offered. BeginDay resets the step to 0.
 */
#include "game/world/characters/RTChara290.h"

void RTChara290::BeginDay(int /*dayIndex*/) {
    StepNow(0);
}

void RTChara290::Think() {
    if (mState.step != 0) {
        return;
    }
    if (IsLeaveFrame()) {
        ClearActions();
        SetIcon(0);
        SetStep(1);
        GoToPlace(0, 1);
        Wait(9000);
        GoToPlace(15, 1);
        WalkTo(2, 29, 1);
        SetStep(0);
        SetIcon(7);
        return;
    }
    if (IsIdle() && HasWords(kWords)) {
        QueueRandomWalk();
    }
}

int RTChara290::TalkEvent() {
    return mState.step == 0 ? 90 : -1;
}
