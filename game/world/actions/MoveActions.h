#pragma once
// Movement actions that need no path search: ending the tile step in progress, walking straight along
// one axis, and turning toward another character.

#include "game/world/CharaAction.h"

class CharacterState;
class RTChara;

// Steps until the current tile step is finished; done at once when it already is.
class FinishStepAction : public CharaAction {
public:
    explicit FinishStepAction(CharacterState& state) : mState(state) {}
    void Start() override;
    void Update() override;

private:
    CharacterState& mState;
};

// Walks tile by tile along one axis until the tile coordinate on that axis is reached. No path search
// and no blocking test. Starting on the coordinate ends at once (it would otherwise walk away for ever).
class WalkStraightAction : public CharaAction {
public:
    enum Axis : int { kAxisX = 0, kAxisY = 1 };

    WalkStraightAction(RTChara& chara, int coordinate, int motion, Axis axis)
        : mChara(chara), mCoordinate(coordinate), mMotion(motion), mAxis(axis) {}
    void Start() override;
    void Update() override;
    int GetCoordinate() const { return mCoordinate; }
    Axis GetAxis() const { return mAxis; }

private:
    int OwnCoordinate() const;

    RTChara& mChara;
    int mCoordinate;
    int mMotion;
    Axis mAxis;
};

// Turns toward the other character's tile (direction 4 when both share a tile); done at once.
class FaceCharaAction : public CharaAction {
public:
    FaceCharaAction(RTChara& chara, const RTChara& other) : mChara(chara), mOther(other) {}
    void Start() override;
    void Update() override {}

private:
    RTChara& mChara;
    const RTChara& mOther;
};
