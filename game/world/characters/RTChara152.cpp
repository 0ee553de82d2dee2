/*
 * A person in the line of place 1. Setup, rerun each morning from the kept record, queues the
 * moves up from its line position and leaves it at column 68 - word 0, row 41 + position, at step
 * 1. Think alternates between two phases. At step 1 it walks away to row 10 at speed word 2. At
 * step 0 it walks round to the end of the line and moves up again.
 */
#include "game/world/characters/RTChara152.h"

void RTChara152::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara152::Setup")) {
        return;
    }
    const int position = words[1];
    // Position 3 starts at row 44 and moves up twice (to 43, then 41), position 2 moves up once,
    // and position 0 is already at 41. A wait of 400 comes before each move.
    if (position == 3) {
        object.PoseWait(400, 0, 1);
        object.WalkStraight(43, 1, false);
    }
    if (position == 3 || position == 2) {
        object.PoseWait(400, 0, 1);
        object.WalkStraight(41, 1, false);
    }
    object.PoseWait(400, 0, 1);
    CharacterState& state = object.GetState();
    state.place = 1;
    state.SetTile(68 - words[0], 41 + position);
    state.SetSpeed(24);
    state.SetPose(0, 1);
    state.step = 1;
    KeepWords(state, words.first(kWords));
}

void RTChara152::BeginDay(int /*dayIndex*/) {
    if (NeedWords(kWords, "RTChara152::BeginDay")) {
        Setup(*this, KeptWords(mState));
    }
}

void RTChara152::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    const int column = 68 - Word(0);
    if (mState.step == 1) {
        SpeedNow(Word(2));
        WalkTo(mState.TileX(), 10, 2);
        StepNow(0);
    } else if (mState.step == 0) {
        SpeedNow(24);
        WalkStraight(8, 2, false);
        WalkStraight(69, 1, true);
        WalkStraight(44, 1, false);
        WalkStraight(column, 1, true);
        // The wait shrinks with column and speed. Example: column 2, speed 10 gives 794 - 96 - 310
        // = 388.
        PoseWait(794 - 48 * Word(0) - 31 * Word(2), 0, 1);
        WalkStraight(43, 1, false);
        PoseWait(20, 0, 1);
        WalkStraight(41, 1, false);
        PoseWait(60, 0, 1);
        StepNow(1);
    }
}
