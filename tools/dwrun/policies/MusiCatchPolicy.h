#pragma once
// "musi-catch": in the bug game, plans the longest run of coming good bugs the catcher can take one after
// the other and moves under the first of them (on the side of the next), along a path on which no bad bug
// lands in the net; with no bug to take it waits in the middle. It plans only with what it has seen: the
// bugs falling on the screen at the speeds it watched them fall (a bug seen once has none yet), and the good
// bugs it watched rise from behind the foreground, which fall back at the x they rose at once above the
// screen (when, the speed it last watched a bug of their kind fall tells roughly). A bug still behind the
// foreground is unknown to it.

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
        // Going up: it turns to fall at `fall` pixels a pass once above the screen's turning line (0: how fast
        // is not known yet).
        bool rising = false;
        int fall = 0;
    };

protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    // Matches this pass's falling bugs to the ones seen the pass before, or to a risen one come back down.
    void Watch(const std::vector<PlayerSprite>& bugs);
    // Matches this pass's rising bugs to the ones seen the pass before; one gone above the screen is kept in
    // mind where it will be.
    void WatchRising(const std::vector<PlayerSprite>& bugs);

    std::vector<Track> mTracks;
    std::vector<Track> mRising;
    // Risen above the screen, one pass on each pass.
    std::vector<Track> mRisen;
    // The last fall speed watched of each kind (0: none yet).
    int mFall[2] = {0, 0};
};
