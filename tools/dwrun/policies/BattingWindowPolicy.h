#pragma once
// "batting-window": watches the ball as drawn (the middle of the shaken ball's faint copies, the last seen
// course while it blinks out of sight) and swings when the ball it expects as the swing is judged stands
// nearest the middle of the hitting window; once it has swung it waits for the next pitch (the ball gone
// from the screen for a while). Between swings the button is released.

#include "tools/dwrun/policies/MinigamePolicy.h"

#include <vector>

class BattingWindowPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    struct Sighting {
        int pass;
        double x;
    };

    // The ball's x and its step per pass at `pass`, from the sightings; false without two of them.
    bool Course(int pass, double& x, double& step) const;
    void Watch(int pass, const std::vector<PlayerSprite>& copies);

    std::vector<Sighting> mSeen;
    // Several copies at once: the ball is shaken and each sighting is rough.
    bool mShaken = false;
    bool mPressed = false;
    bool mSwung = false;
    int mUnseen = 0;
};
