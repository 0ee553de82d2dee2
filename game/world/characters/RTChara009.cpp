/*
 * Moves classmate 9 between tile (18,59) and tile (49,61) of place 1 on the frames listed in two
 * tables, and places it each day by step. TalkEvent picks an ADV by step, parameter 9 and
 * parameter 45. Message 210 cancels any walk and seats it in place 19.
 */
#include "game/world/characters/RTChara009.h"

#include <algorithm>

namespace {

// clang-format off
constexpr Placement kLaterDays[] = {
    {.firstStep = 0, .lastStep = 3, .place = 1, .x = 18, .y = 59, .pose = Pose(0, 1), .speed = 24, .icon = 1, .newStep = 0},
    {.firstStep = 4, .lastStep = 5, .place = 19, .x = 2, .y = 10, .pose = SeatPose(1), .speed = 24, .icon = 0, .newStep = 5},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 1, .x = 18, .y = 59, .motion = 0, .direction = 1, .icon = 1, .step = 6},
    .back = SpotMove{.place = 19, .x = 2, .y = 10, .motion = 2, .direction = 1, .icon = 0, .step = 5},
    .poseMotion = 2,
    .restMotion = 0,
};
// clang-format on

constexpr int kOutFrames[] = {0, 18000, 39000, 60000};
// Frames are matched exactly, so a listed frame on which the object is busy passes with no trip.
// Example: step 0 at frame 18000 walks out; at 24000 step 2 walks back.
constexpr int kBackFrames[] = {9000, 24000, 51000};

bool IsOneOf(std::span<const int> frames, int frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

} // namespace

void RTChara009::BeginDay(int /*dayIndex*/) {
    PlaceByStep(kLaterDays);
}

// Only place 1 names a sprite file.
std::string RTChara009::SpriteFile() {
    return mState.place == 1 ? "cs067bt.txt" : "";
}

void RTChara009::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    if (mState.step == 0 && IsOneOf(kOutFrames, frame)) {
        StepNow(1);
        WalkTo(49, 61, 1);
        SetMotion(0);
        SetDirection(1);
        SetStep(2);
    } else if (mState.step == 2 && IsOneOf(kBackFrames, frame)) {
        StepNow(3);
        WalkTo(18, 59, 1);
        SetMotion(0);
        SetDirection(1);
        SetStep(0);
    }
}

int RTChara009::TalkEvent() {
    // Steps 1 and 3 are the walks and step 2 is the far spot, where more than 14 girl companions
    // turn 209 into 210.
    const bool p9 = Param(9) == 3;
    switch (mState.step) {
    case 0:
        return p9 ? 207 : 204;
    case 1:
    case 3:
        return p9 ? 208 : 205;
    case 2:
        if (Param(45) == 2) {
            return 403;
        }
        if (p9) {
            return GirlCompanions() > 14 ? 210 : 209;
        }
        return 206;
    case 5:
        if (EveningParam()) {
            return 892;
        }
        return LateProgress() ? 788 : 1008;
    default:
        return -1;
    }
}

void RTChara009::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    if (message == 210) {
        // ClearActions drops any walk in progress, so the ADV can seat it from either spot.
        ClearActions();
        StepNow(4);
        Wait(argument);
        SetIcon(0);
        GoToPlace(19, 1);
        WalkTo(2, 10, 1);
        SetStep(5);
        SetMotion(2);
        SetDirection(1);
        ClearPhaseOf({474, 475, 476});
    }
}
