#pragma once
// "climb-dodge": moves the climb hero to the free lane of the next wave, one lane at a time, entering a lane
// only when nothing in it will touch him while he moves there. It decides from the objects on the screen
// and the speeds it has watched them fall at: an object still above the screen is unknown to it, and so is
// the lane a wave leaves free until both of the wave's objects have come into view.

#include "tools/dwrun/policies/MinigamePolicy.h"

#include <vector>

class ClimbDodgePolicy : public MinigamePolicy {
public:
    // A falling object as watched: its lane, where it was first and last seen, and when.
    struct Track {
        int x = 0;
        int y = 0;
        int firstY = 0;
        int firstPass = 0;
        int lastPass = 0;
        // Pixels a pass, from all the passes it was watched over; 0 when seen once only.
        float Speed() const { return lastPass > firstPass ? float(y - firstY) / float(lastPass - firstPass) : 0.0f; }
    };

protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    // Matches this pass's objects to the ones seen before.
    void Watch(const std::vector<PlayerSprite>& objects, int pass);
    // Waits out the lane change it asked for; false while the hero is on his way.
    bool MoveDone(int heroX, int pass);

    std::vector<Track> mTracks;
    // The fastest fall watched so far: the guess for an object seen once, as the falls only get faster.
    float mFastest = 0.0f;
    bool mPressed = false;
    // The lane change asked for: from, to (0: none) and the pass of the click.
    int mMoveFrom = 0;
    int mMoveTo = 0;
    int mMovePass = 0;
};
