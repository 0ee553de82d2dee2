#pragma once
// The word that tells a pitch's result once its flight has ended: a strike shakes the whole screen (the
// camera) and its word, narrowing from 60 pixels to none over 20 frames; a foul slides its word across; a
// hit spins its word up to twice its size. The word then holds 30 more frames (the display ends on the 32nd
// Move after the animation), and a strike gives the fixed screen view back as it ends.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/shell/LinearTween.h"

// What a pitch came to.
enum PitchKind : int { kPitchStrike = 0, kPitchFoul = 1, kPitchHit = 2 };

// Which kind a score makes under the lines in force (a score on a line counts for it).
PitchKind ClassifyPitch(int score, int strikeLine, int foulLine);

class PitchResultDisplay : public TovGameObject {
public:
    static constexpr int kHoldFrames = 30;

    int Init() override;
    void Move() override;
    void Draw() override;

    void Show(int newKind);

    bool active = false;

    int GetKind() const { return kind; }
    int GetHold() const { return hold; }
    int GetShake() const { return shake.Value(); }
    // The offset the camera was last pointed with (a strike).
    int GetCameraOffset() const { return cameraOffset; }

private:
    void CountDownHold();
    static int ShakeOffset(int amplitude);

    TovSprite sprite;
    int kind = kPitchStrike;
    int hold = 0;
    LinearTweenInt slide;
    LinearTweenInt shake;
    LinearTweenFloat spinScale;
    LinearTweenFloat spinAngle;
    int cameraOffset = 0;
};
