/*
 * Classmate 12 keeps re-asserting motion 3 in place 1 while at step 0 until kTurnAt, then turns to
 * pose (2,3) and step 1. Steps 0 and 1 share the placement whose new step is 0, so a later day
 * starts it at step 0 again. Message 224 walks it to its seat in place 19 and stops two props.
 */
#include "game/world/characters/RTChara012.h"

#include "game/world/characters/RTChara304.h"
#include "game/world/characters/RTChara405.h"

namespace {

// clang-format off
constexpr Placement kHome = {.firstStep = 0, .lastStep = 1, .place = 1, .x = 47, .y = 11, .pose = Pose(3, 3),
                             .speed = 24, .icon = 1, .newStep = 0};
constexpr Placement kLaterDays[] = {
    kHome,
    {.firstStep = 2, .lastStep = 3, .place = 19, .x = 6, .y = 7, .pose = SeatPose(1), .newStep = 3},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 1, .x = 47, .y = 11, .motion = 0, .direction = 3, .icon = 1, .step = 4},
    .back = SpotMove{.place = 19, .x = 6, .y = 7, .motion = 2, .direction = 1, .icon = 0, .step = 3},
    .poseMotion = 2,
    .restMotion = 0,
};
// clang-format on

constexpr int kTurnAt = 36000;

} // namespace

void RTChara012::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        return;
    }
    PlaceByStep(kLaterDays);
}

std::string RTChara012::SpriteFile() {
    return mState.place == 1 ? "cs069bt.txt" : "";
}

void RTChara012::Think() {
    // Only step 0 is handled, so once step 1 is set nothing more happens here that day.
    if (!IsIdle() || mState.step != 0) {
        return;
    }
    if (Frame() < kTurnAt) {
        // Re-asserted every 162 frames: the motion, then a 161-frame wait.
        SetMotion(3);
        Wait(161);
    } else {
        PoseNow(2, 3);
        StepNow(1);
    }
}

int RTChara012::TalkEvent() {
    switch (mState.step) {
    case 0:
    case 1:
        // Steps 0 and 1 share one ADV chain: 223 first, then 224 once 223 has been played.
        if (Param(45) == 2) {
            return 405;
        }
        if (Param(9) != 3) {
            return 222;
        }
        return AdvPlayed(223) ? 224 : 223;
    case 3:
        if (EveningParam()) {
            return 895;
        }
        return LateProgress() ? 791 : 1011;
    case 4:
        return 560;
    default:
        return -1;
    }
}

void RTChara012::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    if (message == 224) {
        // Step 2 covers the wait and the walk; 3 is the seated step that TalkEvent and
        // kMessages.back use.
        StepNow(2);
        Wait(argument);
        SetIcon(0);
        GoToPlace(19, 1);
        WalkTo(6, 7, 1);
        SetMotion(2);
        SetDirection(1);
        SetStep(3);
        ClearPhaseOf({468, 469, 470});
        RTChara304::StopBefore16(FindObject(304));
        RTChara405::HideBefore16(FindObject(405));
    }
}
