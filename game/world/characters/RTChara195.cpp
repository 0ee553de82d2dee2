/*
 * Crowd of place 5 from a five-word record. Each morning BeginDay starts with the record's first
 * wait, then sets pose and tile. Whenever idle, Think queues motion 2, a 40-frame wait and the
 * record's pause, so the pose loop repeats.
 */
#include "game/world/characters/RTChara195.h"

void RTChara195::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara195::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 5;
    state.SetTile(words[0], words[1]);
    state.SetSpeed(24);
    state.SetPose(0, words[2]);
    KeepWords(state, words.first(kWords));
}

void RTChara195::BeginDay(int /*dayIndex*/) {
    if (!NeedWords(kWords, "RTChara195::BeginDay")) {
        return;
    }
    Wait(Word(4));
    PoseNow(0, Word(2));
    TileNow(Word(0), Word(1));
}

void RTChara195::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    SetMotion(2);
    Wait(40);
    Wait(Word(3));
}
