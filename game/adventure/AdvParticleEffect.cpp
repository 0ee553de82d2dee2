/*
 * Runs a sprite particle effect set up from script variables: the constructor reads the sheet,
 * scales, speeds, direction range, spawn edges and trail flag, then scatters the starting
 * particles. Each Update swings and moves every particle, drops those whose newest image has left
 * the widened screen bounds, and spawns new ones on the chosen edges until Command sets stopping.
 * Update returns true only once stopping and no particle is left.
 */
#include "game/adventure/AdvParticleEffect.h"

#include <cmath>

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteCache.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovRandom.h"

namespace {

constexpr float kRadians = 0.017453292f;
constexpr int kTrailAlphaStep = 51;

// A variable past the end of the list reads as 0.
std::int32_t Var(const std::vector<std::int32_t>& vars, std::size_t n) {
    return n < vars.size() ? vars[n] : 0;
}

} // namespace

AdvParticleEffect::AdvParticleEffect(const std::vector<std::int32_t>& vars, const std::vector<std::string>& strings) {
    const std::string sheet = strings.size() > 810 ? strings[810] : std::string();
    if (mSprite.Load(sheet.c_str(), true, true, false) != TovSprite::kOk)
        TovLog::Printf("ADV: particle sheet \"%s\" could not be loaded\n", sheet.c_str());
    if (mSprite.GetSpriteCache())
        mCells = mSprite.GetSpriteCache()->GetSurfaceCount();
    // The scales and the base speed are given per mille: 1000 reads as 1.0.
    mScaleX = static_cast<float>(Var(vars, 8200)) / 1000.0f;
    mScaleY = static_cast<float>(Var(vars, 8201)) / 1000.0f;
    mSpeed = static_cast<float>(Var(vars, 8202)) / 1000.0f;
    mSpeedRange = Var(vars, 8203);
    mDivisor = Var(vars, 8204);
    mMinDegrees = Var(vars, 8205);
    const std::int32_t maxDegrees = Var(vars, 8206);
    mMinDirection = static_cast<float>(mMinDegrees) * kRadians;
    mMaxDirection = static_cast<float>(maxDegrees) * kRadians;
    // A maximum below the minimum leaves no range to draw from.
    mRangeDegrees = maxDegrees > mMinDegrees ? maxDegrees - mMinDegrees : 0;
    // The swing step spreads the direction range over 90 frames: a range from 0 to 90 degrees
    // swings 1 degree per frame.
    mSwingStep = static_cast<float>(maxDegrees - mMinDegrees) / 90.0f * kRadians;
    mEdges = Var(vars, 8207);
    mTrail = Var(vars, 8209) != 0;
    const std::int32_t start = Var(vars, 8208);
    // At most 10000 starting particles are made, spread over the 640 x 480 screen.
    for (std::int32_t i = 0; i < start && i < 10000; ++i) {
        const auto x = static_cast<float>(RandomBelow(640));
        const auto y = static_cast<float>(RandomBelow(480));
        Spawn(x, y);
    }
}

void AdvParticleEffect::Spawn(float x, float y) {
    Particle p;
    p.direction = static_cast<float>(mMinDegrees + RandomBelow(mRangeDegrees)) * kRadians;
    p.speed = mSpeed + static_cast<float>(RandomBelow(mSpeedRange)) / 1000.0f;
    p.swing = (TovRandom::Next() & 1u) != 0 ? mSwingStep : -mSwingStep;
    State& s = p.ring[0];
    s.x = x;
    s.y = y;
    // The offset is signed: (0..99 - 200) / 1000 takes 0.101 to 0.2 off the base scale.
    s.scaleX = mScaleX + static_cast<float>(RandomBelow(100) - 200) / 1000.0f;
    s.scaleY = mScaleY + static_cast<float>(RandomBelow(100) - 200) / 1000.0f;
    // The cell ramp runs from 0 to the sheet's cell count over 60 frames.
    s.cell = {0, mCells, kCellFrames, 0};
    // The trail's other images start where the particle is, showing cell 0 until first written.
    for (int i = 1; i < kRing; ++i) {
        p.ring[i] = s;
        p.ring[i].cell = {0, 0, 0, 0};
    }
    mParticles.push_back(p);
}

