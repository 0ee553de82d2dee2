/*
 * Runs classmate 2 by its step. On step 0 it stands in place 14, and on step 1 it queues a walk
 * between two tiles there whenever its queue is empty. On step 2 it sits in place 19, where
 * PlaceAt19 put it. Its talk checks story conditions in a fixed order. Once ADV 501 has played and
 * id 6 is a companion, it offers a companion ADV taken from one of four tables, chosen by Params
 * 10, 9 and 8.
 */
#include "game/world/characters/RTChara002.h"

#include <vector>

namespace {

// Pairs a classmate id with the ADV offered while that id is not yet a companion.
struct CompanionAdv {
    int id;
    int adv;
};

// clang-format off
constexpr CompanionAdv kWhenParam10Is3[] = {
    {1, 1250}, {5, 1253}, {8, 1256}, {9, 1257}, {12, 1260}, {23, 1261}, {26, 1264}, {27, 1265},
    {29, 1267}, {30, 1268}, {31, 1269}, {32, 1270}, {34, 1272}, {36, 1274}, {38, 1276},
};
constexpr CompanionAdv kWhenParam9Is3[] = {{10, 1258}, {24, 1262}, {37, 1275}, {11, 1259}, {33, 1271}};
constexpr CompanionAdv kWhenParam8IsNot3[] = {{3, 1251}, {4, 1252}, {7, 1255}};
constexpr CompanionAdv kOtherwise[] = {{25, 1263}, {28, 1266}};
// clang-format on

} // namespace

void RTChara002::BeginDay(int /*dayIndex*/) {
    if (mState.step == 0) {
        PlaceNow(14);
        SpeedNow(24);
        PoseNow(0, 2);
        TileNow(6, 25);
    } else if (mState.step == 2) {
        // The place was set by PlaceAt19 when the step became 2.
        PoseNow(3, 0);
        TileNow(12, 15);
    }
}

void RTChara002::Think() {
    if (IsIdle() && mState.step == 1) {
        WalkTo(3, 24, 1);
        WalkTo(9, 24, 1);
    }
}

int RTChara002::TalkEvent() {
    if (EveningParam()) {
        return 884;
    }
    if (Param(27) == 3 && AdvPlayed(612)) {
        return 613;
    }
    if (LateProgress()) {
        return 827;
    }
    if (AdvPlayed(770) && !AdvPlayed(773)) {
        return 771;
    }
    if (AdvPlayed(773) && !AdvPlayed(776)) {
        return 774;
    }
    if (AdvPlayed(776) && !AdvPlayed(779)) {
        return 777;
    }
    if (!AdvPlayed(501)) {
        if (AdvPlayed(20)) {
            return 21;
        }
        return AdvPlayed(14) ? 15 : 14;
    }
    if (IsCompanion(6)) {
        const int adv = PickCompanionEvent();
        return adv != -1 ? adv : 1001;
    }
    return 1277;
}

// Only the first list whose Param test matches is used, even when every id in it has already
// joined. For example, with Param(10) not 3, Param(9) equal to 3 and ids 10 and 24 joined, the
// candidates are 1275, 1259 and 1271, and one is drawn at random.
int RTChara002::PickCompanionEvent() const {
    std::span<const CompanionAdv> pairs;
    if (Param(10) == 3) {
        pairs = kWhenParam10Is3;
    } else if (Param(9) == 3) {
        pairs = kWhenParam9Is3;
    } else if (Param(8) != 3) {
        pairs = kWhenParam8IsNot3;
    } else {
        pairs = kOtherwise;
    }
    std::vector<int> candidates;
    for (const CompanionAdv& pair : pairs) {
        if (!IsCompanion(pair.id)) {
            candidates.push_back(pair.adv);
        }
    }
    if (candidates.empty()) {
        return -1;
    }
    if (candidates.size() == 1) {
        return candidates.front();
    }
    return candidates[static_cast<std::size_t>(RandBelow(static_cast<int>(candidates.size())))];
}

void RTChara002::PlaceAt19(RTChara& object) {
    auto* self = dynamic_cast<RTChara002*>(&object);
    if (self == nullptr) {
        return;
    }
    self->PlaceNow(19);
    self->PoseNow(0, 0);
    self->TileNow(13, 10);
    self->StepNow(2);
}

void RTChara002::OnMessage(int message, int /*argument*/) {
    if (message == 13) {
        StepNow(1);
        IconNow(1);
    }
}
