/*
 * Classmate 10 never moves by itself, since Think is empty. It is placed by step each day, and
 * after ADV 215 it walks to tile (3,43) of place 11, the spot kLaterDays gives steps 1 and 2. Both
 * paths also drive the prop of type 455 through static calls on other classes.
 */
#include "game/world/characters/RTChara010.h"

#include "game/world/characters/RTChara454.h"
#include "game/world/characters/RTChara465.h"

namespace {

// clang-format off
constexpr Placement kLaterDays[] = {
    {.firstStep = 0, .lastStep = 0, .place = 2, .x = 11, .y = 15, .pose = Pose(0, 3), .speed = 24, .icon = 1, .newStep = 0},
    {.firstStep = 1, .lastStep = 2, .place = 11, .x = 3, .y = 43, .pose = Pose(2, 3), .speed = 24, .icon = 0, .newStep = 2},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 2, .x = 11, .y = 15, .motion = 0, .direction = 2, .icon = 1, .step = 3},
    .back = SpotMove{.place = 11, .x = 3, .y = 43, .motion = 2, .direction = 3, .icon = 0, .step = 2},
    .poseMotion = 2,
    .restMotion = 3,
};
// clang-format on

constexpr int kProp = 455;

} // namespace

void RTChara010::BeginDay(int /*dayIndex*/) {
    PlaceByStep(kLaterDays);
}

void RTChara010::Think() {}

int RTChara010::TalkEvent() {
    switch (mState.step) {
    case 0:
        if (Param(45) == 2) {
            return 404;
        }
        if (Param(9) != 3) {
            return 212;
        }
        // Reached only with parameter 9 at 3 and parameter 45 not at 2; item 11 picks 215, whose
        // message seats it.
        if (AdvPlayed(213)) {
            return HasItem(11) ? 215 : 214;
        }
        return 213;
    case 2:
        return EveningParam() ? 893 : 1009;
    case 3:
        return 558;
    default:
        return -1;
    }
}

void RTChara010::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        // After the shared handler takes 809 or 815, the prop follows: 809 clears its phase and
        // sets motion 0, and 815 sets day motion 1 and motion 1.
        RTChara* prop = FindObject(kProp);
        if (message == 809) {
            RTChara465::ClearPhase(prop);
            SetMotionOfNow(prop, 0);
        } else if (message == 815) {
            RTChara454::SetDayMotion1(prop);
            SetMotionOfNow(prop, 1);
        }
        return;
    }
    if (message == 215) {
        RTChara454::SetDayMotion1(FindObject(kProp));
        Wait(argument);
        GoToPlace(11, 1);
        WalkTo(4, 43, 1);
        WalkStraight(3, 1, true);
        SetMotion(2);
        SetMotionOf(kProp, 1);
        SetDirection(3);
        SetStep(2);
        StepNow(1);
        SpeedNow(24);
        IconNow(0);
    }
}