void AdvParticleEffect::Step(State& state, const Particle& particle) const {
    state.x += particle.speed * std::cos(particle.direction);
    // Y is subtracted because screen y grows downward while a direction of pi/2 points up.
    state.y -= particle.speed * std::sin(particle.direction);
}

bool AdvParticleEffect::Update() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < mParticles.size(); ++i) {
        Particle& p = mParticles[i];
        p.direction += p.swing;
        State* newest = &p.ring[static_cast<std::size_t>(p.newest)];
        if (mTrail) {
            const State previous = *newest;
            p.newest = (p.newest + 1) % kRing;
            newest = &p.ring[static_cast<std::size_t>(p.newest)];
            // The newly current slot takes the previous slot's position and scale but keeps its
            // own cell ramp and cycle count.
            const LinearRamp ownCell = newest->cell;
            const int ownCycles = newest->cycles;
            *newest = previous;
            newest->cell = ownCell;
            newest->cycles = ownCycles;
        }
        Step(*newest, p);
        // A cell ramp with frames wraps to 0 once it reaches them and counts a cycle; with 60
        // frames it wraps on its 60th step.
        if (newest->cell.frames > 0 && ++newest->cell.elapsed >= newest->cell.frames) {
            newest->cell.elapsed = 0;
            ++newest->cycles;
        }
        // Leaving the direction range turns the swing back towards it.
        if (p.direction < mMinDirection)
            p.swing = mSwingStep;
        else if (p.direction > mMaxDirection)
            p.swing = -mSwingStep;
        // Only the newest image is tested. Kept particles are packed to the front in their old
        // order, and the rest are cut off.
        const bool gone = newest->x < kLeft || newest->x > kRight || newest->y < kTop || newest->y > kBottom;
        if (!gone)
            mParticles[kept++] = p;
    }
    mParticles.resize(kept);
    if (mStopping)
        return mParticles.empty();
    // A nonzero divisor spawns only on frames where RandomBelow gives 0; a divisor of 0 spawns on
    // every frame.
    if (mDivisor != 0 && RandomBelow(mDivisor) != 0)
        return false;
    // Edge bits: 1 is left, 2 top, 4 right, 8 bottom. A new particle starts on the bound itself,
    // which the strict removal test still keeps.
    if (mEdges & 1)
        Spawn(kLeft, static_cast<float>(RandomBelow(480)));
    if (mEdges & 2)
        Spawn(static_cast<float>(RandomBelow(640)), kTop);
    if (mEdges & 4)
        Spawn(kRight, static_cast<float>(RandomBelow(480)));
    if (mEdges & 8)
        Spawn(static_cast<float>(RandomBelow(640)), kBottom);
    return false;
}

void AdvParticleEffect::Draw() {
    for (const Particle& p : mParticles) {
        if (!mTrail) {
            const State& s = p.ring[static_cast<std::size_t>(p.newest)];
            if (TovSpriteSurfaceBase* cell = mSprite.GetSurface(s.Cell()))
                cell->DrawScaled(s.x, s.y, 0.0f, s.scaleX, s.scaleY);
            continue;
        }
        for (int k = 0; k < kRing; ++k) {
            // k runs from the newest slot round the ring, with alpha 51 / 255 times (k + 1): 0.2,
            // 0.4, 0.6 and 0.8.
            const State& s = p.ring[static_cast<std::size_t>((p.newest + k) % kRing)];
            if (TovSpriteSurfaceBase* cell = mSprite.GetSurface(s.Cell()))
                cell->DrawScaledRotatedAlpha(s.x, s.y, 0.0f, s.scaleX, s.scaleY, 0.0f, 0.0f, 0.0f,
                                             static_cast<float>(kTrailAlphaStep * (k + 1)) / 255.0f);
        }
    }
}
