/*
 * Pacing crowd from an eight-word record. It is placed at (x0, y0) facing (x1, y1). Each idle
 * Think queues a walk to (x1, y1), a pause of word 7, the walk back and the pause again. Word 5 is
 * both the set-up motion and the walk argument.
 */
#include "game/world/characters/RTChara175.h"

void RTChara175::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara175::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = words[0];
    state.SetTile(words[1], words[2]);
    state.SetSpeed(words[6]);
    state.SetPose(words[5], FacingToward(words[1], words[2], words[3], words[4]));
    KeepWords(state, words.first(kWords));
}

void RTChara175::BeginDay(int /*dayIndex*/) {}

void RTChara175::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    WalkTo(Word(3), Word(4), Word(5));
    Wait(Word(7));
    WalkTo(Word(1), Word(2), Word(5));
    Wait(Word(7));
}
