/*
 * Classmate 11 starts day 0 at its home spot in place 3 and later days by step. Think sends it out
 * once to place 0. Message 287 seats it in place 11 beside the object of type 464, whose tile is
 * read when the message arrives.
 */
#include "game/world/characters/RTChara011.h"

#include "engine/log/TovLog.h"

namespace {

// clang-format off
constexpr Placement kHome = {.firstStep = 0, .lastStep = 0, .place = 3, .x = 17, .y = 10, .pose = Pose(0, 3),
                             .speed = 24, .icon = 1, .newStep = 0};
constexpr Placement kLaterDays[] = {
    kHome,
    {.firstStep = 1, .lastStep = 2, .place = 11, .x = 11, .y = 46, .pose = EveningPose(3, 2, 1), .speed = 24, .icon = 0, .newStep = 2},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 3, .x = 17, .y = 10, .motion = 0, .direction = 3, .icon = 1, .step = 4},
    .back = SpotMove{.place = 11, .x = 11, .y = 46, .motion = 2, .direction = 1, .icon = 0, .step = 2},
    .poseMotion = 2,
    .restMotion = 3,
};
// clang-format on

constexpr int kLeaveAt = 9000;
constexpr int kMarker = 464;

} // namespace

void RTChara011::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        return;
    }
    PlaceByStep(kLaterDays);
}

void RTChara011::Think() {
    // Fires only on the exact frame and only from step 0, which it leaves unchanged; parameter 45
    // at 2 both keeps it here and makes step 0 offer no ADV.
    if (IsIdle() && mState.step == 0 && Frame() == kLeaveAt && Param(45) != 2) {
        GoToPlace(0, 1);
    }
}

int RTChara011::TalkEvent() {
    switch (mState.step) {
    case 0:
        return Param(45) == 2 ? -1 : 220;
    case 2:
        if (EveningParam()) {
            return 894;
        }
        return Param(68) == 1 ? 1040 : 1010;
    case 4:
        return 559;
    default:
        return -1;
    }
}

void RTChara011::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    if (message == 285) {
        MoveToPlace(0);
        StepNow(3);
    } else if (message == 287) {
        ClearActions();
        StepNow(1);
        SpeedNow(24);
        IconNow(0);
        // Step, speed and icon are set before the marker check, so they stay even when the marker
        // is missing.
        Wait(argument);
        const RTChara* marker = FindObject(kMarker);
        if (marker == nullptr) {
            // Without the marker there is no seat to walk to; it waits where it is.
            TovLog::Printf("chara %d: no object %d to sit by", GetId(), kMarker);
            return;
        }
        // Example: a marker at (10,45) gives a walk to (9,46), then straight to x 10, ending at
        // (10,46).
        const int x = marker->GetState().TileX();
        const int y = marker->GetState().TileY();
        GoToPlace(11, 1);
        WalkTo(x - 1, y + 1, 1);
        WalkStraight(x, 1, true);
        SetMotion(2);
        SetDirection(1);
        SetStep(2);
    }
}
