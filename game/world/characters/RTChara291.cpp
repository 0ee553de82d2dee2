/*
 * Loads its kept words through RTChara323::Setup each morning and resets to step 0. At step 0,
 * once type 29 is a companion and the frame is past kLeaveAfter, it queues the trip to place 0 and
 * step 1.
 */
#include "game/world/characters/RTChara291.h"

#include "game/world/characters/RTChara323.h"

void RTChara291::BeginDay(int /*dayIndex*/) {
    if (NeedWords(RTChara323::kWords, "RTChara291::BeginDay")) {
        RTChara323::Setup(*this, KeptWords(mState));
    }
    StepNow(0);
}

bool RTChara291::Depart() {
    if (!IsCompanion(29) || Frame() <= kLeaveAfter) {
        return false;
    }
    GoToPlace(0, 1);
    SetStep(1);
    IconNow(0);
    return true;
}

void RTChara291::Think() {
    if (IsIdle() && mState.step == 0) {
        (void)Depart();
    }
}
