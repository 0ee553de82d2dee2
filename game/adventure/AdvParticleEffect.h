#pragma once
// Sprite particles that drift across the screen on swinging paths from the chosen screen edges,
// optionally trailing four images each. The command stops spawning; the effect ends when the last
// particle has left the screen. Main thread only.

#include <array>
#include <vector>

#include "engine/sprite/TovSprite.h"
#include "game/adventure/AdvEffect.h"
#include "game/shell/LinearRamp.h"

class AdvParticleEffect : public AdvEffect {
public:
    static constexpr int kRing = 4;
    static constexpr float kLeft = -50.0f;
    static constexpr float kTop = -50.0f;
    static constexpr float kRight = 690.0f;
    static constexpr float kBottom = 530.0f;
    static constexpr int kCellFrames = 60;

    struct State {
        float x = 0.0f;
        float y = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        LinearRamp cell;
        int cycles = 0;
        // The cell shown: the ramp's to value when it has no frames.
        int Cell() const { return cell.frames == 0 ? cell.to : cell.GetValue(); }
    };
    struct Particle {
        std::array<State, kRing> ring;
        int newest = 0;
        float direction = 0.0f; // radians, 0 right, pi/2 up
        float speed = 0.0f;     // pixels per frame
        float swing = 0.0f;     // radians per frame
    };

    AdvParticleEffect(const std::vector<std::int32_t>& vars, const std::vector<std::string>& strings);

    bool Update() override;
    void Draw() override;
    void Command(const std::vector<std::int32_t>&, const std::vector<std::string>&) override { mStopping = true; }

    const std::vector<Particle>& GetParticles() const { return mParticles; }
    bool IsStopping() const { return mStopping; }
    float GetSwingStep() const { return mSwingStep; }

private:
    void Spawn(float x, float y);
    void Step(State& state, const Particle& particle) const;

    TovSprite mSprite;
    std::vector<Particle> mParticles;
    bool mStopping = false;
    float mScaleX = 0.0f;
    float mScaleY = 0.0f;
    float mSpeed = 0.0f;
    std::int32_t mSpeedRange = 0;
    std::int32_t mDivisor = 0;
    float mMinDirection = 0.0f;
    float mMaxDirection = 0.0f;
    std::int32_t mMinDegrees = 0;
    std::int32_t mRangeDegrees = 0;
    float mSwingStep = 0.0f;
    std::int32_t mEdges = 0;
    bool mTrail = false;
    int mCells = 0;
};
