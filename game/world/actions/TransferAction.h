#pragma once
// Moves a character to another place with the travel time between the two places: at its start the
// character leaves the map (place 0) and counts the travel time down; the update that finds the count
// at 0 puts it on the destination's entry tile and completes.

#include "game/world/CharaAction.h"

class RTChara;

class TransferAction : public CharaAction {
public:
    TransferAction(RTChara& chara, int destination) : mChara(chara), mDestination(destination) {}
    void Start() override;
    void Update() override;

private:
    RTChara& mChara;
    int mCounter = 0;
    int mDestination;
};
