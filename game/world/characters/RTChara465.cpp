/*
 * Seats the class of place 19. Each object keeps its five-word record, and ApplySeatPose derives
 * the pose from kept words 2, 3 and 4 (row, phase, column) through SeatMotion, facing direction 2.
 * Setup forces phase 3 and applies the pose at once. SetPhase1 writes phase 1 and applies it at
 * once. ClearPhase writes phase 0 and leaves the pose until BeginDay reapplies it.
 */
#include "game/world/characters/RTChara465.h"

#include "engine/log/TovLog.h"

namespace {

constexpr int kPlace = 19;
constexpr int kTableSize = 108;
constexpr int kSetupPhase = 3;

} // namespace

int RTChara465::SeatMotion(int row, int phase, int column) {
    // Example: row 4, phase 1, column 2 gives index 2 + 48 + 3 = 53. Then a = 1, b = 1, tablePhase
    // = 1 and tableColumn = 2, so the motion is 12 + 1 + 9 = 22.
    const int index = column + 12 * row + 3 * phase;
    // Only the combined index is bounds-checked. A result of -1 makes ApplySeatPose log and keep
    // the current pose.
    if (index < 0 || index >= kTableSize) {
        return -1;
    }
    // The table's rows of 12: row = 3a + b, then phases 0-3 with three columns each.
    const int a = (index / 12) / 3;
    const int b = (index / 12) % 3;
    const int tablePhase = (index % 12) / 3;
    const int tableColumn = index % 3;
    switch (tablePhase) {
    case 0:
        return 12 * a + b + 3 * tableColumn;
    case 1:
        return 12 * a + b + 9;
    case 2:
        return 12 * a + b + 6;
    default:
        // Table phase 3 ignores a and the column, so the motion is 36, 37 or 38.
        return 36 + b;
    }
}

void RTChara465::ApplySeatPose(RTChara& object) {
    CharacterState& state = object.GetState();
    const int motion = SeatMotion(KeptWord(state, 2), KeptWord(state, kPhaseWord), KeptWord(state, 4));
    if (motion < 0) {
        TovLog::Printf("RTChara465: object %d has no seat pose for row %d, phase %d, column %d; pose kept",
                       object.GetId(), KeptWord(state, 2), KeptWord(state, kPhaseWord), KeptWord(state, 4));
        return;
    }
    state.SetPose(motion, kSeatDirection);
}

void RTChara465::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara465::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    KeepWords(state, words.first(kWords));
    state.place = kPlace;
    state.SetTile(words[0], words[1]);
    (void)WriteKeptWord(state, kPhaseWord, kSetupPhase);
    ApplySeatPose(object);
}

void RTChara465::SetPhase1(RTChara* object) {
    // The pose is reapplied only when the write succeeded, that is, when the record has at least
    // four words.
    if (object != nullptr && WriteKeptWord(object->GetState(), kPhaseWord, 1)) {
        ApplySeatPose(*object);
    }
}

void RTChara465::ClearPhase(RTChara* object) {
    if (object != nullptr) {
        (void)WriteKeptWord(object->GetState(), kPhaseWord, 0);
    }
}

void RTChara465::BeginDay(int /*dayIndex*/) {
    if (NeedWords(kWords, "RTChara465::BeginDay")) {
        ApplySeatPose(*this);
    }
}

void RTChara465::Think() {}
