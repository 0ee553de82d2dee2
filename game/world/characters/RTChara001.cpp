/*
 * Places classmate 1 for each day and answers its talk and story messages. Day 0 uses the home
 * placement with icon 1, and later days pick a placement by step. Message 144 queues its walk to
 * the seat in place 19, ending on step 2.
 */
#include "game/world/characters/RTChara001.h"

namespace {

// clang-format off
constexpr Placement kHome =
    {.firstStep = 0, .lastStep = 0, .place = 3, .x = 14, .y = 15, .pose = Pose(0, 0), .speed = 24, .newStep = 0};
constexpr Placement kLaterDays[] = {
    kHome,
    {.firstStep = 1, .lastStep = 2, .place = 19, .x = 2, .y = 7, .pose = SeatPose(1), .speed = 24, .newStep = 2},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 3, .x = 14, .y = 15, .motion = 0, .direction = 0, .icon = 1, .step = 3},
    .back = SpotMove{.place = 19, .x = 2, .y = 7, .motion = 2, .direction = 1, .icon = 0, .step = 2},
    .poseMotion = 2,
    .restMotion = 0,
};
// clang-format on

} // namespace

void RTChara001::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        IconNow(1);
        return;
    }
    PlaceByStep(kLaterDays);
}

void RTChara001::Think() {}

// Step 0 offers ADV 400 when Param(45) is 2 and 144 otherwise. Steps without a case, such as 1
// while it walks, return -1.
int RTChara001::TalkEvent() {
    switch (mState.step) {
    case 0:
        return Param(45) == 2 ? 400 : 144;
    case 2:
        if (EveningParam()) {
            return 885;
        }
        return LateProgress() ? 786 : 1000;
    case 3:
        return 550;
    default:
        return -1;
    }
}

void RTChara001::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    if (message == 144) {
        ClearActions();
        StepNow(1);
        IconNow(0);
        Wait(argument);
        GoToPlace(19, 1);
        SetSpeed(24);
        WalkTo(2, 7, 1);
        SetMotion(2);
        SetDirection(1);
        SetStep(2);
        ClearPhaseOf({465, 466, 467});
    }
}
