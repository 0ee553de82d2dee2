/*
 * Builds falling line streaks from int variables 8200-8219, read once in the constructor. Update
 * ramps a spawn rate, moves streaks down, drops those already below 0, and spawns whole streaks
 * from an accumulator of fractional rate. Draw turns the streaks into a line list under the
 * effect's own view matrix and puts the device view back afterwards. Command starts a ramp down to
 * 0, and Update reports the end once that ramp finishes.
 */
#include "game/adventure/AdvStreakEffect.h"

#include <algorithm>

#include "engine/graphics/TovGraphicsDevice.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/GfxMath.h"

namespace gfx = platform::gfx;

namespace {

// Missing slots read 0, so a short vector yields streaks built from zeros.
std::int32_t Var(const std::vector<std::int32_t>& vars, std::size_t n) {
    return n < vars.size() ? vars[n] : 0;
}

// The alpha is clamped into the top byte of opaque white. For example, 300 gives 0xFFFFFFFF and -5
// gives 0x00FFFFFF.
std::uint32_t WhiteWithAlpha(std::int32_t alpha) {
    return (static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0x00FFFFFFu;
}

} // namespace

// Slot 8208 is never read. 8210 is per mille, so 500 means 0.5 spawns per frame. 8219 sets the
// ramp length for both this ramp up and the later ramp down.
AdvStreakEffect::AdvStreakEffect(const std::vector<std::int32_t>& vars)
    : mHalfLength(Var(vars, 8200)), mHalfLengthRange(Var(vars, 8201)), mSpeed(Var(vars, 8202)),
      mSpeedRange(Var(vars, 8203)), mMinX(Var(vars, 8204)), mLowerY(Var(vars, 8205)), mMinZ(Var(vars, 8206)),
      mLimitX(Var(vars, 8207)), mLimitZ(Var(vars, 8209)), mUpperAlpha(WhiteWithAlpha(Var(vars, 8211))),
      mLowerAlpha(WhiteWithAlpha(Var(vars, 8212))), mFullRate(static_cast<float>(Var(vars, 8210)) / 1000.0f) {
    const gfx::Vec3 eye{static_cast<float>(Var(vars, 8213)), static_cast<float>(Var(vars, 8214)),
                        static_cast<float>(Var(vars, 8215))};
    const gfx::Vec3 at{static_cast<float>(Var(vars, 8216)), static_cast<float>(Var(vars, 8217)),
                       static_cast<float>(Var(vars, 8218))};
    mView = gfx::MatrixLookAtLH(eye, at, {0.0f, 1.0f, 0.0f});
    StartRamp(mFullRate, Var(vars, 8219));
}

void AdvStreakEffect::StartRamp(float target, std::int32_t frames) {
    mTargetRate = target;
    // A ramp of 0 frames has nothing to divide by: the rate jumps.
    if (frames <= 0) {
        mRate = target;
        mRateStep = 0.0f;
        mRampLeft = 0;
        return;
    }
    // The ramp starts from the current rate: from 0 to 0.5 over 10 frames, the step is 0.05.
    mRateStep = (target - mRate) / static_cast<float>(frames);
    mRampLeft = frames;
}

// The strings are ignored. The ramp down starts from wherever the rate is, even partway up; with
// 8219 at 0 or less the rate drops at once.
void AdvStreakEffect::Command(const std::vector<std::int32_t>& vars, const std::vector<std::string>&) {
    mEnding = true;
    StartRamp(0.0f, Var(vars, 8219));
}

bool AdvStreakEffect::Update() {
    if (mRampLeft != 0) {
        --mRampLeft;
        mRate += mRateStep;
        // The last step lands on the target exactly, so a ramp down really reaches 0.
        if (mRampLeft == 0)
            mRate = mTargetRate;
    }
    mAccumulator += mRate;
    std::size_t kept = 0;
    // Streaks are compacted in place, keeping their order. The test runs before the move, so a
    // streak that falls below 0 this frame is still drawn once more.
    for (Streak& s : mStreaks) {
        if (s.y < 0.0f)
            continue;
        s.y -= s.speed;
        mStreaks[kept++] = s;
    }
    mStreaks.resize(kept);
    // Only the whole part of the accumulator spawns, and the fraction carries over. At rate 0.3 it
    // reads 0.3, 0.6, 0.9 and 1.2, so one streak spawns on the fourth frame and 0.2 remains.
    const int n = static_cast<int>(mAccumulator);
    for (int i = 0; i < n; ++i) {
        Streak s;
        s.halfLength = static_cast<float>(mHalfLength + RandomBelow(mHalfLengthRange));
        s.x = static_cast<float>(mMinX + RandomBelow(mLimitX - mMinX));
        // y is the centre, so each new streak's lower end starts exactly at mLowerY.
        s.y = static_cast<float>(mLowerY) + s.halfLength;
        s.z = static_cast<float>(mMinZ + RandomBelow(mLimitZ - mMinZ));
        s.speed = static_cast<float>(mSpeed + RandomBelow(mSpeedRange));
        mStreaks.push_back(s);
    }
    mAccumulator -= static_cast<float>(n);
    // The end does not wait for live streaks; it needs the command, a finished ramp and a rate of
    // 0.
    return mEnding && mRampLeft == 0 && mRate <= 0.0f;
}

std::vector<AdvStreakEffect::LineVertex> AdvStreakEffect::Lines() const {
    std::vector<LineVertex> lines;
    lines.reserve(mStreaks.size() * 2);
    for (const Streak& s : mStreaks) {
        lines.push_back({s.x, s.y + s.halfLength, s.z, mUpperAlpha});
        lines.push_back({s.x, s.y - s.halfLength, s.z, mLowerAlpha});
    }
    return lines;
}

void AdvStreakEffect::Draw() {
    if (mStreaks.empty())
        return;
    TovGraphicsDevice& graphics = TovGraphicsDevice::Get();
    gfx::Device* device = graphics.GetDevice();
    if (device == nullptr)
        return;
    const std::vector<LineVertex> lines = Lines();
    // The device's view is saved here and restored after the draw, so later draws keep the
    // camera's view.
    const gfx::Matrix view = device->GetTransform(gfx::TransformState::View);
    device->SetTransform(gfx::TransformState::World, gfx::MatrixTranslation(-0.5f, -0.5f, 0.5f));
    device->SetTransform(gfx::TransformState::View, mView);
    device->SetVertexShader(gfx::fvf::XyzDiffuse);
    graphics.SetTexture(nullptr, 0);
    // The primitive count equals the number of streaks, since Lines gives two vertices per line.
    static_cast<void>(device->DrawPrimitiveUP(gfx::PrimitiveType::LineList, static_cast<std::uint32_t>(mStreaks.size()),
                                              lines.data(), sizeof(LineVertex)));
    device->SetTransform(gfx::TransformState::View, view);
}
