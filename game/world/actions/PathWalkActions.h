#pragma once
// The walks that follow a path from the place's path finder, one tile step at a time: to a tile, to the
// nearest exit of the place, and up to another character (re-planned after every tile). A tile that has
// become blocked since the search makes the walk fail.

#include "engine/core/smart_ptr.h"
#include "game/world/CharaAction.h"
#include "game/world/path/PathFinder.h"

class CharacterState;
class RTChara;

// Walks along a path of tiles, goal first (the last point is the next tile to enter). Derived walks
// choose their target in Start; the steps along the path are the same for all.
class PathFollowAction : public CharaAction {
public:
    void Update() override;

protected:
    PathFollowAction(RTChara& chara, int motion) : mChara(chara), mMotion(motion) {}
    // Searches a path from the own tile to the target; done without one, else aims at its first step.
    void WalkToward(TilePoint target);

    RTChara& mChara;
    int mMotion;
    smart_ptr<TilePath> mPath;
};

// Walks to a tile. A target that is blocked, unreachable or the own tile ends the walk at once.
class WalkPathAction : public PathFollowAction {
public:
    WalkPathAction(RTChara& chara, int tileX, int tileY, int motion)
        : PathFollowAction(chara, motion), mTarget{tileX, tileY} {}
    void Start() override;
    const TilePoint& GetTarget() const { return mTarget; }

private:
    TilePoint mTarget;
};

// Walks to the place's exit point nearest to the own tile. An exit point on a wall cell is reported and
// the walk dropped; the transfer queued behind it still runs.
class ExitWalkAction : public PathFollowAction {
public:
    ExitWalkAction(RTChara& chara, int motion) : PathFollowAction(chara, motion) {}
    void Start() override;

    // The report of an exit point on a wall cell (Shift-JIS): logged always; shown as a message box
    // only on the main thread, never on the world's worker thread, which must not wait for a user.
    static void ReportExitOnWall(int charaId, int place, int exitX, int exitY);
};

// Walks up next to another character, planning again after every tile so that it follows the other as
// it moves. Fails when no tile next to the other can be reached.
class ApproachAction : public CharaAction {
public:
    ApproachAction(RTChara& chara, const CharacterState& other, int motion)
        : mChara(chara), mOther(other), mMotion(motion) {}
    void Start() override;
    void Update() override;

private:
    int Distance() const;
    void Plan();

    RTChara& mChara;
    const CharacterState& mOther; // read afresh at every tile
    int mMotion;
    smart_ptr<TilePath> mPath;
};
