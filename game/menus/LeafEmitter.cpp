/*
 * Keeps a list of drifting leaves: Start loads the sheet and stores the spawn rectangle and the
 * random ranges, Update moves each leaf, drops those far off screen and spawns at most one leaf
 * per call, and Draw paints each leaf's current cell scaled.
 */
#include "game/menus/LeafEmitter.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovRandom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegree = 3.14159265f / 180.0f;
constexpr int kCellFrames = 60;
constexpr int kCells = 8;

} // namespace

int LeafEmitter::RandomIn(Range r) {
    // max is exclusive: {270, 300} gives 270 to 299.
    if (r.max <= r.min)
        return r.min;
    return r.min + static_cast<int>(TovRandom::Next() % static_cast<std::uint32_t>(r.max - r.min));
}

void LeafEmitter::Start(const TovRect& area, Range scale, Range speed, Range direction, Range spin, Range delay) {
    if (mSprite.Load("leaf03.spr") != TovSprite::kOk)
        TovLog::Printf("LeafEmitter: leaf03.spr did not load");
    mArea = area;
    mScale = scale;
    mSpeed = speed;
    mDirection = direction;
    mSpin = spin;
    mDelay = delay;
    mCountdown = 0;
}

void LeafEmitter::Spawn() {
    Leaf leaf{};
    leaf.x = float(RandomIn({mArea.left, mArea.right}));
    leaf.y = float(RandomIn({mArea.top, mArea.bottom}));
    leaf.scale = float(RandomIn(mScale)) * 0.001f;
    leaf.speed = float(RandomIn(mSpeed)) * 0.001f;
    leaf.direction = float(RandomIn(mDirection)) * kDegree;
    leaf.spin = float(RandomIn(mSpin)) * kDegree;
    mLeaves.push_back(leaf);
}

void LeafEmitter::Update() {
    const float lowest = float(mDirection.min) * kDegree;
    const float highest = float(mDirection.max) * kDegree;
    for (Leaf& leaf : mLeaves) {
        if (++leaf.cellElapsed >= kCellFrames) {
            leaf.cellElapsed = 0;
            ++leaf.cycles;
        }
        leaf.direction += leaf.spin;
        leaf.x += leaf.speed * std::cos(leaf.direction);
        // Screen y grows downward, so y subtracts the sine: at 270 degrees and speed 2 a leaf
        // moves straight down 2 pixels.
        leaf.y -= leaf.speed * std::sin(leaf.direction);
        // Leaving the direction range flips the spin so the leaf sways back; the flip comes after
        // the move, so one step may pass the bound.
        if (leaf.direction < lowest || leaf.direction > highest)
            leaf.spin = -leaf.spin;
    }
    std::erase_if(mLeaves, [](const Leaf& leaf) {
        const int x = static_cast<int>(leaf.x);
        const int y = static_cast<int>(leaf.y);
        return x < -100 || x > 740 || y < -100 || y > 580;
    });
    // A countdown of N spawns on the N + 1th call, so a delay range {50, 100} gives gaps of 51 to
    // 100 frames.
    if (mCountdown > 0) {
        --mCountdown;
        return;
    }
    Spawn();
    mCountdown = RandomIn(mDelay);
}

// cellElapsed 0-7 draws cell 0 and 53-59 draws cell 7.
void LeafEmitter::Draw() {
    for (const Leaf& leaf : mLeaves)
        if (TovSpriteSurfaceBase* surface = mSprite.GetSurface(kCells * leaf.cellElapsed / kCellFrames))
            surface->DrawScaled(leaf.x, leaf.y, 0, leaf.scale, leaf.scale);
}
