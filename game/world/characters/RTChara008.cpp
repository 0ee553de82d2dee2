/*
 * Places classmate 8 by step each day (day 0 always at its home spot), queues its one timed walk
 * in Think and maps steps to ADVs; OnMessage lets the shared handler try each message first.
 */
#include "game/world/characters/RTChara008.h"

namespace {

// clang-format off
constexpr Placement kHome = {.firstStep = 0, .lastStep = 2, .place = 2, .x = 15, .y = 57, .pose = Pose(0, 0),
                             .speed = 24, .icon = 1, .newStep = 0};
constexpr Placement kLaterDays[] = {
    kHome,
    {.firstStep = 3, .lastStep = 4, .place = 19, .x = 6, .y = 13, .pose = SeatPose(1), .speed = 24, .icon = 0, .newStep = 4},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 18, .x = 2, .y = 4, .motion = 0, .direction = 0, .icon = 1, .step = 5},
    .back = SpotMove{.place = 19, .x = 6, .y = 13, .motion = 2, .direction = 1, .icon = 0, .step = 4},
    .poseMotion = 2,
    .restMotion = 0,
};
// clang-format on

constexpr int kLeaveAt = 36000;

} // namespace

void RTChara008::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        return;
    }
    PlaceByStep(kLaterDays);
}

void RTChara008::Think() {
    // Needs an exact frame match from step 0. Step 1 covers the walk, for which TalkEvent offers
    // nothing, and the queued SetStep(2) lands at tile (2,4) of place 18.
    if (IsIdle() && mState.step == 0 && Frame() == kLeaveAt) {
        SetIcon(0);
        SetStep(1);
        GoToPlace(18, 1);
        WalkTo(2, 4, 1);
        SetIcon(1);
        SetStep(2);
        SetMotion(0);
        SetDirection(1);
    }
}

int RTChara008::TalkEvent() {
    switch (mState.step) {
    case 0:
        return Param(45) == 2 ? 402 : 202;
    case 2:
        return Param(45) == 2 ? 402 : 203;
    case 4:
        if (EveningParam()) {
            return 891;
        }
        return LateProgress() ? 826 : 1007;
    case 5:
        return 556;
    default:
        return -1;
    }
}

void RTChara008::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    // Message 335 puts it on the back spot (step 4 in place 19) and clears the phases of 486, 487
    // and 488.
    if (message == 335) {
        ApplySpot(*kMessages.back);
        ClearPhaseOf({486, 487, 488});
    }
}
