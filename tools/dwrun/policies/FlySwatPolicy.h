#pragma once
// "swat": in the fly game, clicks (every second pass) where a fly on the screen will be when the press is
// seen, two steps on at the speed it was watched to move (the pointer arrives in one pass, the press in the
// next). A fly it has just swung at is left alone for a while, so that a swatted fly falling away or one
// that dodged does not hold the swatter; the next fly is the one left alone longest.

#include "tools/dwrun/policies/MinigamePolicy.h"

#include <vector>

class FlySwatPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    // A fly as watched: where it was last seen, its last step, and when it was last swung at.
    struct Track {
        int x = 0;
        int y = 0;
        int vx = 0;
        int vy = 0;
        int sightings = 1;
        int swungAt = -1000;
    };

    // Matches this pass's flies to the ones seen the pass before.
    void Watch(const std::vector<PlayerSprite>& flies);

    std::vector<Track> mTracks;
    bool mPressed = false;
    int mAimX = 0;
    int mAimY = 0;
};
