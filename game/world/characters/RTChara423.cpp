/*
 * Leads the place-15 pair. Each morning at step 0 it is reset to (11, 4). Whenever it is idle, it
 * walks to one of four fixed spots picked by RandBelow and waits 50 to 59 frames. Its talk event
 * depends on the played ADVs.
 */
#include "game/world/characters/RTChara423.h"

namespace {

struct Spot {
    int x;
    int y;
};
constexpr Spot kSpots[] = {{3, 4}, {3, 10}, {10, 4}, {11, 9}};

} // namespace

void RTChara423::BeginDay(int /*dayIndex*/) {
    if (mState.step != 0) {
        return;
    }
    mState.place = 15;
    SpeedNow(24);
    PoseNow(0, 3);
    TileNow(11, 4);
    StepNow(0);
    IconNow(2);
}

void RTChara423::Think() {
    if (!IsIdle() || mState.step != 0) {
        return;
    }
    const Spot& spot = kSpots[RandBelow(4)];
    WalkTo(spot.x, spot.y, 1);
    SetMotion(0);
    Wait(50 + RandBelow(10));
}

int RTChara423::TalkEvent() {
    if (!AdvPlayed(1406)) {
        return 1406;
    }
    if (AdvPlayed(1407)) {
        return 1409;
    }
    return Param(61) == 0 ? 1418 : 1419;
}
