/*
 * Static objects set from a five-word record. BeginDay and Think do nothing, so the set-up is
 * never reapplied by this class.
 */
#include "game/world/characters/RTChara100.h"

void RTChara100::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara100::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = words[0];
    state.SetTile(words[1], words[2]);
    state.SetPose(words[3], words[4]);
}

void RTChara100::BeginDay(int /*dayIndex*/) {}

void RTChara100::Think() {}
