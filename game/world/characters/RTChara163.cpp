/*
 * A member of a line of three in place 1. Setup, rerun each morning from the kept record, queues
 * the moves up from its position and stands it at column 62 + position, row 49. Each idle Think
 * then queues the circuit of QueueCircuit, which RTChara165 runs with talking set.
 */
#include "game/world/characters/RTChara163.h"

void RTChara163::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara163::Setup")) {
        return;
    }
    // Position 0 starts at column 62 and moves up to 63, then 64. Position 1 moves only to 64.
    // Position 2 only waits.
    switch (words[0]) {
    case 0:
        object.PoseWait(10, 0, 2);
        object.WalkStraight(63, 1, true);
        object.PoseWait(150, 0, 2);
        object.WalkStraight(64, 1, true);
        object.PoseWait(150, 0, 3);
        break;
    case 1:
        object.PoseWait(10, 0, 2);
        object.WalkStraight(64, 1, true);
        object.PoseWait(150, 0, 3);
        break;
    case 2:
        object.PoseWait(10, 0, 3);
        break;
    default:
        break;
    }
    CharacterState& state = object.GetState();
    state.place = 1;
    state.SetTile(62 + words[0], 49);
    state.SetSpeed(24);
    KeepWords(state, words.first(kWords));
}

void RTChara163::BeginDay(int /*dayIndex*/) {
    if (NeedWords(kWords, "RTChara163::BeginDay")) {
        Setup(*this, KeptWords(mState));
    }
}

void RTChara163::QueueCircuit(bool talking) {
    const int speed = Word(1);
    const int offset = Word(2);
    // Step 0 and icon 0 on the way out. Step 1 and icon 1 last from the turn until the next
    // circuit, which is when RTChara165 offers its ADV.
    if (talking) {
        SetStep(0);
        SetIcon(0);
    }
    // Only the first two legs use the record speed.
    SetSpeed(speed);
    WalkStraight(54, 2, false);
    WalkStraight(offset + 53, 3, false);
    SetSpeed(24);
    WalkStraight(offset + 54, 3, false);
    PoseWait(30, 0, 3);
    if (talking) {
        SetStep(1);
        SetIcon(1);
    }
    SetSpeed(24);
    WalkStraight(62, 1, true);
    WalkStraight(49, 1, false);
    WalkStraight(64, 1, true);
    // The final wait offsets the time spent on the legs. Example: speed 12, offset 2 gives 360 -
    // 36 × 6 = 144.
    PoseWait(360 - (speed + 24) * (offset + 4), 0, 3);
}

void RTChara163::Think() {
    if (IsIdle() && HasWords(kWords)) {
        QueueCircuit(false);
    }
}
