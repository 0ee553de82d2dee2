#pragma once
// The pitcher on the left: winds up when a pitch starts and releases the ball at (100, 200) in the frame
// the wind-up animation ends. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class BattingBall;

class BattingPitcher : public TovGameObject {
public:
    static constexpr int kIdle = 0;
    static constexpr int kWindingUp = 1;
    static constexpr int kReleased = 2;
    static constexpr int kReleaseX = 100;
    static constexpr int kReleaseY = 200;

    int Init() override;
    void Move() override;
    void Draw() override;

    void StartPitch(BattingBall* newBall);
    bool IsReleased() const { return pitchState == kReleased; }
    void Reset();
    int GetPitchState() const { return pitchState; }

private:
    TovSprite sprite;
    BattingBall* ball = nullptr;
    int pitchState = kIdle;
};
