#pragma once
// "musi-catch": in the bug game, plans the longest run of falling good bugs the catcher can take one after
// the other and moves under the first of them (on the side of the next), along a path on which no bad bug
// lands in the net; with no bug to take it waits in the middle. It plans only with the bugs on the screen
// and the speeds it has watched them fall at (a bug seen once has none yet); bugs still behind the
// foreground or above the screen are unknown to it.

#include "tools/dwrun/policies/MinigamePolicy.h"

#include <vector>

class MusiCatchPolicy : public MinigamePolicy {
public:
    // A bug as watched: where it was last seen, its last step and the change of that step.
    struct Track {
        int kind = 0;
        int x = 0;
        int y = 0;
        int vx = 0;
        int vy = 0;
        int ay = 0;
        int sightings = 1;
    };

protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    // Matches this pass's bugs to the ones seen the pass before.
    void Watch(const std::vector<PlayerSprite>& bugs);

    std::vector<Track> mTracks;
};
