#include "tools/dwrun/policies/DarumaFollowPolicy.h"

#include "game/minigames/common/QuarterField.h"
#include "game/minigames/daruma/DarumaCharacter.h"

#include <cstdlib>
#include <optional>

namespace {

using QuarterField::kMinusX;
using QuarterField::kMinusY;
using QuarterField::kPlusY;

// How far behind the watcher the hero follows, in map pixels along the path.
constexpr int kFollowDistance = 32;
// At the top of the path the watcher looks back without a warning: the hero hides before it gets this near
// the goal (going down to a hiding place and aside takes him some 30 frames; the watcher climbs a pixel a
// frame).
constexpr int kLastLookHide = 40;
// How near the goal the hero may be to wait hidden until the watcher has gone. The watcher's last look is
// from the path's end, a cell and a half past the goal, and he must then be no more than 20 cells (320
// pixels) behind it; the hiding place he goes down to may be up to five cells (80 pixels) below him. A few
// pixels spare for the reckoning of the watcher's climb while the goal is off the screen.
constexpr int kWaitReach = 320 - 24 - 80 - 16;
// The sign a figure shows: the hero running to hide, the watcher's warning.
constexpr int kRunningSign = 6;
constexpr int kWarningSign = 3;

// How far a is up the path from b, in map pixels: the quarter view draws a step up the path 2 pixels left and
// 1 up, and a step aside 2 right and 1 up.
int PathDistance(const PlayerSprite& a, const PlayerSprite& b) {
    return ((b.x - a.x) / 2 + (b.y - a.y)) / 2;
}

// The sign drawn over a figure's head, 0 for none.
int SignOver(const PlayerView& view, const PlayerSprite& figure) {
    for (const PlayerSprite& s : view.sprites)
        if (s.name == "sign" && s.x == figure.x + DarumaCharacter::kSignDx &&
            s.y == figure.y + DarumaCharacter::kSignDy)
            return s.id;
    return 0;
}

std::optional<PlayerSprite> Only(const std::vector<PlayerSprite>& sprites) {
    if (sprites.empty())
        return std::nullopt;
    return sprites.front();
}

} // namespace

void DarumaFollowPolicy::WatchTheTop(const PlayerView& view, const PlayerSprite& watcher) {
    if (const std::optional<PlayerSprite> goal = Only(SpritesNamed(view, "goal")))
        mWatcherToGoal = PathDistance(*goal, watcher);
    else if (mWatcherToGoal && watcher.id == kMinusY + DarumaCharacter::kWalkingPose)
        --*mWatcherToGoal;
}

PolicyMouse DarumaFollowPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    const PlayerView view = See(scene);
    const std::optional<PlayerSprite> hero = Only(SpritesNamed(view, "hero"));
    // Until the field is first drawn the figures stand at the screen's corner: nothing to go by yet.
    const bool shown = hero && (hero->x != 0 || hero->y != 0);
    if (mRightDown || !shown) {
        mRightDown = false;
        return mouse;
    }
    const std::optional<PlayerSprite> watcher = Only(SpritesNamed(view, "watcher"));
    if (!watcher) {
        // Gone from the path: on to the goal.
        mouse.left = true;
        return mouse;
    }
    WatchTheTop(view, *watcher);
    const int behind = PathDistance(*watcher, *hero);
    // Once waiting, he stays hidden however far the watcher climbs: coming out and hiding again would send
    // him down to the next hiding place, further from the goal.
    if (mWatcherToGoal && *mWatcherToGoal + behind <= kWaitReach)
        mWaitingForTheTop = true;
    const int watcherSign = SignOver(view, *watcher);
    const bool warning = watcherSign == kWarningSign;
    const bool lookingBack = watcher->id == kPlusY;
    const bool walking = watcher->id == kMinusY + DarumaCharacter::kWalkingPose && watcherSign == 0;
    const bool lastLookComing = walking && mWatcherToGoal && *mWatcherToGoal <= kLastLookHide;
    if (warning || lookingBack || lastLookComing || mWaitingForTheTop) {
        // Hidden: standing beside the path facing it; on his way there he shows the running sign.
        const bool hidden = hero->id == kMinusX;
        if (!hidden && SignOver(view, *hero) != kRunningSign) {
            mouse.right = true;
            mRightDown = true;
        }
        return mouse;
    }
    if (behind > kFollowDistance)
        mouse.left = true;
    return mouse;
}
