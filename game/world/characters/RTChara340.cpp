/*
 * BeginDay chooses the morning placement: the day-0 one on day 0; for steps 0 and 1, the called or
 * away one by whether ADV 637 has been played; otherwise the step table for steps 2 and 3.
 * OnMessage queues the trip to place 2 (637) and to place 6 with step 3 (653). At step 3, Think
 * runs about place 6 whenever idle.
 */
#include "game/world/characters/RTChara340.h"

namespace {

// Upper bounds excluded.
struct Strip {
    int x0;
    int y0;
    int x1;
    int y1;
};
// A strip is chosen first, each with chance 1/4, so small strips get as many targets as large
// ones. For example, strip 0 gives x 1-33 and y 3-5.
constexpr Strip kStrips[] = {{1, 3, 34, 6}, {2, 6, 34, 39}, {1, 37, 34, 39}, {1, 3, 4, 38}};
// Must equal the length of kStrips.
constexpr int kStripCount = 4;

// clang-format off
constexpr Placement kFirstDay = {.place = 0, .x = 9, .y = 6, .pose = Pose(0, 2), .speed = 24, .newStep = 0};
constexpr Placement kCalled = {.place = 2, .x = 25, .y = 28, .pose = Pose(0, 2), .speed = 24, .icon = 5,
                               .newStep = 1};
constexpr Placement kAway = {.place = 0, .x = 9, .y = 6, .pose = Pose(0, 2), .speed = 24, .icon = 0, .newStep = 0};
constexpr Placement kByStep[] = {
    {.firstStep = 2, .lastStep = 2, .place = 0},
    {.firstStep = 3, .lastStep = 3, .place = 6, .x = 9, .y = 6, .pose = Pose(2, 2), .speed = 24, .newStep = 3},
};
// clang-format on

} // namespace

void RTChara340::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kFirstDay);
    } else if (mState.step == 0 || mState.step == 1) {
        ApplyPlacement(*this, AdvPlayed(637) ? kCalled : kAway);
    } else {
        PlaceByStep(kByStep);
    }
}

void RTChara340::Think() {
    if (!IsIdle() || mState.step != 3) {
        return;
    }
    const Strip& strip = kStrips[RandBelow(kStripCount)];
    const int y = strip.y0 + RandBelow(strip.y1 - strip.y0);
    const int x = strip.x0 + RandBelow(strip.x1 - strip.x0);
    WalkTo(x, y, 3);
    SetMotion(2);
    Wait(60);
}

int RTChara340::TalkEvent() {
    switch (mState.step) {
    case 1:
        return 639;
    case 3:
        return Param(30) != 0 ? 655 : 654;
    default:
        return -1;
    }
}

void RTChara340::OnMessage(int message, int argument) {
    switch (message) {
    case 637:
        StepNow(1);
        IconNow(5);
        Wait(argument);
        GoToPlace(2, 0);
        SetTile(25, 28);
        SetMotion(0);
        SetDirection(0);
        break;
    case 639:
        StepNow(2);
        MoveToPlace(0);
        break;
    case 653:
        GoToPlace(6, 1);
        SetStep(3);
        break;
    default:
        break;
    }
}
