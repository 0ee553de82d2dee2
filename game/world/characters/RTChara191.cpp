/*
 * Reuses its base's move with the icon hidden, and picks the talk by place: 75 in place 2, or 76
 * plus a random draw in place 18.
 */
#include "game/world/characters/RTChara191.h"

void RTChara191::Think() {
    if (Frame() == kMoveFrame && HasWords(kWords)) {
        QueueMove(true);
    }
}

int RTChara191::TalkEvent() {
    if (!IsIdle()) {
        return -1;
    }
    if (mState.place == 2) {
        return 75;
    }
    if (mState.place == 18) {
        return 76 + RandBelow(2);
    }
    return -1;
}
