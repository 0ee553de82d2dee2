#pragma once
// "daruma-follow": holds the left button to follow the watcher two cells back, hides (a right click) when
// the warning sign comes up, stays hidden while the watcher warns or looks back, and walks on to the goal
// once the watcher has gone. Near the top of the path the watcher looks back once more without a warning
// and then goes: once the hero is near enough to the goal that a hiding place below him is still within
// reach of it, he hides and waits there for the watcher to go; otherwise he hides ahead of that last look.
// It reads only what the screen shows: where the two figures and the goal are drawn, their poses (the hero
// standing aside when hidden, the watcher facing the hero when it looks back), the signs over their heads
// (the hero's on his way to hide, the watcher's warning), and the watcher gone from the path; and it
// remembers how far the watcher was from the goal when the goal was last on the screen.

#include "tools/dwrun/policies/MinigamePolicy.h"

#include <optional>

class DarumaFollowPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    // Keeps the watcher's distance up the path to the goal: as seen while the goal is on the screen, else
    // reckoned on from the last sight at the watcher's pace.
    void WatchTheTop(const PlayerView& view, const PlayerSprite& watcher);

    bool mRightDown = false;
    std::optional<int> mWatcherToGoal;
    // Near enough the goal to wait hidden for the watcher to go.
    bool mWaitingForTheTop = false;
};
