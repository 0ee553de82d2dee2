#include "game/world/actions/PathWalkActions.h"

#include "engine/log/TovLog.h"
#include "game/world/RTChara.h"
#include "game/world/actions/TileWalk.h"
#include "game/world/CharacterState.h"
#include "game/world/GameState.h"
#include "game/world/Place.h"
#include "platform/os/MessageBox.h"

#include <cstdio>
#include <cstdlib>

namespace {

// "chara %d map %d (%d,%d)" followed by "there is an exit on a wall" in Shift-JIS.
constexpr const char* kExitOnWallFormat = "chara %d map %d (%d,%d)"
                                          "\x95\xc7"
                                          "\x82\xc9"
                                          "\x8f\x6f"
                                          "\x8c\xfb"
                                          "\x82\xaa"
                                          "\x82\xa0"
                                          "\x82\xe8"
                                          "\x82\xdc"
                                          "\x82\xb7";

} // namespace

// --- PathFollowAction --------------------------------------------------------------------------------

void PathFollowAction::WalkToward(TilePoint target) {
    Place* place = mChara.GetPlace();
    const TilePoint own = TileWalk::OwnTile(mChara.GetState());
    if (place == nullptr || !place->FindPath(own.x, own.y, target.x, target.y, mPath) || !mPath || mPath->empty()) {
        Finish();
        return;
    }
    if (!TileWalk::AimAt(mChara, mPath->back(), mMotion)) {
        Fail();
    }
}

void PathFollowAction::Update() {
    CharacterState& state = mChara.GetState();
    state.Step();
    if (!state.IsStepFinished()) {
        return;
    }
    if (mPath && !mPath->empty()) {
        mPath->pop_back(); // the tile just reached
    }
    if (!mPath || mPath->empty()) {
        // The motion stays: behaviours that want the character to stand queue SetMotion (0) after the walk.
        Finish();
        return;
    }
    // An object that blocks its tile may have stepped onto the path since the search.
    if (!TileWalk::AimAt(mChara, mPath->back(), mMotion)) {
        Fail();
    }
}

// --- WalkPathAction ----------------------------------------------------------------------------------

void WalkPathAction::Start() {
    const TilePoint own = TileWalk::OwnTile(mChara.GetState());
    if (mTarget == own || TileWalk::IsBlocked(mChara, mTarget)) {
        Finish(); // dropped without failure; the behaviour goes on from where the character stands
        return;
    }
    WalkToward(mTarget);
}

// --- ExitWalkAction ----------------------------------------------------------------------------------

void ExitWalkAction::ReportExitOnWall(int charaId, int place, int exitX, int exitY) {
    char text[128];
    std::snprintf(text, sizeof text, kExitOnWallFormat, charaId, place, exitX, exitY);
    TovLog::Printf("ExitWalkAction: %s", text);
    // The world's worker thread must never wait for a user; the log line above is the report there.
    if (!GameState::IsWorkerThread()) {
        (void)platform::os::ShowMessageBox(nullptr, text, "", platform::os::MessageBoxButtons::Ok);
    }
}

void ExitWalkAction::Start() {
    const CharacterState& state = mChara.GetState();
    if (state.place == 0) {
        Finish();
        return;
    }
    const Place* place = mChara.GetPlace();
    const TilePoint own = TileWalk::OwnTile(state);
    TilePoint exit{};
    if (place == nullptr || !place->FindNearestExit(own.x, own.y, exit.x, exit.y) || exit == own) {
        Finish();
        return;
    }
    if (TileWalk::IsBlocked(mChara, exit)) {
        ReportExitOnWall(state.id, state.place, exit.x, exit.y);
        Finish();
        return;
    }
    WalkToward(exit);
}

// --- ApproachAction ----------------------------------------------------------------------------------

int ApproachAction::Distance() const {
    const TilePoint own = TileWalk::OwnTile(mChara.GetState());
    const TilePoint target = TileWalk::OwnTile(mOther);
    return std::abs(own.x - target.x) + std::abs(own.y - target.y);
}

void ApproachAction::Start() {
    if (Distance() > 1) {
        Plan();
    } else {
        Finish();
    }
}

void ApproachAction::Update() {
    CharacterState& state = mChara.GetState();
    state.Step();
    if (!state.IsStepFinished()) {
        return;
    }
    if (Distance() > 1) {
        Plan();
    } else {
        Finish();
    }
}

void ApproachAction::Plan() {
    Place* place = mChara.GetPlace();
    if (place == nullptr) {
        Fail();
        return;
    }
    const TilePoint own = TileWalk::OwnTile(mChara.GetState());
    const TilePoint target = TileWalk::OwnTile(mOther);
    bool found = place->FindPath(own.x, own.y, target.x, target.y, mPath) && mPath && !mPath->empty();
    // The tiles next to the target, in this order. Tiles off the grid are never tried.
    const TilePoint around[] = {
        {target.x - 1, target.y}, {target.x + 1, target.y}, {target.x, target.y - 1}, {target.x, target.y + 1}};
    for (const TilePoint& tile : around) {
        if (found) {
            break;
        }
        if (tile.x < 0 || tile.y < 0 || tile.x >= place->GetWidth() || tile.y >= place->GetHeight()) {
            continue;
        }
        found = place->FindPath(own.x, own.y, tile.x, tile.y, mPath) && mPath && !mPath->empty();
    }
    if (!found) {
        Fail();
        return;
    }
    if (!TileWalk::AimAt(mChara, mPath->back(), mMotion)) {
        Fail();
    }
}
