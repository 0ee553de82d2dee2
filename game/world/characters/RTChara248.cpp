/*
 * Crowd of place 8 from a five-word record. Setup writes place, tile, speed and pose and seeds the
 * walk counter. BeginDay reruns Setup from the kept words, so each morning resets both the
 * position and the counter. Think walks to points at the record's radius until the counter reaches
 * 0, then pauses 120 frames and reseeds it.
 */
#include "game/world/characters/RTChara248.h"

void RTChara248::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara248::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 8;
    state.SetTile(words[0], words[1]);
    state.SetSpeed(words[3]);
    state.SetPose(1, 0);
    const int counter = RandBelow(10) + words[4];
    // The counter is written only for an RTChara248; an object of another class is still placed.
    if (auto* walker = dynamic_cast<RTChara248*>(&object)) {
        walker->mWalkCounter = counter;
    }
    KeepWords(state, words.first(kWords));
}

void RTChara248::BeginDay(int /*dayIndex*/) {
    if (NeedWords(kWords, "RTChara248::BeginDay")) {
        Setup(*this, KeptWords(mState));
    }
}

void RTChara248::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    if (mWalkCounter == 0) {
        SetMotion(2);
        Wait(120);
        mWalkCounter = RandBelow(10) + Word(4);
        return;
    }
    // Every target lies exactly `radius` steps (along x plus along y) from home.
    const int radius = Word(2);
    const int b = RandBelow(radius);
    const int x = RandBelow(2) == 1 ? Word(0) - b : Word(0) + b;
    // Example: home (10, 4), radius 3 and b 1 give x 9 or 11 and y 2 or 6.
    const int y = RandBelow(2) == 1 ? Word(1) - (radius - b) : Word(1) + (radius - b);
    WalkTo(x, y, 1);
    --mWalkCounter;
}
