/*
 * BeginDay takes its placement from kByStep (off the maps on day 0). Think acts only when idle: it
 * drives the round and, at step 7, follows the hero. OnMessage relocates it and sets the step that
 * Think and TalkEvent switch on. Steps: 1 at the post, 2 on the round, 3 back at the post for
 * good, 4 in place 15, 5 gone, 6 in place 4, 7 following in place 14.
 */
#include "game/world/characters/RTChara337.h"

namespace {

constexpr int kPostX = 18;
constexpr int kPostY = 31;
constexpr int kRoundFrom = 36000;
constexpr int kRoundUntil = 54000;

// clang-format off
constexpr Placement kByStep[] = {
    {.firstStep = 0, .lastStep = 0, .place = 0},
    {.firstStep = 1, .lastStep = 3, .place = 11, .x = kPostX, .y = kPostY, .pose = Pose(0, 0), .icon = 0,
     .newStep = 1},
    {.firstStep = 5, .lastStep = 5, .place = 0},
};
// clang-format on

} // namespace

void RTChara337::BeginDay(int dayIndex) {
    mHeroChara = FindObject(0);
    // Day 0 ignores the table and keeps it off the maps whatever its step.
    if (dayIndex == 0) {
        PlaceNow(0);
        return;
    }
    PlaceByStep(kByStep);
}

void RTChara337::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    switch (mState.step) {
    case 1:
        if (frame >= kRoundFrom && AdvPlayed(624)) {
            WalkTo(6, 34, 1);
            SetStep(2);
            IconNow(4);
        }
        break;
    case 2:
        // All four corners are queued as one batch, and the frame is checked again only once they
        // are done. The return to the post can therefore start up to a full round after
        // kRoundUntil.
        if (frame < kRoundUntil) {
            WalkTo(6, 34, 1);
            WalkTo(6, 36, 1);
            WalkTo(8, 36, 1);
            WalkTo(8, 34, 1);
        } else {
            StepNow(3);
            IconNow(0);
            WalkTo(kPostX, kPostY, 1);
            SetDirection(0);
            SetMotion(0);
        }
        break;
    case 7:
        Approach(mHeroChara, 1);
        break;
    default:
        break;
    }
}

int RTChara337::TalkEvent() {
    switch (mState.step) {
    case 1:
    case 3:
        return 626;
    case 2:
        return 627;
    case 4:
        return 632;
    case 6:
        return 630;
    default:
        return -1;
    }
}

void RTChara337::OnMessage(int message, int argument) {
    switch (message) {
    case 624:
        StepNow(1);
        break;
    case 627:
    case 632:
        MoveToPlace(0);
        StepNow(5);
        break;
    case 629:
        ClearActions();
        MoveToPlace(4);
        StepNow(6);
        TileNow(8, 3);
        IconNow(5);
        PoseNow(0, 2);
        break;
    case 631:
        ClearActions();
        MoveToPlace(15);
        StepNow(4);
        TileNow(11, 67);
        PoseNow(0, 0);
        break;
    case 817:
        ClearActions();
        MoveToPlace(14);
        TileNow(17, 19);
        IconNow(0);
        StepNow(7);
        SpeedNow(20);
        break;
    case 818:
    case 819:
    case 820:
        ClearActions();
        Wait(argument);
        TileNow(17, 19);
        break;
    default:
        break;
    }
}
