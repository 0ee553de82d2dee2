/*
 * Start and Update of the place transfer, with the owning GameState doing both moves and the
 * config giving the countdown length.
 */
#include "game/world/actions/TransferAction.h"

#include "engine/log/TovLog.h"
#include "game/world/RTChara.h"
#include "game/world/GameState.h"

void TransferAction::Start() {
    GameState* owner = mChara.GetOwner();
    // Without a world there is nothing to move, so the action finishes right at its start and only
    // logs the request.
    if (owner == nullptr) {
        TovLog::Printf("TransferAction: chara %d has no world; no transfer to place %d", mChara.GetId(), mDestination);
        Finish();
        return;
    }
    // Read before the move below, while the state still holds the starting place.
    mCounter = owner->GetConfig().GetTravelTime(mChara.GetState().place, mDestination);
    owner->MoveToPlace(&mChara, 0, true);
}

void TransferAction::Update() {
    if (mCounter > 0) {
        --mCounter;
        return;
    }
    // The owner is asked again at the end, and the action finishes whether or not it is still
    // there.
    if (GameState* owner = mChara.GetOwner()) {
        owner->MoveToPlace(&mChara, mDestination, true);
    }
    Finish();
}
