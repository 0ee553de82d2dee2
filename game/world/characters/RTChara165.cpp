/*
 * Line member that runs the talking circuit and offers ADV 71 while at step 1.
 */
#include "game/world/characters/RTChara165.h"

void RTChara165::Think() {
    if (IsIdle() && HasWords(kWords)) {
        QueueCircuit(true);
    }
}

int RTChara165::TalkEvent() {
    return mState.step == 1 ? 71 : -1;
}
