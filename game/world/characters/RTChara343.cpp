/*
 * Overrides the leave test and adds two story messages; every other message goes to
 * RTCharaHourAway. ADV 915 queues the walk into place 17, and step 5 (where talking gives 916) is
 * set only at the end of that queue.
 */
#include "game/world/characters/RTChara343.h"

bool RTChara343::LeavesNow() const {
    return AdvPlayed(845) && Frame() == 27000;
}

int RTChara343::TalkEvent() {
    return mState.step == 5 ? 916 : -1;
}

void RTChara343::OnMessage(int message, int argument) {
    switch (message) {
    case 914:
        MoveToPlace(0);
        StepNow(4);
        break;
    case 915:
        MoveToPlace(13);
        StepNow(4);
        TileNow(10, 10);
        GoToPlace(17, 1);
        WalkTo(26, 5, 1);
        SetMotion(0);
        SetDirection(2);
        SetStep(5);
        break;
    default:
        RTCharaHourAway::OnMessage(message, argument);
        break;
    }
}
