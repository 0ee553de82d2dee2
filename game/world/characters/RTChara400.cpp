/*
 * Setup faces it from the first end toward the second. BeginDay queues the first wait, after which
 * Think queues a round trip of two walks and two pauses whenever idle.
 */
#include "game/world/characters/RTChara400.h"

void RTChara400::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara400::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 1;
    state.SetTile(words[2], words[3]);
    state.SetSpeed(words[6]);
    state.SetPose(0, FacingToward(words[2], words[3], words[4], words[5]));
    KeepWords(state, words.first(kWords));
}

void RTChara400::BeginDay(int /*dayIndex*/) {
    if (NeedWords(kWords, "RTChara400::BeginDay")) {
        Wait(Word(1));
    }
}

void RTChara400::Think() {
    // Too short a record leaves it standing.
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    WalkTo(Word(4), Word(5), 1);
    SetMotion(0);
    Wait(Word(0));
    WalkTo(Word(2), Word(3), 1);
    SetMotion(0);
    Wait(Word(0));
}
