/*
 * Loads its kept words through RTChara180::Setup each morning. At step 0, Think first tries the
 * base departure. Otherwise it queues a three-stop circuit with 60-frame waits, again each time it
 * is idle.
 */
#include "game/world/characters/RTChara293.h"

#include "game/world/characters/RTChara180.h"

void RTChara293::BeginDay(int /*dayIndex*/) {
    if (NeedWords(RTChara180::kWords, "RTChara293::BeginDay")) {
        RTChara180::Setup(*this, KeptWords(mState));
    }
    StepNow(0);
}

void RTChara293::Think() {
    if (!IsIdle() || mState.step != 0 || Depart()) {
        return;
    }
    WalkTo(12, 51, 1);
    SetDirection(1);
    SetMotion(0);
    Wait(60);
    WalkTo(5, 66, 1);
    SetDirection(0);
    SetMotion(2);
    Wait(60);
    WalkTo(14, 66, 1);
    SetDirection(0);
    SetMotion(2);
    Wait(60);
}
