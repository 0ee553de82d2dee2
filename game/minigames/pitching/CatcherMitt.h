#pragma once
// The catcher's mitt in the lower left corner: while enabled it catches a moving ball whose position lies
// within 16 pixels of (57, 425), edges included. The scene disables it for fouls and hits.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class PitchedBall;

class CatcherMitt : public TovGameObject {
public:
    static constexpr int kX = 57;
    static constexpr int kY = 425;
    static constexpr int kReach = 16;

    void SetBall(PitchedBall* newBall) { ball = newBall; }

    int Init() override;
    void Move() override;
    void Draw() override;

    bool caught = false;
    bool enabled = true;

private:
    TovSprite sprite;
    PitchedBall* ball = nullptr;
};
