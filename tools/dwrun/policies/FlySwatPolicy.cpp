#include "tools/dwrun/policies/FlySwatPolicy.h"

#include <cstdlib>

namespace {
// How far a fly may be from where it was going and still be taken for the same one.
constexpr int kFlyMatchReach = 40;
// Passes a fly swung at is left alone: time for a struck one to fall off the screen.
constexpr int kRestPasses = 16;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
} // namespace

void FlySwatPolicy::Watch(const std::vector<PlayerSprite>& flies) {
    std::vector<Track> seen;
    std::vector<bool> taken(mTracks.size(), false);
    for (const PlayerSprite& f : flies) {
        Track now;
        now.x = f.x;
        now.y = f.y;
        const int match = TakeNearestTrack(
            mTracks, taken, now.x, now.y, kFlyMatchReach,
            [](const Track& was) {
                return std::pair{was.x + was.vx, was.y + was.vy};
            },
            [](const Track&) { return true; });
        if (match >= 0) {
            const Track& was = mTracks[std::size_t(match)];
            now.vx = now.x - was.x;
            now.vy = now.y - was.y;
            now.sightings = was.sightings + 1;
            now.swungAt = was.swungAt;
        }
        seen.push_back(now);
    }
    mTracks = std::move(seen);
}

PolicyMouse FlySwatPolicy::Play(int pass, SceneBase* scene) {
    PolicyMouse mouse;
    Watch(SpritesNamed(See(scene), "fly"));
    if (mPressed) {
        // The release stays where the press was: the press is seen a pass after the pointer arrived.
        mouse.x = mAimX;
        mouse.y = mAimY;
        mPressed = false;
        return mouse;
    }
    Track* target = nullptr;
    for (Track& t : mTracks) {
        if (t.sightings < 2 || pass - t.swungAt < kRestPasses)
            continue;
        const int x = t.x + 2 * t.vx;
        const int y = t.y + 2 * t.vy;
        if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight)
            continue;
        if (target == nullptr || t.swungAt < target->swungAt)
            target = &t;
    }
    if (target == nullptr)
        return mouse;
    target->swungAt = pass;
    mouse.x = mAimX = target->x + 2 * target->vx;
    mouse.y = mAimY = target->y + 2 * target->vy;
    mouse.left = mPressed = true;
    return mouse;
}
