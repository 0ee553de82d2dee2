/*
 * A stroller of place 12. Each morning it is reset to (2, 24) at step 0 with icon 5, and its
 * partner is looked up again. At step 0, Think strolls random tiles until GoesToBench holds, then
 * walks to the bench and sets step 1. Message 177 sets step 2 and icon 7. At step 1, TalkEvent
 * checks whether the partner stands at (4, 26) in place 12.
 */
#include "game/world/characters/RTChara279.h"

#include "game/world/StateBlock.h"

namespace {

constexpr int kPartnerType = 5;
constexpr int kBenchFrom = 20100;

} // namespace

void RTChara279::BeginDay(int /*dayIndex*/) {
    PlaceNow(12);
    SpeedNow(24);
    PoseNow(0, 1);
    TileNow(2, 24);
    StepNow(0);
    IconNow(5);
    mPartnerChara = FindObject(kPartnerType);
}

bool RTChara279::GoesToBench() const {
    return Frame() >= kBenchFrom && Param(45) != 2 && Param(103) == 0 && AdvPlayed(173);
}

void RTChara279::Think() {
    if (!IsIdle() || mState.step != 0) {
        return;
    }
    if (GoesToBench()) {
        StepNow(1);
        WalkTo(8, 25, 1);
        WalkStraight(26, 1, false);
        SetMotion(2);
        SetDirection(0);
        return;
    }
    // y is 24 plus a draw bounded by 4, and x is 2 plus one bounded by 11.
    const int y = 24 + RandBelow(4);
    const int x = 2 + RandBelow(11);
    WalkTo(x, y, 1);
    SetMotion(0);
    Wait(60 + RandBelow(60));
}

int RTChara279::TalkEvent() {
    const StateBlock* block = Block();
    // Item 9 in the state block overrides every step, including step 2.
    if (block != nullptr && block->HasItem(9)) {
        return 177;
    }
    switch (mState.step) {
    case 0:
        return 515;
    case 1: {
        const RTChara* partner = mPartnerChara;
        const bool onBench = partner != nullptr && partner->GetState().place == 12 &&
                             partner->GetState().TileX() == 4 && partner->GetState().TileY() == 26;
        return onBench ? 174 : 515;
    }
    default:
        return -1;
    }
}

void RTChara279::OnMessage(int message, int /*argument*/) {
    if (message == 177) {
        StepNow(2);
        IconNow(7);
    }
}
