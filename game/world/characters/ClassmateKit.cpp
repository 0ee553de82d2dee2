/*
 * Classmate helpers built on RTCharaKit. The "Now" methods write the state at once, while the
 * others such as WalkTo, SetMotion and Wait are queued in call order. HandleSharedMessage reads a
 * per-type table and either applies one entry, mixing immediate writes with queued steps, or
 * returns false so the type's own code can answer. The story queries go through the owner or its
 * state block and give neutral values when either is absent.
 */
#include "game/world/characters/ClassmateKit.h"

#include "engine/log/TovLog.h"
#include "game/world/GameState.h"
#include "game/world/Place.h"
#include "game/world/StateBlock.h"
#include "game/world/characters/RTChara465.h"

bool ClassmateKit::HandleSharedMessage(const ClassmateMessages& table, int message, int argument) {
    switch (message) {
    case 809:
    case 815: {
        // 809 takes the eve entry and 815 the return entry. A missing entry makes the message
        // unhandled.
        const std::optional<SpotMove>& spot = message == 809 ? table.eve : table.back;
        if (!spot) {
            return false;
        }
        ApplySpot(*spot);
        // The prop follows the move: 815 writes 1, and 809 writes 0 to both its phase word and its
        // motion.
        if (table.seatProp != kKeep) {
            const int value = message == 815 ? 1 : 0;
            SetPhaseWordOf(table.seatProp, value);
            // FindObject may return null, which SetMotionOfNow ignores. SetPhaseWordOf has already
            // logged that case.
            SetMotionOfNow(FindObject(table.seatProp), value);
        }
        return true;
    }
    case 912:
        // kKeep in the table means this type answers 912 itself.
        if (table.poseMotion == kKeep) {
            return false;
        }
        MotionNow(table.poseMotion);
        return true;
    case 917:
        if (table.restMotion == kKeep) {
            return false;
        }
        MotionNow(table.restMotion);
        return true;
    case 848: {
        if (!table.gather) {
            return false;
        }
        const GatherSpec& g = *table.gather;
        // Step and icon change at once, and the rest is queued. For example, with argument 30 and
        // extraWait 10 the queue waits 40 frames before heading to place 19.
        StepNow(g.step);
        IconNow(5);
        Wait(argument + g.extraWait);
        GoToPlace(19, g.gait);
        WalkTo(g.x, g.y, g.gait);
        SetMotion(g.motion);
        SetDirection(g.direction);
        SetStep(g.endStep);
        return true;
    }
    case 852:
        if (table.gatherEndStep == kKeep) {
            return false;
        }
        // The step is written before the icon, the same order message 848 uses.
        StepNow(table.gatherEndStep);
        IconNow(0);
        return true;
    case 714:
    case 717:
    case 733:
        if (!table.chainIcons) {
            return false;
        }
        // 714 sets icon 6, while 717 and 733 set icon 0.
        IconNow(message == 714 ? 6 : 0);
        return true;
    default:
        return false;
    }
}

void ClassmateKit::ApplySpot(const SpotMove& spot) {
    // Clearing first drops the queued actions before the immediate writes below, so nothing left
    // over runs after the move.
    if (spot.clearFirst) {
        ClearActions();
    }
    if (spot.place != kKeep) {
        MoveToPlace(spot.place);
    }
    if (spot.motion != kKeep) {
        PoseNow(spot.motion, spot.direction);
    }
    // Only x is tested, so y is written whenever x is given.
    if (spot.x != kKeep) {
        TileNow(spot.x, spot.y);
    }
    if (spot.icon != kKeep) {
        IconNow(spot.icon);
    }
    if (spot.step != kKeep) {
        StepNow(spot.step);
    }
}

void ClassmateKit::GoToSeatProp(const SeatRoute& route) {
    // GoToPlace is queued before the prop lookup, so it stays queued even when the prop is missing
    // and the rest is skipped.
    GoToPlace(11, 1);
    SetPhaseWordOf(route.prop, 1);
    const RTChara* seat = FindObject(route.prop);
    if (seat == nullptr) {
        TovLog::Printf("chara %d: no object %d to sit on", GetId(), route.prop);
        return;
    }
    const int x = seat->GetState().TileX();
    // Without an approach, a prop at tile (10, 5) gives the approach tile (11, 4).
    const TilePoint approach = route.approach.value_or(TilePoint{x + 1, seat->GetState().TileY() - 1});
    WalkTo(approach.x, approach.y, 1);
    // The straight walk ends in the prop's column x, and the false/true flag picks the axis of
    // travel.
    WalkStraight(x, 1, true);
    SetMotion(2);
    if (route.iconOffset) {
        SetIconOffset(route.iconOffset->x, route.iconOffset->y);
    }
    SetMotionOf(route.prop, 1);
    SetDirection(3);
    SetStep(route.endStep);
}

