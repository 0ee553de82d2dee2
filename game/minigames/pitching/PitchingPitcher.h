#pragma once
// The pitcher: winds up while the gauge runs, throws when told, and releases the ball towards the mitt at
// the end of the throw animation; after a hit he shows his reaction once a delay has passed.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class MinigameAudio;
class PitchedBall;

class PitchingPitcher : public TovGameObject {
public:
    static constexpr int kReactionCell = 17;
    // Where he is drawn.
    static constexpr int kX = 411;
    static constexpr int kY = 227;

    void Setup(PitchedBall* newBall, MinigameAudio* audio, int sound) {
        ball = newBall;
        sounds = audio;
        throwSound = sound;
    }

    int Init() override;
    void Move() override;
    void Draw() override;

    void WindUp();
    void Throw(int frames);
    void React(int delay);
    void Reset();

    bool IsThrowPending() const { return throwPending; }
    bool IsReacting() const { return reacting; }
    int GetReactDelay() const { return reactDelay; }
    int GetAnimation() const { return sprite.GetAnimation(); }
    // The animation he was last set to play (0 standing, 1 winding up, 2 throwing), also when his sheet lacks it.
    int GetPose() const { return pose; }

private:
    void Pose(int animation);

    TovSprite sprite;
    TovSprite marks;
    PitchedBall* ball = nullptr;
    bool throwPending = false;
    int throwFrames = 0;
    bool reacting = false;
    int reactDelay = 0;
    MinigameAudio* sounds = nullptr;
    int throwSound = 19;
    int pose = 0;
};
