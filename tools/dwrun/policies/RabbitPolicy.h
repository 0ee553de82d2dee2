#pragma once
// "rabbit": watches the rabbit jump between the holes and, on the player's turn, clicks the cover over the
// hole it was last seen in (hover, press, release on the cover). "rabbit-decoy": clicks the cover over the
// last seen place of a decoy instead, so every turn is a miss.

#include "tools/dwrun/policies/MinigamePolicy.h"

class RabbitPolicy : public MinigamePolicy {
public:
    explicit RabbitPolicy(bool decoy) : mDecoy(decoy) {}

protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mDecoy;
    int mPhase = 0;
    // Where the item followed was last seen; none before the first jump.
    bool mSeen = false;
    int mLastX = 0;
    int mLastY = 0;
};
