/*
 * Drives sixteen clouds from one sprite sheet, one sheet cell per cloud, along fixed straight
 * paths. The constructor builds an X and a Y tween for each path and starts both at the same
 * random frame. Update advances the pair together and rewinds both to frame 0 once either has
 * reached its end. Draw paints the cells in the draw order at the tweens' current values.
 */
#include "game/adventure/AdvCloudEffect.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"

namespace {

// clang-format off
constexpr std::array<AdvCloudEffect::Path, AdvCloudEffect::kClouds> kPaths{{
    {656, 170, 256, 570, 3200},  {399, -60, -1, 340, 4800},   {640, -30, 240, 370, 6400},
    {650, 230, 250, 630, 6400},  {423, -29, 23, 371, 6400},   {173, -20, -227, 380, 6400},
    {144, -101, -256, 299, 4800}, {500, -70, -100, 330, 6400}, {646, 113, -246, 513, 4800},
    {498, -59, -98, 341, 4800},  {73, -55, -327, 345, 4800},  {260, -74, -140, 326, 4800},
    {292, -230, -108, 277, 3200}, {644, -21, -244, 379, 3200}, {200, -80, 200, 320, 4800},
    {360, -90, -40, 310, 4800},
}};
constexpr std::array<int, AdvCloudEffect::kClouds> kDrawOrder{2, 3, 4, 5, 7, 1, 6, 8, 9, 10, 11, 14, 15, 12, 13, 0};
// clang-format on

TweenTrack PathRamp(float from, float to, int frames) {
    // A path of zero or fewer frames becomes a finished ramp that sits at its end point.
    return frames > 0 ? TweenTrack{from, to, frames, 0} : TweenTrack{to, to, 0, 0};
}

} // namespace

const std::array<AdvCloudEffect::Path, AdvCloudEffect::kClouds>& AdvCloudEffect::Paths() {
    return kPaths;
}

const std::array<int, AdvCloudEffect::kClouds>& AdvCloudEffect::DrawOrder() {
    return kDrawOrder;
}

AdvCloudEffect::AdvCloudEffect() {
    if (mSprite.Load(kSheet, true, true, false) != TovSprite::kOk)
        TovLog::Printf("ADV: cloud sheet \"%s\" could not be loaded\n", kSheet);
    for (std::size_t i = 0; i < kPaths.size(); ++i) {
        const Path& p = kPaths[i];
        mX[i] = PathRamp(p.fromX, p.toX, p.frames);
        mY[i] = PathRamp(p.fromY, p.toY, p.frames);
        // For a 3200-frame path the start falls in 0..3199. RandomBelow gives 0 for a zero-frame
        // path, and min keeps elapsed inside each track.
        const std::int32_t start = RandomBelow(p.frames);
        mX[i].elapsed = std::min(start, mX[i].frames);
        mY[i].elapsed = std::min(start, mY[i].frames);
    }
}

bool AdvCloudEffect::Update() {
    for (std::size_t i = 0; i < kPaths.size(); ++i) {
        // The end point is shown for one Update, and the next Update rewinds the cloud to its
        // start. A zero-frame path always lands in the else branch and so stays at its end point.
        if (mX[i].elapsed < mX[i].frames && mY[i].elapsed < mY[i].frames) {
            ++mX[i].elapsed;
            ++mY[i].elapsed;
        } else {
            mX[i].elapsed = 0;
            mY[i].elapsed = 0;
        }
    }
    // Only Command sets mStop, so the effect ends on the first Update after a command.
    return mStop;
}

void AdvCloudEffect::Draw() {
    // A null cell, for example from a sheet that did not load, is skipped.
    for (const int i : kDrawOrder)
        if (TovSpriteSurfaceBase* cell = mSprite.GetSurface(i))
            cell->Draw(GetX(i), GetY(i), 0.0f);
}
