#include "tools/dwrun/policies/BattingWindowPolicy.h"

#include <algorithm>
#include <cmath>

namespace {
// The hitting window the batter judges a swing in, and the middle of it (where the home runs are).
constexpr double kWindowFrom = 515.0;
constexpr double kWindowTo = 545.0;
constexpr double kAim = 529.5;
// A ball this far behind its course is a new one: a new pitch, or the ball jumped back.
constexpr double kLostBy = 40.0;
// Passes without a ball after a swing that show the pitch is over (the caption, the next wind-up).
constexpr int kPitchOver = 10;
// Sightings the course of a shaken ball is fitted to.
constexpr std::size_t kShakenFit = 8;
} // namespace

bool BattingWindowPolicy::Course(int pass, double& x, double& step) const {
    if (mSeen.size() < 2)
        return false;
    // A plain ball: its last two sightings. A shaken one: a straight line through the last several.
    const std::size_t n = mShaken ? std::min(mSeen.size(), kShakenFit) : 2;
    double st = 0, sx = 0, stt = 0, stx = 0;
    for (std::size_t i = mSeen.size() - n; i < mSeen.size(); ++i) {
        const double t = mSeen[i].pass - pass;
        st += t;
        sx += mSeen[i].x;
        stt += t * t;
        stx += t * mSeen[i].x;
    }
    const double d = static_cast<double>(n) * stt - st * st;
    if (d == 0)
        return false;
    step = (static_cast<double>(n) * stx - st * sx) / d;
    x = (sx - step * st) / static_cast<double>(n);
    return true;
}

void BattingWindowPolicy::Watch(int pass, const std::vector<PlayerSprite>& copies) {
    if (copies.empty()) {
        ++mUnseen;
        if (mSwung && mUnseen >= kPitchOver) {
            mSwung = false;
            mSeen.clear();
        }
        return;
    }
    mUnseen = 0;
    double sum = 0;
    for (const PlayerSprite& c : copies)
        sum += c.x;
    const double x = sum / static_cast<double>(copies.size());
    double expected = 0, step = 0;
    if (Course(pass, expected, step) && x < expected - kLostBy) {
        mSeen.clear();
        mShaken = false;
    }
    mShaken = mShaken || copies.size() > 1;
    mSeen.push_back({pass, x});
}

PolicyMouse BattingWindowPolicy::Play(int pass, SceneBase* scene) {
    PolicyMouse mouse;
    Watch(pass, SpritesNamed(See(scene), "ball"));
    if (mPressed) {
        mPressed = false;
        return mouse;
    }
    double x = 0, step = 0;
    if (mSwung || !Course(pass, x, step) || step <= 0.5)
        return mouse;
    // The press reaches the scene one pass on, after the ball has moved once more.
    const double judged = x + step;
    const bool nearestAim = judged >= kAim - step / 2 && judged <= kWindowTo;
    const bool lastChance = judged >= kWindowFrom && judged + step > kWindowTo;
    if (nearestAim || lastChance) {
        mouse.left = true;
        mPressed = true;
        mSwung = true;
    }
    return mouse;
}
