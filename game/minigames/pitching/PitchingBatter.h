#pragma once
// The batter in the lower left: after a countdown (37 frames from the scene) he swings at 6 and meets the
// ball at 0 - hitting it up and to the right, fouling it away in a random direction, or missing it so it
// flies on into the mitt. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class MinigameAudio;
class PitchedBall;

// What the swing does; runs the opposite way to the scene's pitch kinds.
enum SwingKind : int { kSwingHit = 0, kSwingFoul = 1, kSwingMiss = 2 };

class PitchingBatter : public TovGameObject {
public:
    static constexpr int kSwingAt = 6;
    static constexpr float kRadiansPerDegree = 0.017453292f;

    void Setup(PitchedBall* newBall, MinigameAudio* audio, int hit, int foul) {
        ball = newBall;
        sounds = audio;
        hitSound = hit;
        foulSound = foul;
    }

    int Init() override;
    void Move() override;
    void Draw() override;

    void Swing(int newKind, int frames);
    void Reset();

    bool HasContact() const { return contact; }
    bool IsActive() const { return active; }
    int GetCountdown() const { return countdown; }
    int GetAnimation() const { return sprite.GetAnimation(); }

private:
    void Contact();

    TovSprite sprite;
    PitchedBall* ball = nullptr;
    bool active = false;
    bool contact = false;
    int countdown = 0;
    int kind = kSwingMiss;
    int done = 0;
    MinigameAudio* sounds = nullptr;
    int hitSound = 22;
    int foulSound = 21;
};
