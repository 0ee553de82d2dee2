#pragma once
// Falling line streaks seen through a look-at camera of their own: the spawn rate ramps up over the
// ramp length, the command ramps it down over the same length, and the effect ends once the rate
// is back to 0 after the command. Drawn as one coloured line list. Main thread only.

#include <cstdint>
#include <vector>

#include "game/adventure/AdvEffect.h"
#include "platform/gfx/GfxTypes.h"

class AdvStreakEffect : public AdvEffect {
public:
    struct Streak {
        float x, y, z, halfLength, speed;
    };
    struct LineVertex {
        float x, y, z;
        std::uint32_t color;
    };

    explicit AdvStreakEffect(const std::vector<std::int32_t>& vars);

    bool Update() override;
    void Draw() override;
    void Command(const std::vector<std::int32_t>& vars, const std::vector<std::string>& strings) override;

    // The line list Draw submits: the upper then the lower end of each streak.
    std::vector<LineVertex> Lines() const;
    const std::vector<Streak>& GetStreaks() const { return mStreaks; }
    float GetRate() const { return mRate; }
    const platform::gfx::Matrix& GetView() const { return mView; }

private:
    void StartRamp(float target, std::int32_t frames);

    std::vector<Streak> mStreaks;
    std::int32_t mHalfLength, mHalfLengthRange, mSpeed, mSpeedRange, mMinX, mLowerY, mMinZ, mLimitX, mLimitZ;
    std::uint32_t mUpperAlpha, mLowerAlpha;
    float mFullRate;
    platform::gfx::Matrix mView;
    float mRate = 0.0f;
    float mRateStep = 0.0f;
    float mTargetRate = 0.0f;
    std::int32_t mRampLeft = 0;
    float mAccumulator = 0.0f;
    bool mEnding = false;
};
