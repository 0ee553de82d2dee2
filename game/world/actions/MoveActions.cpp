/*
 * Three character actions: finishing the current tile step, walking along one axis until a tile
 * coordinate matches, and turning toward another character. Each calls Finish, in Start when
 * nothing is left to do, or in Update once a step completes.
 */
#include "game/world/actions/MoveActions.h"

#include "game/world/RTChara.h"
#include "game/world/actions/TileWalk.h"

void FinishStepAction::Start() {
    if (mState.IsStepFinished()) {
        Finish();
    }
}

void FinishStepAction::Update() {
    mState.Step();
    if (mState.IsStepFinished()) {
        Finish();
    }
}

int WalkStraightAction::OwnCoordinate() const {
    const TilePoint own = TileWalk::OwnTile(mChara.GetState());
    return mAxis == kAxisX ? own.x : own.y;
}

void WalkStraightAction::Start() {
    const int own = OwnCoordinate();
    if (own == mCoordinate) {
        Finish();
        return;
    }
    int direction = 0;
    if (mAxis == kAxisX) {
        // Own x 5 and target 8 give direction 2; own 9 gives 0. Equality never reaches here
        // because Start has already finished.
        direction = mCoordinate >= own ? 2 : 0;
    } else {
        direction = mCoordinate >= own ? 3 : 1;
    }
    CharacterState& state = mChara.GetState();
    state.SetPose(mMotion, direction);
    TileWalk::RestartStep(state);
}

void WalkStraightAction::Update() {
    CharacterState& state = mChara.GetState();
    state.Step();
    if (!state.IsStepFinished()) {
        return;
    }
    // Checked only when a step completes, so the walk always stops on a whole tile.
    if (OwnCoordinate() == mCoordinate) {
        Finish();
        return;
    }
    TileWalk::RestartStep(state);
}

void FaceCharaAction::Start() {
    CharacterState& state = mChara.GetState();
    const int direction = TileWalk::DirectionToward(TileWalk::OwnTile(state), TileWalk::OwnTile(mOther.GetState()));
    if (direction != state.direction) {
        state.direction = direction;
        state.dirty = true;
    }
    Finish();
}
