/*
 * Crowd of place 1 that stands at (x0, y0) in motion 2, facing (x1, y1). Each idle moment queues
 * two walks at gait 2.
 */
#include "game/world/characters/RTChara125.h"

void RTChara125::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara125::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 1;
    state.SetTile(words[0], words[1]);
    state.SetSpeed(words[4]);
    state.SetPose(2, FacingToward(words[0], words[1], words[2], words[3]));
    KeepWords(state, words.first(kWords));
}

void RTChara125::BeginDay(int /*dayIndex*/) {}

void RTChara125::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    // After a round it stands at (x1, y1), so this first leg takes it back to the start.
    WalkTo(Word(0), Word(1), 2);
    WalkTo(Word(2), Word(3), 2);
}
