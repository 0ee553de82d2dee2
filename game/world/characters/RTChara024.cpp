/*
 * Drives classmate 24: it starts at home in place 4 and leaves at a set frame. After ADV 230 or
 * 234 it sits in place 19, and on some days it visits place 4 in the evening. Think acts only on
 * exact frames, so each move happens only if the character is idle on that frame.
 */
#include "game/world/characters/RTChara024.h"

namespace {

// clang-format off
constexpr Placement kHome =
    {.firstStep = 0, .lastStep = 2, .place = 4, .x = 7, .y = 5, .pose = Pose(2, 3), .speed = 24, .icon = 1, .newStep = 0};
constexpr Placement kSeated =
    {.firstStep = 3, .lastStep = 4, .place = 19, .x = 10, .y = 10, .pose = EveningPose(0, 2, 1), .speed = 24, .icon = 0, .newStep = 4};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 4, .x = 7, .y = 5, .motion = 0, .direction = 0, .icon = 1, .step = 6},
    .back = SpotMove{.place = 19, .x = 10, .y = 10, .motion = 2, .direction = 1, .icon = 0, .step = 4},
    .poseMotion = 2,
    .restMotion = 0,
};
// clang-format on

constexpr int kLeaveAt = 36000;
constexpr int kVisitAt = 54000;
constexpr int kVisitEndsAt = 63000;

} // namespace

// Day 0 and steps 0-2 use kHome, steps 3-4 use kSeated, and other steps keep their place. Example:
// dayIndex 9 gives weekday 2, so with a group count of at least 5 and ADV 1050 unplayed, the
// evening visit is on.
void RTChara024::BeginDay(int dayIndex) {
    const int step = mState.step;
    if (dayIndex == 0 || step <= 2) {
        ApplyPlacement(*this, kHome);
        return;
    }
    if (step <= 4) {
        ApplyPlacement(*this, kSeated);
        // Keyed by the day index (the first day of a week is 0), not by the day number.
        const int weekday = dayIndex % 7;
        mEveningVisit = GroupCount(1, 2) >= 5 && (weekday == 0 || weekday == 2 || weekday == 4) && !AdvPlayed(1050);
    }
}

std::string RTChara024::SpriteFile() {
    return mState.place == 19 ? "cs082at.txt" : "";
}

void RTChara024::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    switch (mState.step) {
    case 0:
        if (frame == kLeaveAt) {
            StepNow(1);
            SetIcon(0);
            GoToPlace(0, 1);
            SetStep(2);
        }
        break;
    case 4:
        // The visit runs as step 5, whose talk is 1050, and ends at kVisitEndsAt with the walk
        // back as step 4.
        if (frame == kVisitAt && mEveningVisit) {
            SetStep(1);
            GoToPlace(4, 1);
            WalkTo(7, 5, 1);
            SetMotion(2);
            SetDirection(3);
            SetStep(5);
        }
        break;
    case 5:
        if (frame == kVisitEndsAt) {
            IconNow(0);
            StepNow(1);
            GoToPlace(19, 1);
            WalkTo(10, 10, 1);
            SetMotion(2);
            SetDirection(1);
            SetStep(4);
        }
        break;
    default:
        break;
    }
}

int RTChara024::TalkEvent() {
    switch (mState.step) {
    case 0:
        if (Param(45) == 2) {
            return 407;
        }
        if (Param(12) != 1) {
            return 229;
        }
        return AdvPlayed(230) ? 234 : 230;
    case 4:
        if (EveningParam()) {
            return 897;
        }
        return LateProgress() ? 792 : 1018;
    case 5:
        return 1050;
    case 6:
        return 562;
    default:
        return -1;
    }
}

void RTChara024::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    // Seats it in place 19 as step 4, then clears the phase of objects 480, 481 and 482.
    case 230:
    case 234:
        IconNow(0);
        StepNow(3);
        Wait(argument);
        GoToPlace(19, 1);
        WalkTo(10, 10, 1);
        SetMotion(2);
        SetDirection(1);
        SetStep(4);
        ClearPhaseOf({480, 481, 482});
        break;
    // Sets step 4 at once; with 1050 played, BeginDay turns off later visits.
    case 1050:
        StepNow(4);
        break;
    default:
        break;
    }
}
