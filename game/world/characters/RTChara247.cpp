/*
 * A character of place 6 whose step decides both its behaviour and its morning spot. At step 0,
 * Think strolls between the six row spots and TalkEvent follows the ADV progress. Messages 869 and
 * 877 queue a wait and the walk to the post, and 870 and 917 clear the queue back to step 0.
 * BeginDay maps the saved step through kByStep. There, the rows for steps 1–2 and 3–4 put it at
 * the post with newStep 2 and 4, so a trip in progress starts the next day as done.
 */
#include "game/world/characters/RTChara247.h"

#include <iterator>

namespace {

constexpr int kPostX = 17;
constexpr int kPostY = 5;

struct Spot {
    int x;
    int y;
};
constexpr Spot kSpots[] = {{8, 6}, {12, 6}, {16, 6}, {20, 6}, {24, 6}, {28, 6}};
constexpr int kSpotCount = static_cast<int>(std::size(kSpots));

// clang-format off
constexpr Placement kByStep[] = {
    {.firstStep = 0, .lastStep = 0, .place = 6, .x = 8, .y = 6, .pose = Pose(0, 1), .speed = 24},
    {.firstStep = 1, .lastStep = 2, .place = 6, .x = kPostX, .y = kPostY, .pose = Pose(0, 0), .speed = 24,
     .newStep = 2},
    {.firstStep = 3, .lastStep = 4, .place = 6, .x = kPostX, .y = kPostY, .pose = Pose(0, 0), .speed = 24, .icon = 7,
     .newStep = 4},
};
// clang-format on

} // namespace

void RTChara247::BeginDay(int /*dayIndex*/) {
    PlaceByStep(kByStep);
}

void RTChara247::Think() {
    if (!IsIdle() || mState.step != 0) {
        return;
    }
    // A new spot is drawn each time it becomes idle at step 0.
    const Spot& spot = kSpots[RandBelow(kSpotCount)];
    WalkTo(spot.x, spot.y, 1);
    SetMotion(0);
    SetDirection(3);
    Wait(300 + RandBelow(300));
}

int RTChara247::TalkEvent() {
    switch (mState.step) {
    case 0:
        // Until ADV 870 was played it answers 100. After that, parameter 53 set means no talk;
        // otherwise it answers 873 first, then 874 once 873 was played.
        if (!AdvPlayed(870)) {
            return 100;
        }
        if (Param(53) != 0) {
            return -1;
        }
        return AdvPlayed(873) ? 874 : 873;
    case 2:
        return 870;
    case 4:
        return 917;
    default:
        return -1;
    }
}

void RTChara247::QueueToPost(int firstStep, int waitFrames, int lastStep) {
    // Clearing first drops the stroll in progress, so the wait starts right away.
    ClearActions();
    SetStep(firstStep);
    SetMotion(0);
    SetDirection(3);
    Wait(waitFrames);
    WalkTo(kPostX, kPostY, 1);
    SetMotion(0);
    SetDirection(0);
    SetStep(lastStep);
}

void RTChara247::OnMessage(int message, int argument) {
    switch (message) {
    case 869:
        // Example: argument 30 gives a 2280-frame wait at step 1. Step 2 is queued last, so it is
        // reached only after the walk to the post.
        QueueToPost(1, argument + 2250, 2);
        break;
    case 870:
        ClearActions();
        SetStep(0);
        break;
    case 877:
        // The wait is argument + 1200 frames. The icon 7 is queued behind the walk, so it appears
        // once the character stands at the post.
        QueueToPost(3, argument + 1200, 4);
        SetIcon(7);
        break;
    case 917:
        ClearActions();
        SetStep(0);
        SetIcon(0);
        break;
    default:
        break;
    }
}
