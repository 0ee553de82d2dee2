#pragma once
// "rabbit": on the player's turn clicks the cover over the rabbit (hover, press, release on the cover).
// "rabbit-decoy": clicks the cover over a decoy instead, so every turn is a miss.

#include "tools/dwrun/policies/MinigamePolicy.h"

class RabbitPolicy : public MinigamePolicy {
public:
    explicit RabbitPolicy(bool decoy) : mDecoy(decoy) {}

protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mDecoy;
    int mPhase = 0;
};
