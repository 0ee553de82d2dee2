/*
 * Runs classmate 5 by its step. A day starts at home in place 5 for steps 0 to 4 and 7, unless
 * event 917 seats it in place 19, and step 5 starts seated. Think either starts the queued
 * departure to place 12 or, while idle on steps 0, 4 or 6, queues another lap between tiles (4,
 * 36) and (23, 36).
 */
#include "game/world/characters/RTChara005.h"

namespace {

// clang-format off
constexpr Placement kHome = {.firstStep = 0, .lastStep = 2, .place = 5, .x = 4, .y = 36, .pose = Pose(3, 0),
                             .speed = 24, .newStep = 0};
constexpr Placement kHomeAfterEve = {.firstStep = 3, .lastStep = 7, .place = 5, .x = 4, .y = 36,
                                     .pose = Pose(3, 0), .speed = 24, .newStep = 4};
constexpr Placement kSeatedAfterEve = {.firstStep = 3, .lastStep = 7, .place = 19, .x = 6, .y = 10,
                                       .pose = Pose(2, 1), .speed = 24, .icon = 1, .newStep = 7};
constexpr Placement kSeated = {.firstStep = 5, .lastStep = 5, .place = 19, .x = 6, .y = 10, .pose = SeatPose(1),
                               .speed = 24, .icon = 0};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 5, .x = 4, .y = 36, .motion = 3, .direction = 0, .icon = 5, .step = 6},
    .back = SpotMove{.place = 19, .x = 6, .y = 10, .motion = 2, .direction = 1, .icon = 0, .step = 5},
    .poseMotion = 2,
    .restMotion = 0,
};
// clang-format on

constexpr int kLeaveAfter = 18000;

} // namespace

void RTChara005::BeginDay(int dayIndex) {
    const int step = mState.step;
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        IconNow(1);
    } else if (step >= 0 && step <= 2) {
        ApplyPlacement(*this, kHome);
    } else if (step == 3 || step == 4 || step == 7) {
        // Steps 3, 4 and 7 go home when event 809 is inside or event 917 is not outside; otherwise
        // they start seated on step 7. Step 6 on a later day matches no branch, so no placement is
        // applied.
        ApplyPlacement(*this, IsInsideEvent809() || !IsOutsideEvent917() ? kHomeAfterEve : kSeatedAfterEve);
    } else if (step == 5) {
        ApplyPlacement(*this, kSeated);
    }
}

std::string RTChara005::SpriteFile() {
    return mState.place == 5 ? "cs066bt.txt" : "";
}

void RTChara005::Think() {
    const int step = mState.step;
    // The test uses >, so the departure fires on the first think after frame 18000 once ADV 173
    // has played. StepNow(1) then moves it off step 0, which keeps the departure from firing
    // twice.
    if (step == 0 && Frame() > kLeaveAfter && Param(45) != 2 && AdvPlayed(173)) {
        // Appended to the pacing walk: it leaves when that walk is done.
        StepNow(1);
        IconNow(0);
        GoToPlace(12, 1);
        WalkTo(5, 26, 1);
        WalkStraight(4, 1, true);
        SetMotion(3);
        SetDirection(2);
        SetStep(2);
        SetIcon(5);
        return;
    }
    // The lap is queued only on an empty queue, so the classmate paces for as long as it stays on
    // one of these steps.
    if (IsIdle() && (step == 0 || step == 4 || step == 6)) {
        WalkTo(4, 36, 3);
        WalkTo(23, 36, 3);
    }
}

int RTChara005::TalkEvent() {
    switch (mState.step) {
    case 0:
        return Param(45) == 2 ? 553 : 173;
    case 2:
        return HasItem(9) ? 177 : 174;
    case 4:
        return 180;
    case 5:
        if (EveningParam()) {
            return 888;
        }
        return LateProgress() ? 787 : 1004;
    case 6:
        return 553;
    case 7:
        return 514;
    default:
        return -1;
    }
}

void RTChara005::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    if (message == 177) {
        StepNow(3);
        IconNow(0);
        Wait(argument);
        GoToPlace(5, 1);
        WalkTo(4, 36, 1);
        SetStep(4);
        ClearPhaseOf({477, 478, 479});
    } else if (message == 514) {
        IconNow(0);
        StepNow(5);
    }
}
