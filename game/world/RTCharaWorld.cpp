/*
 * Queues the RTChara operations that need the world or another map object, and answers place and
 * story-flag questions from the owner's state block. Operations that act on the world go through
 * WorldFor, which logs and queues nothing while no owner is set. Operations that act on another
 * object go through FindOther, which queues nothing, without a log line, when there is no owner,
 * no registry or no object of that type. Each queued action takes effect only when this
 * character's queue reaches it.
 */
#include "game/world/RTChara.h"

#include "engine/log/TovLog.h"
#include "game/world/actions/MoveActions.h"
#include "game/world/actions/PathWalkActions.h"
#include "game/world/actions/StateSetterActions.h"
#include "game/world/actions/TransferAction.h"
#include "game/world/actions/WorldActions.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"

// The operations of RTChara that reach the world: places and their paths, the registry, the state block
// and the mail list.

void RTChara::WalkTo(int tileX, int tileY, int motion) {
    PushAction(make_smart<WalkPathAction>(*this, tileX, tileY, motion));
}

void RTChara::Approach(RTChara* other, int motion) {
    if (other == nullptr) {
        TovLog::Printf("RTChara::Approach: chara %d: no one to approach; nothing queued", GetId());
        return;
    }
    // Two actions are queued. PushAction starts only an action that lands on an empty queue, so
    // FaceCharaAction starts after the approach completes, and it turns toward the other character
    // where that character then stands.
    PushAction(make_smart<ApproachAction>(*this, other->GetState(), motion));
    PushAction(make_smart<FaceCharaAction>(*this, *other));
}

void RTChara::GoToPlace(int place, int motion) {
    // On place 0 no exit walk is queued and the transfer is queued directly.
    if (mState.place != 0) {
        PushAction(make_smart<ExitWalkAction>(*this, motion));
    }
    TransferToPlace(place);
}

void RTChara::TransferToPlace(int place) {
    PushAction(make_smart<TransferAction>(*this, place));
}

void RTChara::PostMessage(const std::string& text) {
    if (GameState* owner = WorldFor("PostMessage")) {
        PushAction(make_smart<PostMailAction>(*owner, text));
    }
}

void RTChara::SetParam(int index, int value) {
    if (GameState* owner = WorldFor("SetParam")) {
        PushAction(make_smart<SetParamAction>(*owner, index, value));
    }
}

void RTChara::ClearPartner() {
    if (GameState* owner = WorldFor("ClearPartner")) {
        PushAction(make_smart<ClearPartnerAction>(*owner));
    }
}

void RTChara::SetMotionOf(int type, int motion) {
    if (RTChara* target = FindOther(type)) {
        // The action holds the target's state rather than this character's. The motion therefore
        // changes on the other object, but only when this character's queue reaches the action.
        PushAction(make_smart<SetMotionAction>(target->GetState(), motion));
    }
}

void RTChara::SetIconOf(int type, int icon) {
    if (RTChara* target = FindOther(type)) {
        PushAction(make_smart<SetIconAction>(target->GetState(), icon));
    }
}

// --- The world ---------------------------------------------------------------------------------------

GameState* RTChara::WorldFor(const char* what) const {
    if (mOwner == nullptr) {
        TovLog::Printf("RTChara::%s: chara %d has no world; nothing queued", what, GetId());
    }
    return mOwner;
}

RTChara* RTChara::FindOther(int type) const {
    const MapObjectRegistry* registry = mOwner != nullptr ? mOwner->GetRegistry() : nullptr;
    return registry != nullptr ? registry->Find(type) : nullptr;
}

Place* RTChara::GetPlace() const {
    return mOwner != nullptr ? mOwner->GetPlace(mState.place) : nullptr;
}

bool RTChara::IsOutsideEvent917() const {
    // Without an owner the character counts as outside. With an owner, flag 917 set and flag 919
    // clear gives false, and every other combination gives true.
    if (mOwner == nullptr) {
        return true;
    }
    const StateBlock& state = mOwner->GetStateBlock();
    return !state.TestFlag(917) || state.TestFlag(919);
}

bool RTChara::IsInsideEvent809() const {
    if (mOwner == nullptr) {
        return false;
    }
    const StateBlock& state = mOwner->GetStateBlock();
    return state.TestFlag(809) && !state.TestFlag(815);
}
