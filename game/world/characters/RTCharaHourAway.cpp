/*
 * Runs the hour-away pattern. BeginDay homes the object at step 2, always on day 0 and later only
 * from steps 0 to 2, so a trip still at step 3 is left alone. Think, when idle at step 2 and
 * LeavesNow agrees, queues the whole trip at once.
 */
#include "game/world/characters/RTCharaHourAway.h"

namespace {

constexpr int kHomePlace = 3;
constexpr int kAwayFrames = 18000;
constexpr int kAtHomeStep = 2;

} // namespace

void RTCharaHourAway::BeginDay(int dayIndex) {
    if (dayIndex != 0 && (mState.step < 0 || mState.step > 2)) {
        return;
    }
    PlaceNow(kHomePlace);
    PoseNow(0, 3);
    TileNow(mHomeX, mHomeY);
    StepNow(kAtHomeStep);
}

void RTCharaHourAway::Think() {
    if (!IsIdle() || mState.step != kAtHomeStep || !LeavesNow()) {
        return;
    }
    // Step 3 during the trip keeps BeginDay from pulling the object home mid-trip.
    SetStep(3);
    GoToPlace(0, 1);
    Wait(kAwayFrames);
    GoToPlace(kHomePlace, 1);
    WalkTo(mHomeX, mHomeY, 1);
    SetStep(kAtHomeStep);
    SetMotion(0);
    SetDirection(3);
}

void RTCharaHourAway::OnMessage(int message, int /*argument*/) {
    if (message == 844) {
        StepNow(1);
    } else if (message == 845) {
        StepNow(kAtHomeStep);
    }
}
