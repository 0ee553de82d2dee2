#pragma once
// The batter on the right and the swing judge: where the ball is when the player swings decides the hit.
// Only inside the window x 515-545 is the ball touched (and a random angle spread drawn); the home-run
// window 527-532 lies between the double and the triple windows. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class BattingBall;

// What a hit is worth: the number of bases the batter runs.
enum BattingHit : int { kMiss = 0, kSingle = 1, kDouble = 2, kTriple = 3, kHomeRun = 4 };

struct SwingJudgement {
    int hit = kMiss;
    int angleDegrees = 0; // 0 for a miss
    float speed = 0.0f;   // 0 for a miss
};

// Judges a swing at the ball's truncated x; draws one random value only inside the window.
SwingJudgement JudgeSwing(int ballX);

class BattingBatter : public TovGameObject {
public:
    static constexpr int kPlateX = 545;
    static constexpr float kRadiansPerDegree = 0.017453292f;

    int Init() override;
    void Move() override;
    void Draw() override;

    void Ready();
    // Judges the swing, sends a hit ball flying, and swings in every case.
    int Swing(BattingBall& ball);
    void Reset();
    int GetAnimation() const { return sprite.GetAnimation(); }

private:
    TovSprite sprite;
};
