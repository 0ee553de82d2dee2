/*
 * Walker of place 6. Setup writes place, tile and speed. Whenever idle, Think queues a straight
 * walk to the turning y and back to the home y. BeginDay leaves the object as it stands.
 */
#include "game/world/characters/RTChara227.h"

void RTChara227::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara227::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 6;
    state.SetTile(words[0], words[1]);
    state.SetSpeed(words[3]);
    KeepWords(state, words.first(kWords));
}

void RTChara227::BeginDay(int /*dayIndex*/) {}

void RTChara227::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    WalkStraight(Word(2), 2, false);
    WalkStraight(Word(1), 2, false);
}
