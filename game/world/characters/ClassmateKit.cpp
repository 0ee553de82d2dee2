#include "game/world/characters/ClassmateKit.h"

#include "game/world/GameState.h"
#include "game/world/StateBlock.h"
#include "game/world/characters/RTChara465.h"

bool ClassmateKit::HandleSharedMessage(const ClassmateMessages& table, int message, int argument) {
    switch (message) {
    case 809:
        if (!table.eve) {
            return false;
        }
        ApplySpot(*table.eve);
        return true;
    case 815:
        if (!table.back) {
            return false;
        }
        ApplySpot(*table.back);
        return true;
    case 912:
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
        StepNow(table.gatherEndStep);
        IconNow(0);
        return true;
    case 714:
    case 717:
    case 733:
        if (!table.chainIcons) {
            return false;
        }
        IconNow(message == 714 ? 6 : 0);
        return true;
    default:
        return false;
    }
}

void ClassmateKit::ApplySpot(const SpotMove& spot) {
    if (spot.clearFirst) {
        ClearActions();
    }
    if (spot.place != kKeep) {
        MoveToPlace(spot.place);
    }
    if (spot.motion != kKeep) {
        PoseNow(spot.motion, spot.direction);
    }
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

bool ClassmateKit::LateProgress() const {
    return mOwner != nullptr && mOwner->IsLateProgress();
}

int ClassmateKit::ChainEvent() const {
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

void ClassmateKit::SeatPoseNow(int direction) {
    PoseNow(EveningParam() ? 0 : 2, direction);
}

void ClassmateKit::MoveKeepingTile(int place) {
    if (mOwner == nullptr) {
        return;
    }
    mOwner->MoveToPlace(this, place, false);
}

RTChara* ClassmateKit::Hero() const {
    return mOwner != nullptr ? mOwner->GetHero() : nullptr;
}

void ClassmateKit::ClearPhaseOf(std::initializer_list<int> types) const {
    for (int type : types) {
        RTChara465::ClearPhase(FindObject(type));
    }
}

void ClassmateKit::SetMotionOfNow(RTChara* object, int motion) {
    if (object == nullptr) {
        return;
    }
    CharacterState& state = object->GetState();
    if (state.motion != motion) {
        state.motion = motion;
        state.dirty = true;
    }
}
