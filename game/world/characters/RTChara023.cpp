/*
 * Drives classmate 23. BeginDay places it by step from kDays and records whether parameter 73 is 0
 * with at least 20 companions. Think poses it in place 1 until its leaving frame, then sends it
 * away or to its post, and OnMessage seats it in place 11 after ADV 228 or 1413.
 * HandleSharedMessage with kMessages sees every message first.
 */
#include "game/world/characters/RTChara023.h"

#include "game/world/characters/RTChara142.h"
#include "game/world/characters/RTChara402.h"

namespace {

// clang-format off
constexpr Placement kDays[] = {
    {.firstStep = 0, .lastStep = 3, .place = 1, .x = 13, .y = 21, .pose = Pose(3, 3), .speed = 24, .icon = 1, .newStep = 0},
    {.firstStep = 4, .lastStep = 5, .place = 11, .x = 5, .y = 46, .pose = EveningPose(3, 2, 1), .speed = 24, .icon = 0, .newStep = 5},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 1, .x = 13, .y = 21, .motion = 3, .direction = 3, .icon = 5, .step = 6},
    .back = SpotMove{.place = 11, .x = 5, .y = 46, .motion = 2, .direction = 1, .icon = 0, .step = 5},
    .poseMotion = 2,
    .restMotion = 3,
};
// clang-format on

constexpr int kPostProp = 509;
// Leaving frame on an ordinary day; a club day uses the later kClubLeaveAt.
constexpr int kLeaveAt = 18000;
constexpr int kClubLeaveAt = 27000;
constexpr int kPostEndsAt = 45000;
// Re-asserting the pose and waiting this long between looks at the clock: the departure comes up to
// 148 frames after the threshold.
constexpr int kPoseWait = 147;

} // namespace

void RTChara023::BeginDay(int /*dayIndex*/) {
    PlaceByStep(kDays);
    mManyCompanions = Param(73) == 0 && Companions() >= 20;
}

std::string RTChara023::SpriteFile() {
    return mState.place == 1 ? "cs086bt.txt" : "";
}

void RTChara023::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    switch (mState.step) {
    case 0: {
        const int weekday = Weekday();
        // A club day is weekday 0, 2 or 4 with parameter 9 at 3 and parameter 45 not 2. Example:
        // on weekday 2 with those values it keeps posing until the frame passes 27000 instead of
        // 18000.
        const bool clubDay = (weekday == 0 || weekday == 2 || weekday == 4) && Param(9) == 3 && Param(45) != 2;
        if (frame <= (clubDay ? kClubLeaveAt : kLeaveAt)) {
            SetMotion(3);
            Wait(kPoseWait);
            return;
        }
        StepNow(1);
        if (clubDay) {
            GoToPlace(10, 1);
            WalkTo(28, 22, 1);
            WalkStraight(29, 1, true);
            SetDirection(2);
            SetIcon(4);
            SetMotion(4);
            SetMotionOf(kPostProp, 1);
            SetStep(2);
        } else {
            GoToPlace(0, 1);
        }
        // Both the club departure and the ordinary one take objects 142 and 402 out of the day.
        RTChara142::Stop(FindObject(142));
        RTChara402::Hide(FindObject(402));
        break;
    }
    case 2:
        // Exact match: the post ends only if it is idle on frame 45000.
        if (frame == kPostEndsAt) {
            SetStep(3);
            SetMotionOf(kPostProp, 0);
            GoToPlace(0, 1);
        }
        break;
    case 5:
        // Runs on every idle think of step 5, so icon 7 stays on while the flag holds.
        IconNow(mManyCompanions ? 7 : 0);
        break;
    default:
        break;
    }
}

int RTChara023::TalkEvent() {
    switch (mState.step) {
    case 0:
        if (Param(45) == 2) {
            return 226;
        }
        return Param(9) == 3 ? 227 : 226;
    case 2:
        return 228;
    case 5:
        if (EveningParam()) {
            return 896;
        }
        return !mManyCompanions || AdvPlayed(1065) ? 1017 : 1065;
    case 6:
        return 561;
    default:
        return -1;
    }
}

void RTChara023::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    // Step 4 is set at once and matches the kDays row for steps 4-5, so a day change during the
    // walk still seats it at (5,46). It walks to (4,46) and moves straight to (5,46) before facing
    // direction 1.
    case 228:
    case 1413:
        ClearActions();
        Wait(argument);
        SetMotionOf(kPostProp, 0);
        GoToPlace(11, 1);
        WalkTo(4, 46, 1);
        WalkStraight(5, 1, true);
        SetMotion(2);
        SetDirection(1);
        SetStep(5);
        StepNow(4);
        SpeedNow(24);
        IconNow(0);
        break;
    // Clearing the flag ends icon 7 and turns the step-5 talk to 1017.
    case 1065:
        IconNow(0);
        mManyCompanions = false;
        break;
    default:
        break;
    }
}
