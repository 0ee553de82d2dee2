/*
 * Runs classmate 7 as a chain of step values. Think acts only when idle and moves step 1 to 15 and
 * then a queued 2, then 3, 4 and 5; at t3 it hands off to QueueErrand, whose queue ends at step 1
 * in place 13. BeginDay restores a day's start from the step, TalkEvent maps each step to an ADV,
 * and OnMessage turns finished ADVs into new steps.
 */
#include "game/world/characters/RTChara007.h"

namespace {

// Fills all three times when TimesFor has no row, so the frame checks in Think then compare
// against -1.
constexpr int kNever = -1;
// Type id passed to the *Of calls; the errand switches that object's motion and icon to 1 and back
// to 0 around the wait.
constexpr int kBox = 505;

// clang-format off
constexpr RTChara007::Times kWeekdayTimes[] = {
    {6000, 9000, 18000},  {6000, 9000, 18000},
    {39000, 42000, 51000}, {39000, 42000, 51000},
    {51000, 54000, 63000}, {51000, 54000, 63000},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 13, .x = 5, .y = 11, .motion = 2, .direction = 3, .icon = 2, .step = 11},
    .back = SpotMove{.place = 11, .x = 5, .y = 35, .motion = 5, .direction = 3, .icon = 0, .step = 8},
    .poseMotion = 5,
    .restMotion = 3,
    .gather = GatherSpec{.step = 12, .extraWait = 24, .gait = 4, .x = 10, .y = 24, .motion = 3, .direction = 1, .endStep = 13},
    .gatherEndStep = 8,
};
// clang-format on

} // namespace

// Example: weekday 2 gives t1 39000, t2 42000 and t3 51000; rows 0 and 1, 2 and 3, and 4 and 5 are
// equal.
RTChara007::Times RTChara007::TimesFor(int weekday) {
    if (weekday < 0 || weekday >= static_cast<int>(std::size(kWeekdayTimes))) {
        return {kNever, kNever, kNever};
    }
    return kWeekdayTimes[weekday];
}

void RTChara007::QueueErrand(RTChara& object, int frames) {
    auto* self = dynamic_cast<RTChara007*>(&object);
    // Returns without queueing anything when the object is not an RTChara007.
    if (self == nullptr) {
        return;
    }
    // During the 600-frame wait the step is 14, where TalkEvent offers 197 without item 10. It
    // then becomes 6 and finally 1 with icon 6 at tile (5,11) of place 13, the same state BeginDay
    // gives for parameter 5 at 1 or 2.
    self->SetParamNow(6, 0);
    self->StepNow(6);
    self->SetIcon(0);
    self->Wait(frames);
    self->GoToPlace(7, 4);
    self->SetSpeed(24);
    self->WalkTo(63, 24, 4);
    self->WalkStraight(25, 4, false);
    self->SetMotion(-1);
    self->SetMotionOf(kBox, 1);
    self->SetIconOf(kBox, 1);
    self->SetStep(14);
    self->Wait(600);
    self->SetStep(6);
    self->SetIconOf(kBox, 0);
    self->SetMotionOf(kBox, 0);
    self->SetActive(true);
    self->GoToPlace(13, 1);
    self->WalkTo(5, 11, 1);
    self->SetMotion(2);
    self->SetDirection(3);
    self->SetStep(1);
    self->SetIcon(6);
}

void RTChara007::BeginDay(int /*dayIndex*/) {
    const int step = mState.step;
    // Steps 0 to 6 all restart at the post; a parameter 5 outside 0..2 keeps the stored step.
    if (step >= 0 && step <= 6) {
        PlaceNow(13);
        SpeedNow(24);
        PoseNow(2, 3);
        TileNow(5, 11);
        const int errands = Param(5);
        if (errands == 0) {
            StepNow(0);
            IconNow(2);
        } else if (errands == 1 || errands == 2) {
            StepNow(1);
            IconNow(6);
        }
    } else if (step == 7 || step == 8) {
        PlaceNow(11);
        SpeedNow(24);
        PoseNow(EveningParam() ? 3 : 5, 3);
        TileNow(5, 35);
    } else if (step == 10) {
        TileNow(13, 36);
        PoseNow(3, 0);
    }
}

void RTChara007::Think() {
    if (!IsIdle()) {
        return;
    }
    const Times times = TimesFor(Weekday());
    const int frame = Frame();
    switch (mState.step) {
    case 1:
        // Step 15 is set at once, so this branch can't fire again, and TalkEvent has no event for
        // 15; the queued SetStep(2) arrives after the walk into place 7.
        if (frame == times.t1 && AdvPlayed(189)) {
            StepNow(15);
            SetIcon(0);
            GoToPlace(7, 1);
            WalkTo(63, 24, 1);
            WalkStraight(25, 1, false);
            SetMotion(-1);
            SetMotionOf(kBox, 1);
            SetStep(2);
            SetActive(false);
            SetIconOf(kBox, 1);
        }
        break;
    case 2:
        if (frame == times.t2) {
            SetIconOf(kBox, 0);
            SetIcon(0);
            SetMotionOf(kBox, 0);
            GoToPlace(15, 4);
            StepNow(3);
        }
        break;
    // Steps 3 and 4 check no time: each runs on the first idle tick after the previous step's
    // queue has drained.
    case 3:
        SetSpeed(4);
        WalkTo(9, 29, 4);
        SetMotion(5);
        SetDirection(0);
        StepNow(4);
        break;
    case 4:
        SetParamNow(6, 1);
        SetIcon(5);
        StepNow(5);
        break;
    case 5:
        if (frame == times.t3) {
            QueueErrand(*this, 0);
        }
        break;
    case 12:
    case 13:
        // Through the kit's place write, so the object moves between the places' sets mid-day.
        PlaceNow(19);
        PoseNow(3, 1);
        TileNow(10, 24);
        StepNow(13);
        IconNow(5);
        break;
    default:
        break;
    }
}

int RTChara007::TalkEvent() {
    switch (mState.step) {
    case 0:
        return AdvPlayed(187) ? 188 : 187;
    case 1:
        return 189;
    case 2:
        return HasItem(10) ? -1 : 193;
    case 5:
        return HasItem(10) ? 195 : 194;
    case 8:
        if (EveningParam()) {
            return 890;
        }
        return Partner() == 1 ? ChainEvent() : 1006;
    case 10:
        return 924;
    case 11:
        return 555;
    case 13:
        return AdvPlayed(850) ? 851 : 850;
    case 14:
        return HasItem(10) ? -1 : 197;
    default:
        return -1;
    }
}

// Shared messages are tried first; 195 then queues the walk to tile (5,35) of place 11, where
// BeginDay also puts steps 7 and 8.
void RTChara007::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 195:
        StepNow(7);
        SetActive(true);
        Wait(argument);
        GoToPlace(11, 4);
        WalkTo(5, 35, 4);
        SetMotion(5);
        SetDirection(3);
        SetStep(8);
        SpeedNow(24);
        IconNow(0);
        break;
    case 714:
        if (mState.step != 10) {
            IconNow(6);
        }
        break;
    case 717:
    case 733:
        IconNow(0);
        break;
    case 855:
        MoveKeepingTile(11);
        StepNow(10);
        TileNow(13, 36);
        PoseNow(3, 0);
        break;
    case 867:
    case 868:
        MoveKeepingTile(11);
        StepNow(8);
        break;
    default:
        break;
    }
}
