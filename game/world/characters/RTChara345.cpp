/*
 * BeginDay places it at home and caches whether ADV 845 was played. While idle, Think queues the
 * trip to place 4 on the exact leave frame and the return on the exact return frame. Message 1076,
 * which talking at step 2 gives, queues the return early.
 */
#include "game/world/characters/RTChara345.h"

namespace {

constexpr int kHomePlace = 3;
constexpr int kHomeX = 1;
constexpr int kHomeY = 27;
constexpr int kLeaveFrame = 30000;
constexpr int kReturnFrame = 42000;

// clang-format off
constexpr Placement kFirstDay = {.place = kHomePlace, .x = kHomeX, .y = kHomeY, .pose = Pose(0, 0), .speed = 24,
                                 .newStep = 0};
constexpr Placement kByStep[] = {
    {.firstStep = 0, .lastStep = 2, .place = kHomePlace, .x = kHomeX, .y = kHomeY, .pose = Pose(0, 2), .speed = 24,
     .newStep = 0},
};
// clang-format on

} // namespace

void RTChara345::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kFirstDay);
    } else {
        PlaceByStep(kByStep);
    }
    mSawEvent845 = AdvPlayed(845) ? 1 : 0;
}

void RTChara345::QueueReturn() {
    SetStep(1);
    GoToPlace(kHomePlace, 1);
    WalkTo(kHomeX, kHomeY, 1);
    SetMotion(0);
    SetDirection(2);
    SetStep(0);
}

void RTChara345::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    // Step 1 brackets the trip inside the queue, so step 2 is reached only on arrival. Once ADV
    // 1076 is played, no further trips start.
    if (mState.step == 0 && !AdvPlayed(1076) && mSawEvent845 != 0 && frame == kLeaveFrame) {
        SetStep(1);
        GoToPlace(4, 1);
        WalkTo(16, 15, 1);
        SetMotion(0);
        SetDirection(0);
        SetStep(2);
    } else if (mState.step == 2 && frame == kReturnFrame) {
        QueueReturn();
    }
}

int RTChara345::TalkEvent() {
    return mState.step == 2 ? 1076 : -1;
}

void RTChara345::OnMessage(int message, int /*argument*/) {
    if (message == 1076) {
        QueueReturn();
    }
}
