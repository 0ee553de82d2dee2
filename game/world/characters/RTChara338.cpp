/*
 * Only OnMessage moves it. ADV 629 sets step 1, where talking gives 630. ADV 817 sets step 2,
 * where Think queues an approach to the hero whenever idle. Messages 818-820 clear its queue, wait
 * the argument in frames and put it back on (17, 17).
 */
#include "game/world/characters/RTChara338.h"

void RTChara338::BeginDay(int dayIndex) {
    mHeroChara = FindObject(0);
    if (dayIndex == 0) {
        PlaceNow(0);
        StepNow(0);
    }
}

void RTChara338::Think() {
    if (IsIdle() && mState.step == 2) {
        Approach(mHeroChara, 1);
    }
}

int RTChara338::TalkEvent() {
    return mState.step == 1 ? 630 : -1;
}

void RTChara338::OnMessage(int message, int argument) {
    switch (message) {
    case 629:
        ClearActions();
        MoveToPlace(4);
        StepNow(1);
        TileNow(9, 2);
        IconNow(4);
        PoseNow(1, 3);
        break;
    case 817:
        ClearActions();
        MoveToPlace(14);
        TileNow(17, 17);
        IconNow(0);
        StepNow(2);
        SpeedNow(26);
        break;
    case 818:
    case 819:
    case 820:
        ClearActions();
        Wait(argument);
        TileNow(17, 17);
        break;
    default:
        break;
    }
}
