/*
 * Classmate 29 walks a fixed circuit in place 15 with pauses at steps 0 and 4, and from step 2
 * sits at a seat prop in place 11. At 17:30 it leaves the seat for place 15, unless parameter 72
 * was 1 at the day start. Message 247 takes it to the seat prop, and the shared handler in
 * kMessages covers the evening spot and the return to the seat.
 */
#include "game/world/characters/RTChara029.h"

#include "game/world/path/PathFinder.h"

namespace {

// The same prop id is given to the shared handler, to SetMotionOf in Think and to GoToSeatProp, so
// all three act on one seat.
constexpr int kSeatProp = 457;

// clang-format off
constexpr Placement kHome = {.place = 15, .x = 3, .y = 58, .pose = Pose(0, 2), .speed = 24};
// The day start uses this seat for steps 1, 2 and 4, so a step-4 day starts seated and the circuit
// then walks it from there.
constexpr Placement kSeat = {.place = 11, .x = 7, .y = 43, .pose = EveningPose(3, 2, 3), .speed = 24, .icon = 0, .newStep = 2};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 15, .x = 3, .y = 58, .motion = 0, .direction = 2, .icon = 1, .step = 5},
    .back = SpotMove{.place = 11, .x = 7, .y = 43, .motion = 2, .direction = 3, .icon = 0, .step = 2},
    .poseMotion = 2,
    .restMotion = 3,
    .seatProp = kSeatProp,
};

// Each corner is followed by a 60-tick pose wait.
constexpr TilePoint kCircuit[] = {
    {3, 59}, {3, 61}, {3, 66}, {6, 66}, {6, 61}, {9, 61}, {9, 64}, {12, 66}, {15, 66}, {15, 61}, {15, 59},
};
// clang-format on

constexpr int kBackAt = 63000;

} // namespace

void RTChara029::BeginDay(int dayIndex) {
    const int step = mState.step;
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        StepNow(0);
        IconNow(1);
        // The word after the step number; nothing reads it back.
        mState.classFlag = 1;
    } else if (step == 0) {
        ApplyPlacement(*this, kHome);
    } else if (step == 1 || step == 2 || step == 4) {
        ApplyPlacement(*this, kSeat);
    }
    // This is read only at the day start, so a change to parameter 72 during the day does not
    // affect the 17:30 walk.
    mClub72 = Param(72) == 1;
}

std::string RTChara029::SpriteFile() {
    return mState.place == 15 ? "cs089bt.txt" : "";
}

void RTChara029::Circuit() {
    for (const TilePoint& corner : kCircuit) {
        WalkTo(corner.x, corner.y, 1);
        PoseWait(60, 2, 2);
    }
}

void RTChara029::Think() {
    if (!IsIdle()) {
        return;
    }
    switch (mState.step) {
    case 0:
    case 4:
        Circuit();
        break;
    case 2:
        // 63000 is 17:30, and the tick must match exactly while the character is idle.
        if (Frame() == kBackAt && IsOutsideEvent917() && !mClub72) {
            SetMotionOf(kSeatProp, 0);
            SetStep(3);
            GoToPlace(15, 1);
            WalkTo(12, 51, 1);
            SetDirection(1);
            SetMotion(0);
            SetIcon(6);
            SetStep(4);
        }
        break;
    default:
        break;
    }
}

int RTChara029::TalkEvent() {
    switch (mState.step) {
    case 0:
        if (Param(45) == 2) {
            return 410;
        }
        if (Param(9) != 3) {
            return 507;
        }
        if (AdvPlayed(246)) {
            return 249;
        }
        // When ADV 246 has not been played, parameter 13 picks 244 or 246. Any other value gives
        // no event.
        if (Param(13) == 0) {
            return 244;
        }
        return Param(13) == 1 ? 246 : -1;
    case 2:
        return EveningParam() ? 902 : 1023;
    case 4:
        return AdvPlayed(1061) ? 1064 : 1061;
    case 5:
        return 567;
    default:
        return -1;
    }
}

void RTChara029::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    if (message == 247) {
        ClearActions();
        IconNow(0);
        StepNow(1);
        Wait(argument);
        // The character approaches from (8, 43), and step 2 is set once it is seated.
        GoToSeatProp({.prop = kSeatProp, .approach = TilePoint{8, 43}, .endStep = 2});
    }
}