bool ClassmateKit::LateProgress() const {
    // Without an owner this answers false, so the late branch is never taken.
    return mOwner != nullptr && mOwner->IsLateProgress();
}

int ClassmateKit::ChainEvent() const {
    // -1 is the no-event value when no owner exists.
    return mOwner != nullptr ? mOwner->SelectChainTalkEvent() : -1;
}

bool ClassmateKit::HasItem(int item) const {
    const StateBlock* block = Block();
    return block != nullptr && block->HasItem(item);
}

int ClassmateKit::GirlCompanions() const {
    const StateBlock* block = Block();
    return block != nullptr ? block->CountGirlCompanions() : 0;
}

int ClassmateKit::GroupCount(int group, int part) const {
    const StateBlock* block = Block();
    return block != nullptr ? block->CountGroupCompanions(group, part) : 0;
}

bool ClassmateKit::GroupComplete(int group, int part) const {
    const StateBlock* block = Block();
    return block != nullptr && block->IsGroupComplete(group, part);
}

int ClassmateKit::Companions() const {
    const StateBlock* block = Block();
    return block != nullptr ? block->CountCompanions() : 0;
}

void ClassmateKit::SetPartnerNow(int code) {
    if (StateBlock* block = Block()) {
        block->SetPartner(code);
    }
}

void ClassmateKit::ClearPartnerNow() {
    if (StateBlock* block = Block()) {
        block->ClearPartner();
    }
}

int ClassmateKit::MapWidth() const {
    const Place* place = GetPlace();
    return place != nullptr ? place->GetWidth() : 0;
}

int ClassmateKit::MapHeight() const {
    const Place* place = GetPlace();
    return place != nullptr ? place->GetHeight() : 0;
}

void ClassmateKit::WanderTo(int x, int y) {
    WalkTo(x, y, 1);
    SetMotion(0);
    // The pause is 60 frames plus RandBelow(60), so the wander lingers at least one second's worth
    // of 60 frames.
    Wait(60 + RandBelow(60));
}

void ClassmateKit::DoorPassage(int a, int b, int c, int d) {
    constexpr int kDoor = 439;
    constexpr int kDoorX = 24;
    constexpr int kSwing = 24;
    // The door column is fixed at x 24, and only the rows a and c and the facings b and d vary.
    WalkTo(kDoorX, a, 1);
    SetMotion(0);
    SetDirection(b);
    // The door takes motion 1, then 2 after the first wait, then 0 after the second. Each swing
    // waits 24 frames.
    SetMotionOf(kDoor, 1);
    Wait(kSwing);
    WalkStraight(c, 1, false);
    SetMotion(0);
    SetDirection(d);
    SetMotionOf(kDoor, 2);
    Wait(kSwing);
    SetMotionOf(kDoor, 0);
}

void ClassmateKit::SetPhaseWordOf(int type, int value) const {
    constexpr int kPhaseWord = 3;
    RTChara* object = FindObject(type);
    // WriteKeptWord runs only on a found object, and one log line covers both a missing object and
    // a failed write.
    if (object == nullptr || !WriteKeptWord(object->GetState(), kPhaseWord, value)) {
        TovLog::Printf("chara %d: no seat object %d with a phase word; not set", GetId(), type);
    }
}

void ClassmateKit::SeatPoseNow(int direction) {
    // Parameter 55 equal to 1 picks motion 0, and any other value picks 2.
    PoseNow(EveningParam() ? 0 : 2, direction);
}

void ClassmateKit::MoveKeepingTile(int place) {
    if (mOwner == nullptr) {
        return;
    }
    // The false flag is what keeps the position, unlike TransferAction, which passes true.
    mOwner->MoveToPlace(this, place, false);
}

RTChara* ClassmateKit::Hero() const {
    return mOwner != nullptr ? mOwner->GetHero() : nullptr;
}

void ClassmateKit::ClearPhaseOf(std::initializer_list<int> types) const {
    for (int type : types) {
        // Each type is looked up separately, and the FindObject result, null included, goes
        // straight to RTChara465::ClearPhase.
        RTChara465::ClearPhase(FindObject(type));
    }
}

void ClassmateKit::SetMotionOfNow(RTChara* object, int motion) {
    if (object == nullptr) {
        return;
    }
    CharacterState& state = object->GetState();
    // The dirty flag is raised only on an actual change. Setting the same motion again leaves the
    // sprite untouched, unlike SetMotionAction.
    if (state.motion != motion) {
        state.motion = motion;
        state.dirty = true;
    }
}
