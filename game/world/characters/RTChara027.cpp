/*
 * Classmate 27 has no idle behaviour. It is placed by step at the day start, offers talk events by
 * step, and message 512 walks it to its seat in place 11 and sets step 2, matching the seated
 * table entry. The evening moves and the return come from the shared handler through kMessages.
 */
#include "game/world/characters/RTChara027.h"

namespace {

// clang-format off
constexpr Placement kHome = {.firstStep = 0, .lastStep = 0, .place = 2, .x = 13, .y = 26, .pose = Pose(0, 3), .speed = 24, .newStep = 0};
// kHome is reused so that steps 0 to 2 are all covered. Step 3, the evening spot, falls in no
// range.
constexpr Placement kLaterDays[] = {
    kHome,
    {.firstStep = 1, .lastStep = 2, .place = 11, .x = 9, .y = 46, .pose = EveningPose(3, 2, 1), .speed = 24, .newStep = 2},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 2, .x = 13, .y = 26, .motion = 0, .direction = 3, .icon = 1, .step = 3},
    .back = SpotMove{.place = 11, .x = 9, .y = 46, .motion = 2, .direction = 1, .icon = 0, .step = 2},
    .poseMotion = 2,
    .restMotion = 3,
};
// clang-format on

} // namespace

void RTChara027::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        IconNow(1);
        return;
    }
    PlaceByStep(kLaterDays);
}

void RTChara027::Think() {}

int RTChara027::TalkEvent() {
    switch (mState.step) {
    case 0:
        if (Param(45) == 2) {
            return 511;
        }
        // When parameter 45 is 2 the answer is 511 whatever parameter 9 holds. Otherwise 512
        // requires parameter 9 at 3.
        return Param(9) == 3 ? 512 : 511;
    case 2:
        return EveningParam() ? 900 : 1021;
    case 3:
        return 565;
    default:
        return -1;
    }
}

void RTChara027::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    if (message == 512) {
        StepNow(1);
        IconNow(0);
        Wait(argument);
        GoToPlace(11, 1);
        WalkTo(10, 46, 1);
        WalkStraight(9, 1, true);
        SetMotion(2);
        SetDirection(1);
        SetStep(2);
    }
}
