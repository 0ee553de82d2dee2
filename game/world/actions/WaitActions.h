#pragma once
// Actions that hold the queue for a number of frames. A wait of N frames takes N + 1 updates: N that
// count down and the one that completes it.

#include "game/world/CharaAction.h"

class CharacterState;

// Sets a pose at its start, then waits.
class PoseWaitAction : public CharaAction {
public:
    PoseWaitAction(CharacterState& state, int frames, int motion, int direction)
        : mState(state), mCounter(frames), mMotion(motion), mDirection(direction) {}
    void Start() override;
    void Update() override;

private:
    CharacterState& mState;
    int mCounter;
    int mMotion;
    int mDirection;
};

class WaitAction : public CharaAction {
public:
    explicit WaitAction(int frames) : mCounter(frames) {}
    void Start() override {}
    void Update() override;

private:
    int mCounter;
};
