/*
 * Talk only at step 0: event 79 while type 8 accompanies the hero, else 78.
 */
#include "game/world/characters/RTChara192.h"

int RTChara192::TalkEvent() {
    if (mState.step != 0) {
        return -1;
    }
    return IsCompanion(8) ? 79 : 78;
}
