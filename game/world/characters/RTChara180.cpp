/*
 * Wanderer from an eleven-word record. Each morning the record's place, tile and speed are set
 * again. Each idle Think picks a random tile of its area, walks there with word 7, takes motion
 * word 10 and pauses for word 9.
 */
#include "game/world/characters/RTChara180.h"

void RTChara180::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara180::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = words[0];
    state.SetTile(words[1], words[2]);
    state.SetSpeed(words[8]);
    KeepWords(state, words.first(kWords));
}

void RTChara180::BeginDay(int /*dayIndex*/) {
    if (NeedWords(kWords, "RTChara180::BeginDay")) {
        Setup(*this, KeptWords(mState));
    }
}

void RTChara180::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    // The upper bounds are never drawn; an axis with equal bounds draws nothing.
    const int y = Word(4) + RandBelow(Word(6) - Word(4));
    const int x = Word(3) + RandBelow(Word(5) - Word(3));
    WalkTo(x, y, Word(7));
    SetMotion(Word(10));
    Wait(Word(9));
}
