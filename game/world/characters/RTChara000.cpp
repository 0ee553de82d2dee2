/*
 * The hero has no schedule of his own: Think does nothing, and clicks arrive through WalkToTile
 * and TalkTo. Story messages are looked up in a constant table, and each row either stops him,
 * sets his story walking speed, or clears, moves, puts and turns him. The exit test reads the map
 * cell under his own tile and is gated by mExitSuppressed. That flag starts at 1 and is cleared
 * only by a walk to an open tile or by a talk.
 */
#include "game/world/characters/RTChara000.h"

#include "engine/log/TovLog.h"
#include "game/world/actions/TileWalk.h"
#include "game/world/actions/WorldActions.h"
#include "game/world/GameState.h"
#include "game/world/Place.h"

namespace {

constexpr int kStandMotion = 0;
constexpr int kNone = -1;
constexpr int kEntryTile = -2; // stay on the entry tile the move put him on
constexpr int kStoryWalkSpeed = 16;

// Chooses which handler a table row runs. Only kPlace reads the row's clear, place, tile and
// direction fields.
enum class HeroOrder : int {
    kPlace, // optionally clear, move, put on a tile, turn
    kStop,  // RTChara000::Stop only
    kSpeed, // walking speed only
};

struct HeroMessage {
    int message;
    HeroOrder order;
    bool clear;
    int place; // kNone: stays where he is
    int tileX; // kNone: tile unchanged; kEntryTile: the entry tile of the place moved to
    int tileY;
    int direction; // kNone: as the move leaves it; else the standing pose faces this way
};

constexpr HeroMessage Stop(int message) {
    return {message, HeroOrder::kStop, false, kNone, kNone, kNone, kNone};
}

constexpr HeroMessage Put(int message, bool clear, int place, int tileX, int tileY, int direction) {
    return {message, HeroOrder::kPlace, clear, place, tileX, tileY, direction};
}

// clang-format off
constexpr HeroMessage kMessages[] = {
    Put(22,    false, kNone, 18, 7,  3),
    Stop(52), Stop(171), Stop(211), Stop(257), Stop(711), Stop(804), Stop(1192),
    Put(158,   false, 2,  20, 60, 3),
    Put(258,   true,  15, 11, 4,  0),
    Put(574,   false, kNone, 22, 9, 3),
    Put(616,   false, 17, kEntryTile, kEntryTile, kNone),
    Put(622,   false, 11, 5,  38, 3),
    Put(631,   false, 11, 5,  38, 3),
    Put(629,   false, 11, kEntryTile, kEntryTile, 3),
    Put(639,   false, kNone, 25, 60, 3),
    Put(643,   false, kNone, 17, 40, 1),
    Put(652,   false, kNone, 18, 29, 0),
    Put(776,   false, kNone, kNone, kNone, 2),
    Put(802,   false, 19, 5,  17, 3),
    Put(811,   false, kNone, 4, 12, 3),
    Put(814,   false, 11, 5,  39, 3),
    Put(817,   false, 14, 2,  48, 1),
    Put(818,   true,  kNone, 2, 48, 1),
    Put(819,   true,  kNone, 2, 48, 1),
    Put(820,   true,  kNone, 2, 48, 1),
    Put(847,   true,  11, 18, 5,  3),
    Put(864,   true,  12, 2,  54, 2),
    Put(917,   true,  19, 8,  17, 0),
    Put(951,   false, 16, 9,  11, 0),
    Put(957,   false, 11, 12, 36, 0),
    Put(970,   true,  12, 3,  52, 0),
    Put(971,   true,  12, 3,  52, 0),
    {972, HeroOrder::kSpeed, false, kNone, kNone, kNone, kNone},
    Put(975,   true,  1,  36, 28, 3),
    Put(976,   true,  12, 18, 32, 3),
    Put(978,   true,  14, 17, 42, 3),
    Put(979,   true,  15, 15, 54, 3),
    Put(980,   true,  11, 13, 38, 3),
    Put(992,   true,  16, 5,  8,  3),
    Put(996,   true,  12, 7,  62, 2),
    Put(1054,  true,  19, 16, 14, 3),
};
// clang-format on

const HeroMessage* FindMessage(int message) {
    // A linear scan that returns the first row with this message. Messages not in the table give
    // null, so the hero ignores them.
    for (const HeroMessage& row : kMessages) {
        if (row.message == message) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

void RTChara000::BeginDay(int /*dayIndex*/) {
    // The place and tile come from the daily placement.
    mState.SetPose(kStandMotion, 3);
}

void RTChara000::OnMessage(int message, int /*argument*/) {
    const HeroMessage* row = FindMessage(message);
    if (row == nullptr) {
        return;
    }
    switch (row->order) {
    case HeroOrder::kStop:
        Stop();
        return;
    case HeroOrder::kSpeed:
        mState.SetSpeed(kStoryWalkSpeed);
        return;
    // Breaks out of the switch so a place row runs its steps below in a fixed order: clear, move,
    // tile, then pose.
    case HeroOrder::kPlace:
        break;
    }
    if (row->clear) {
        ClearActions();
    }
    if (row->place != kNone) {
        // Without an owning world the move is skipped with a log line, but the tile and pose below
        // still apply in his current place.
        if (mOwner != nullptr) {
            mOwner->MoveToPlace(this, row->place, true);
        } else {
            TovLog::Printf("RTChara000::OnMessage: message %d: no world to move the hero to place %d", message,
                           row->place);
        }
    }
    // Both kNone (-1) and kEntryTile (-2) fail this test. Row 616 (place 17, kEntryTile) therefore
    // keeps the entry tile the move gave him, and row 776 only turns him to face direction 2.
    // tileY is read only when tileX is set.
    if (row->tileX >= 0) {
        mState.SetTile(row->tileX, row->tileY);
    }
    if (row->direction != kNone) {
        mState.SetPose(kStandMotion, row->direction);
    }
}

bool RTChara000::WalkToTile(int tileX, int tileY) {
    if (HasActions()) {
        ClearActions();
    }
    // The walk and the stand are queued after any cleared actions. The blocked test on the target
    // tile comes afterwards and only decides the return value and whether the exit suppression
    // lifts.
    WalkTo(tileX, tileY, kWalkMotion);
    SetMotion(kStandMotion);
    const bool blocked = TileWalk::IsBlocked(*this, TilePoint{tileX, tileY});
    if (!blocked) {
        mExitSuppressed = 0;
    }
    return blocked;
}

void RTChara000::TalkTo(RTChara* other) {
    // A talk to himself or to nobody, or one without a world to start the event in, is refused
    // before anything is queued.
    if (other == nullptr || other == this || mOwner == nullptr) {
        TovLog::Printf("RTChara000::TalkTo: no one else to talk to (chara %d); ignored",
                       other != nullptr ? other->GetId() : -1);
        return;
    }
    if (HasActions()) {
        ClearActions();
    }
    Approach(other, kWalkMotion);
    SetMotion(kStandMotion);
    PushAction(make_smart<TalkEventAction>(*mOwner, *other));
    mExitSuppressed = 0;
}

bool RTChara000::StandsOnExit() const {
    // A queued action means he is still on his way, so an exit cell he only passes over does not
    // count.
    if (HasActions() || mExitSuppressed != 0) {
        return false;
    }
    const Place* place = GetPlace();
    if (place == nullptr) {
        return false;
    }
    const TilePoint tile = TileWalk::OwnTile(mState);
    const TovMapFile::Cell* cell = place->GetCell(tile.x, tile.y);
    return cell != nullptr && cell->exit != 0;
}

void RTChara000::Stop() {
    DropActions();
    FinishMove();
    SetMotion(kStandMotion);
}

void RTChara000::PlaceAtStart() {
    mState.place = kStartPlace;
    mState.SetPose(kStandMotion, 3);
    mState.SetTile(kStartTileX, kStartTileY);
    mState.SetSpeed(kSpeed);
}
