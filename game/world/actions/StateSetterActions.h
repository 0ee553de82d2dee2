#pragma once
// The instant setters: each changes one field of a character's state when it starts and is done at
// once, so a run of them completes within one frame of the queue.

#include "game/world/CharaAction.h"
#include "game/world/CharacterState.h"

class SetSpeedAction : public InstantAction {
public:
    SetSpeedAction(CharacterState& state, int frames) : mState(state), mFrames(frames) {}

protected:
    void Apply() override { mState.SetSpeed(mFrames); }

private:
    CharacterState& mState;
    int mFrames;
};

// Marks the sprite dirty also when the motion does not change.
class SetMotionAction : public InstantAction {
public:
    SetMotionAction(CharacterState& state, int motion) : mState(state), mMotion(motion) {}

protected:
    void Apply() override;

private:
    CharacterState& mState;
    int mMotion;
};

class SetIconAction : public InstantAction {
public:
    SetIconAction(CharacterState& state, int icon) : mState(state), mIcon(icon) {}

protected:
    void Apply() override { mState.icon = mIcon; }

private:
    CharacterState& mState;
    int mIcon;
};

// Marks the sprite dirty also when the direction does not change.
class SetDirectionAction : public InstantAction {
public:
    SetDirectionAction(CharacterState& state, int direction) : mState(state), mDirection(direction) {}

protected:
    void Apply() override;

private:
    CharacterState& mState;
    int mDirection;
};

class SetStepAction : public InstantAction {
public:
    SetStepAction(CharacterState& state, int step) : mState(state), mStep(step) {}

protected:
    void Apply() override { mState.step = mStep; }

private:
    CharacterState& mState;
    int mStep;
};

// Puts the character on the tile's centre with its step counted finished.
class SetTileAction : public InstantAction {
public:
    SetTileAction(CharacterState& state, int tileX, int tileY) : mState(state), mTileX(tileX), mTileY(tileY) {}

protected:
    void Apply() override { mState.SetTile(mTileX, mTileY); }

private:
    CharacterState& mState;
    int mTileX;
    int mTileY;
};

class SetActiveAction : public InstantAction {
public:
    SetActiveAction(CharacterState& state, bool active) : mState(state), mActive(active) {}

protected:
    void Apply() override { mState.active = mActive ? 1 : 0; }

private:
    CharacterState& mState;
    bool mActive;
};

class SetHitRectAction : public InstantAction {
public:
    SetHitRectAction(CharacterState& state, CharacterState::Rect rect) : mState(state), mRect(rect) {}

protected:
    void Apply() override { mState.hitRect = mRect; }

private:
    CharacterState& mState;
    CharacterState::Rect mRect;
};

class ResetHitRectAction : public InstantAction {
public:
    explicit ResetHitRectAction(CharacterState& state) : mState(state) {}

protected:
    void Apply() override { mState.ResetHitRect(); }

private:
    CharacterState& mState;
};

class SetIconOffsetAction : public InstantAction {
public:
    SetIconOffsetAction(CharacterState& state, int x, int y) : mState(state), mX(x), mY(y) {}

protected:
    void Apply() override;

private:
    CharacterState& mState;
    int mX;
    int mY;
};

class ResetIconOffsetAction : public InstantAction {
public:
    explicit ResetIconOffsetAction(CharacterState& state) : mState(state) {}

protected:
    void Apply() override { mState.ResetIconOffset(); }

private:
    CharacterState& mState;
};
