/*
 * Each morning sets pose and the first wait from the kept words. Think loops motion 3 with the
 * record's pause until kEvening, and from then on calls PoseWait with pose 2.
 */
#include "game/world/characters/RTChara302.h"

void RTChara302::BeginDay(int /*dayIndex*/) {
    if (!NeedWords(kWords, "RTChara302::BeginDay")) {
        return;
    }
    PoseNow(0, Word(2));
    Wait(Word(4));
}

void RTChara302::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    if (Frame() >= kEvening) {
        PoseWait(60, 2, Word(2));
        return;
    }
    SetMotion(3);
    Wait(Word(3));
}
