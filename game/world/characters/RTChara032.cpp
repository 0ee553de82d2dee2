/*
 * Moves classmate 32 between watching in place 9 and a seat on the object of type 458 in place 11.
 * BeginDay places it by step and records whether ADV 268 has played. Think repeats Watch in place
 * 9 and switches to step 1 late in the day once 268 has played. At kOutAt it may leave the seat
 * for place 9, then go back through ToTheSeat once the frame passes kLateAfter. The seat object's
 * motion is set to 1 when it sits and to 0 when it leaves.
 */
#include "game/world/characters/RTChara032.h"

namespace {

constexpr int kSeatProp = 458;

// clang-format off
constexpr Placement kFirstDay = {.place = 9, .x = 5, .y = 12, .pose = Pose(0, 3), .speed = 24, .icon = 1, .newStep = 0};
// Step 6 restarts the day seated as step 3, the same as steps 2 and 3.
constexpr Placement kLaterDays[] = {
    {.firstStep = 0, .lastStep = 1, .place = 9, .x = 5, .y = 12, .pose = Pose(2, 1), .speed = 24, .newStep = 0},
    {.firstStep = 2, .lastStep = 3, .place = 11, .x = 9, .y = 43, .pose = EveningPose(4, 3, 3), .speed = 24, .icon = 0, .newStep = 3},
    {.firstStep = 6, .lastStep = 6, .place = 11, .x = 9, .y = 43, .pose = EveningPose(4, 3, 3), .speed = 24, .icon = 0, .newStep = 3},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 9, .x = 5, .y = 12, .motion = 0, .direction = 3, .icon = 4, .step = 7},
    .back = SpotMove{.place = 11, .x = 9, .y = 43, .motion = 3, .direction = 3, .icon = 0, .step = 3},
    .poseMotion = 3,
    .restMotion = 4,
    .seatProp = kSeatProp,
};
// clang-format on

constexpr int kLateAfter = 63000;
// kOutAt is matched exactly, while kLateAfter is a lower bound.
constexpr int kOutAt = 54000;

} // namespace

void RTChara032::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kFirstDay);
    } else {
        PlaceByStep(kLaterDays);
    }
    // This is sampled once per day start, so ADV 268 playing mid-day changes Think's step-0 choice
    // only from the next day.
    mMet268 = AdvPlayed(268);
}

void RTChara032::Watch() {
    // One call queues a round trip between 10,9 and 5,12 with 300-frame pauses. Think queues
    // another once the queue empties.
    WalkTo(10, 9, 1);
    SetDirection(0);
    SetMotion(2);
    Wait(300);
    WalkTo(5, 12, 1);
    SetDirection(1);
    SetMotion(2);
    Wait(300);
}

void RTChara032::ToTheSeat() {
    WalkTo(10, 43, 1);
    // Ends on tile 9,43, the seat used by kLaterDays and the back move.
    WalkStraight(9, 1, true);
    SetMotion(3);
    SetMotionOf(kSeatProp, 1);
    SetDirection(3);
    SetStep(3);
}

void RTChara032::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    switch (mState.step) {
    case 0:
        if (frame > kLateAfter && mMet268) {
            // Step 1 is set at once with nothing queued, so the next idle Think goes straight to
            // the step-1 pacing.
            StepNow(1);
            IconNow(6);
        } else {
            Watch();
        }
        break;
    case 1:
    case 6:
        // Steps 1 and 6 pace between 15,7 and 15,14.
        WalkTo(15, 7, 1);
        WalkTo(15, 14, 1);
        break;
    case 3:
        // This is an exact-frame check. If parameter 75 is nonzero or the queue is busy at kOutAt,
        // it stays seated for the day.
        if (frame == kOutAt && IsOutsideEvent917() && Param(75) == 0) {
            SetStep(4);
            SetMotionOf(kSeatProp, 0);
            GoToPlace(9, 1);
            SetStep(5);
            WalkTo(10, 9, 1);
            SetIcon(4);
        }
        break;
    case 5:
        // Back in place 9, it watches until the frame passes kLateAfter. It then returns to the
        // seat, holding step 2 during the trip.
        if (frame > kLateAfter) {
            SetStep(2);
            SetIcon(0);
            GoToPlace(11, 1);
            ToTheSeat();
        } else {
            Watch();
        }
        break;
    default:
        break;
    }
}

int RTChara032::TalkEvent() {
    switch (mState.step) {
    case 0:
        if (Param(45) == 2) {
            return 412;
        }
        // Example: parameter 45 not 2 and parameter 9 at 3 gives 268; any other parameter 9 gives
        // 267.
        return Param(9) == 3 ? 268 : 267;
    case 1:
        return Param(45) == 2 ? 267 : 269;
    case 3:
        return EveningParam() ? 905 : 1026;
    case 5:
        return 1072;
    case 6:
        return AdvPlayed(1074) ? 1075 : 1087;
    case 7:
        return 570;
    default:
        return -1;
    }
}

void RTChara032::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 270:
    case 517:
        ClearActions();
        StepNow(2);
        IconNow(0);
        SpeedNow(24);
        Wait(argument);
        GoToPlace(11, 1);
        // Only 270 and 517 set the seat object's phase word; 1073 otherwise takes the same path to
        // the seat.
        SetPhaseWordOf(kSeatProp, 1);
        ToTheSeat();
        break;
    case 1072:
        // 1072 changes step, speed and icon at once without moving it, so Think then paces it as
        // step 6.
        ClearActions();
        StepNow(6);
        SpeedNow(12);
        IconNow(6);
        break;
    case 1073:
        ClearActions();
        StepNow(2);
        IconNow(0);
        SpeedNow(24);
        Wait(argument);
        GoToPlace(11, 1);
        ToTheSeat();
        break;
    default:
        break;
    }
}
