#pragma once
// Drops waves of two falling objects while it runs, ever faster: the speed ramps from the level's
// minimum to its maximum, and a wave falls every 350 / speed frames, leaving one lane free (the centre one
// every second wave). A task that only moves; its objects move and draw at their own priorities.
// Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/task/TovSingleTask.h"
#include "game/minigames/climb/FallingObject.h"
#include "game/shell/LinearTween.h"

#include <cstdint>
#include <vector>

class ClimbHero;
class MinigameAudio;

class ClimbSpawner : public TovSingleTask {
public:
    void SetChildPriorities(std::uint32_t move, std::uint32_t draw) {
        mChildMove = move;
        mChildDraw = draw;
    }
    void SetSound(MinigameAudio* audio, int soundId) {
        mAudio = audio;
        mSoundId = soundId;
    }
    // The speed ramp: from -> to over frames (0 frames: `to` at once).
    void StartSpeed(float from, float to, int frames) { mSpeed.Start(from, to, frames); }

    int Init() override { return 0; }
    void Execute() override;

    bool CheckHit(const ClimbHero& hero) const;
    void FreezeAll();

    float GetSpeed() const { return mSpeed.Value(); }
    int GetWave() const { return wave; }
    int GetFrameCount() const { return frameCount; }
    const std::vector<smart_ptr<FallingObject>>& GetObjects() const { return objects; }

    bool running = false;
    int wave = 0;
    int frameCount = 0;

private:
    void Spawn(int lane);

    std::vector<smart_ptr<FallingObject>> objects;
    std::uint32_t mChildMove = 0;
    std::uint32_t mChildDraw = 0;
    LinearTweenFloat mSpeed;
    MinigameAudio* mAudio = nullptr;
    int mSoundId = 20;
};
