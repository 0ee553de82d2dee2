/*
 * Follows the place-15 pair's leader. Each morning it looks up the type-423 object again. When
 * idle at step 0, it walks to that object's current tile, then waits 60 to 119 frames.
 */
#include "game/world/characters/RTChara424.h"

void RTChara424::BeginDay(int /*dayIndex*/) {
    mLeaderChara = FindObject(423);
    if (mState.step != 0) {
        return;
    }
    mState.place = 15;
    SpeedNow(24);
    PoseNow(0, 3);
    TileNow(12, 4);
    StepNow(0);
    IconNow(0);
}

void RTChara424::Think() {
    if (!IsIdle() || mState.step != 0 || mLeaderChara == nullptr) {
        return;
    }
    const CharacterState& leader = mLeaderChara->GetState();
    WalkTo(leader.TileX(), leader.TileY(), 1);
    SetMotion(0);
    Wait(60 + RandBelow(60));
}
