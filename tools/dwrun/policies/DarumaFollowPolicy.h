#pragma once
// "daruma-follow": holds the left button to follow the watcher two cells back, hides (a right click) when
// the warning sign comes up, stays hidden while the watcher warns or looks back, and walks on to the goal
// once the watcher has gone; near the top of the path it hides ahead of the watcher's last look back.
// It reads only what the screen shows: where the two figures and the goal are drawn, their poses (the hero
// standing aside when hidden, the watcher facing the hero when it looks back), the signs over their heads
// (the hero's on his way to hide, the watcher's warning), and the watcher gone from the path.

#include "tools/dwrun/policies/MinigamePolicy.h"

class DarumaFollowPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mRightDown = false;
};
