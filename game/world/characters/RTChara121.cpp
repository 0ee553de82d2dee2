/*
 * Crowd of place 1 set from a five-word record that it keeps. Each day starts with a wait of word
 * 1. After that, every idle moment queues motion 3 and a pause of word 0. Tile and direction are
 * only set by Setup.
 */
#include "game/world/characters/RTChara121.h"

void RTChara121::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara121::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 1;
    state.SetTile(words[2], words[3]);
    state.SetSpeed(13);
    state.SetPose(0, words[4]);
    KeepWords(state, words.first(kWords));
}

void RTChara121::BeginDay(int /*dayIndex*/) {
    if (NeedWords(kWords, "RTChara121::BeginDay")) {
        Wait(Word(1));
    }
}

void RTChara121::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    SetMotion(3);
    Wait(Word(0));
}
