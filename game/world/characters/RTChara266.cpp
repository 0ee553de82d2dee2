/*
 * A wanderer of place 9 whose step records its evening state: 0 wandering, 1 wandering after the
 * speed-up, 2 left. BeginDay puts it home through kHome for steps 0–2 and resets the step to 0.
 * The exception is step 2 while ADV 1072 is played and 1073 is not; then it stays away.
 */
#include "game/world/characters/RTChara266.h"

namespace {

// clang-format off
constexpr Placement kHome[] = {
    {.firstStep = 0, .lastStep = 2, .place = 9, .x = 13, .y = 6, .pose = Pose(0, 1), .speed = 24, .newStep = 0},
};
// clang-format on

constexpr int kLeaveAfter = 54000;
constexpr int kFastFrom = 63000;

} // namespace

void RTChara266::BeginDay(int /*dayIndex*/) {
    // At step 2 it stays away while ADV 1072 is played and 1073 is not.
    if (mState.step == 2 && AdvPlayed(1072) && !AdvPlayed(1073)) {
        return;
    }
    PlaceByStep(kHome);
}

void RTChara266::QueueRandomWalk() {
    // Each coordinate is 2 plus a draw bounded by 17.
    const int x = 2 + RandBelow(17);
    const int y = 2 + RandBelow(17);
    WalkTo(x, y, 1);
}

void RTChara266::Think() {
    if (!IsIdle()) {
        return;
    }
    if (mState.step == 0) {
        if (IsCompanion(32)) {
            // With type 32 along it leaves once past kLeaveAfter unless parameter 75 is set. Until
            // then this branch falls through to the random walk below.
            if (Frame() > kLeaveAfter && Param(75) == 0) {
                StepNow(2);
                GoToPlace(0, 1);
                return;
            }
        } else if (Frame() >= kFastFrom) {
            StepNow(1);
            SpeedNow(8);
            return;
        }
        QueueRandomWalk();
    } else if (mState.step == 1) {
        QueueRandomWalk();
    }
}

int RTChara266::TalkEvent() {
    if (AdvPlayed(270)) {
        return -1;
    }
    return mState.step == 1 ? 123 : 121;
}

void RTChara266::OnMessage(int message, int /*argument*/) {
    // ADV 270 clears the icon and brings the speed back to 24 from 8. From then on TalkEvent
    // returns -1.
    if (message == 270) {
        IconNow(0);
        SpeedNow(24);
    }
}
