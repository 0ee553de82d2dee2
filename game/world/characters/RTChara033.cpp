/*
 * Moves classmate 33 from its spot in place 2 to place 18 at one set frame. Through ADV 274 it
 * sits on the object of type 456 in place 11. BeginDay restores home for day 0 and steps up to 2,
 * and the seat for steps 3 and 4. TalkEvent picks from a chain of ADVs according to which ones
 * have played.
 */
#include "game/world/characters/RTChara033.h"

namespace {

constexpr int kSeatProp = 456;

// clang-format off
constexpr Placement kHome = {.place = 2, .x = 13, .y = 55, .pose = Pose(0, 3), .speed = 24, .icon = 1, .newStep = 0};
constexpr Placement kSeat = {.place = 11, .x = 5, .y = 43, .pose = EveningPose(3, 2, 3), .speed = 24, .newStep = 4};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 2, .x = 13, .y = 55, .motion = 0, .direction = 3, .icon = 1, .step = 5},
    .back = SpotMove{.place = 11, .x = 5, .y = 43, .motion = 2, .direction = 3, .icon = 0, .step = 4},
    .poseMotion = 2,
    .restMotion = 3,
    .seatProp = kSeatProp,
};
// clang-format on

constexpr int kOutAt = 36000;

} // namespace

void RTChara033::BeginDay(int dayIndex) {
    const int step = mState.step;
    // Steps 1 and 2, out in place 18, restart the day at home as step 0.
    if (dayIndex == 0 || step <= 2) {
        ApplyPlacement(*this, kHome);
    } else if (step <= 4) {
        ApplyPlacement(*this, kSeat);
    }
}

void RTChara033::Think() {
    if (!IsIdle()) {
        return;
    }
    // The frame must equal kOutAt while idle. Step 1 covers the trip to tile 9,10 of place 18, and
    // step 2 marks arrival, where it then looks about.
    if (mState.step == 0 && Frame() == kOutAt) {
        StepNow(1);
        SetIcon(0);
        GoToPlace(18, 1);
        WalkTo(9, 10, 1);
        SetMotion(0);
        SetDirection(1);
        SetStep(2);
        SetIcon(2);
    } else if (mState.step == 2) {
        // Looking around.
        PoseWait(60, 0, 0);
        PoseWait(60, 0, 3);
        PoseWait(60, 0, 2);
        PoseWait(60, 0, 1);
    }
}

int RTChara033::TalkEvent() {
    switch (mState.step) {
    case 0:
    case 2:
        // Parameter 45 at 2 overrides the rest. After that, a companion of type 8 gives 274, which
        // seats it.
        if (Param(45) == 2) {
            return 413;
        }
        if (IsCompanion(8)) {
            return 274;
        }
        return mState.step == 0 ? 272 : 273;
    case 4:
        // The pairs are checked in order: after 770 it gives 772 until 773 plays, after 773 it
        // gives 775 until 776, and after 776 it gives 778 until 779.
        if (AdvPlayed(770) && !AdvPlayed(773)) {
            return 772;
        }
        if (AdvPlayed(773) && !AdvPlayed(776)) {
            return 775;
        }
        if (AdvPlayed(776) && !AdvPlayed(779)) {
            return 778;
        }
        if (EveningParam()) {
            return 906;
        }
        return HasItem(41) ? 1060 : 1027;
    case 5:
        return 571;
    default:
        return -1;
    }
}

void RTChara033::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    if (message == 274) {
        ClearActions();
        StepNow(3);
        IconNow(0);
        Wait(argument);
        // The seat walk ends at step 4, the step BeginDay restores from kSeat.
        GoToSeatProp({.prop = kSeatProp, .endStep = 4});
    }
}
