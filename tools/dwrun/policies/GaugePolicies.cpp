#include "tools/dwrun/policies/GaugePolicies.h"

#include <algorithm>
#include <functional>

namespace {

// The pitcher's animation while he stands.
constexpr int kStanding = 0;
// No faster marker than this many pixels a step is thought of before its second sighting.
constexpr std::int64_t kFastestPace = 1000;

// A pitch waits to be started: the pitcher stands and no marker rises.
bool PitchWaits(const PlayerView& view, const std::vector<PlayerSprite>& marker) {
    for (const PlayerSprite& p : view.sprites)
        if (p.name == "pitcher")
            return p.id == kStanding && marker.empty();
    return false;
}

// a/b < c/d for positive denominators.
bool Below(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    return a * d < c * b;
}

// a / b rounded up, b positive.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? (a + b - 1) / b : -(-a / b);
}

} // namespace

PolicyMouse GaugeStartPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    const PlayerView view = See(scene);
    if (mPressed) {
        mPressed = false;
        return mouse;
    }
    if (PitchWaits(view, SpritesNamed(view, "marker")))
        mouse.left = mPressed = true;
    return mouse;
}

void GaugePerfectPolicy::Watch(int bottom, int row) {
    if (mWatched == 0)
        std::fill(std::begin(mPaces), std::end(mPaces), Pace{0, 1, kFastestPace, 1, true});
    for (int unseen = 0; unseen < kUnseenSteps; ++unseen) {
        Pace& pace = mPaces[unseen];
        const std::int64_t steps = unseen + mWatched;
        if (steps == 0) {
            pace.possible = pace.possible && row == bottom;
            continue;
        }
        // row <= bottom - pace * steps < row + 1
        const std::int64_t rise = bottom - row;
        if (Below(pace.lowNum, pace.lowDen, rise - 1, steps)) {
            pace.lowNum = rise - 1;
            pace.lowDen = steps;
        }
        if (Below(rise, steps, pace.highNum, pace.highDen)) {
            pace.highNum = rise;
            pace.highDen = steps;
        }
        pace.possible = pace.possible && Below(pace.lowNum, pace.lowDen, pace.highNum, pace.highDen);
    }
    ++mWatched;
}

bool GaugePerfectPolicy::NextRowReach(int bottom, int& row) const {
    // One sighting tells no pace.
    if (mWatched < 2)
        return false;
    bool any = false;
    for (int unseen = 0; unseen < kUnseenSteps; ++unseen) {
        const Pace& pace = mPaces[unseen];
        if (!pace.possible)
            continue;
        // At the fastest pace that fits: the row its height is cut down to.
        const std::int64_t steps = unseen + mWatched;
        const int reach = static_cast<int>(bottom - CeilDiv(pace.highNum * steps, pace.highDen));
        row = any ? std::min(row, reach) : reach;
        any = true;
    }
    return any;
}

PolicyMouse GaugePerfectPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    const PlayerView view = See(scene);
    const std::vector<PlayerSprite> marker = SpritesNamed(view, "marker");
    std::vector<int> targets;
    int bottom = 0;
    for (const PlayerSprite& cell : SpritesNamed(view, "gauge-cell")) {
        bottom = std::max(bottom, cell.y);
        if (cell.id == 0)
            targets.push_back(cell.y);
    }
    // The marker rises: the lowest target comes first.
    std::sort(targets.begin(), targets.end(), std::greater<>());
    if (marker.empty())
        mWatched = 0;
    else
        Watch(bottom, marker.front().y);
    if (mPressed) {
        mPressed = false;
        return mouse;
    }
    if (PitchWaits(view, marker)) {
        mouse.left = mPressed = true;
        return mouse;
    }
    const std::size_t press = SpritesNamed(view, "press-mark").size();
    int reach = 0;
    if (!marker.empty() && press < targets.size() && NextRowReach(bottom, reach) && reach <= targets[press])
        mouse.left = mPressed = true;
    return mouse;
}
