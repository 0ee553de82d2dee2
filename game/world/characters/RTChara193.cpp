/*
 * Drives a member of the place-2 group from an eight-word record. Each morning BeginDay puts it
 * back in place 2 at step 0 with icon 1. At step 0, Think queues the move to place 18 on
 * kMoveFrame and sets step 1 and icon 0, which ends its talk. At step 1 it walks to a random tile
 * of the kept area each time it is idle.
 */
#include "game/world/characters/RTChara193.h"

void RTChara193::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara193::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 2;
    state.SetSpeed(24);
    state.SetTile(words[0], words[1]);
    state.SetPose(0, words[2]);
    KeepWords(state, words.first(kWords));
}

void RTChara193::BeginDay(int /*dayIndex*/) {
    if (!NeedWords(kWords, "RTChara193::BeginDay")) {
        return;
    }
    mState.place = 2;
    TileNow(Word(0), Word(1));
    PoseNow(0, Word(2));
    IconNow(1);
    StepNow(0);
}

void RTChara193::Think() {
    if (!HasWords(kWords)) {
        return;
    }
    if (mState.step == 0) {
        if (Frame() == kMoveFrame) {
            // Appended behind whatever is queued.
            GoToPlace(18, 1);
            WalkTo(Word(3), Word(4), 1);
            StepNow(1);
            IconNow(0);
        }
        return;
    }
    if (mState.step == 1 && IsIdle()) {
        // The spread is y1 − y0 and x1 − x0. Example: area (3, 5)–(9, 8) draws x as 3 plus a value
        // bounded by 6, and y as 5 plus one bounded by 3.
        const int y = Word(4) + RandBelow(Word(6) - Word(4));
        const int x = Word(3) + RandBelow(Word(5) - Word(3));
        WalkTo(x, y, 1);
        Wait(Word(7));
    }
}

int RTChara193::TalkEvent() {
    return mState.step == 0 ? 74 : -1;
}
