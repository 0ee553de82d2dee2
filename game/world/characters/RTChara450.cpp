/*
 * Keeps a prop with no daily behaviour. Setup places it from a five-word record but keeps nothing,
 * and BeginDay and Think do nothing. SpriteFile picks the day or night picture at step 0 and an
 * empty name at any other step.
 */
#include "game/world/characters/RTChara450.h"

#include "game/world/GameState.h"

void RTChara450::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara450::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = words[0];
    state.SetTile(words[1], words[2]);
    state.SetPose(0, words[4]);
    // A nonzero keep-step leaves the step as it was before Setup.
    if (words[3] == 0) {
        state.step = 0;
    }
}

void RTChara450::BeginDay(int /*dayIndex*/) {}

std::string RTChara450::SpriteFile() {
    if (mState.step != 0) {
        return {};
    }
    return mOwner != nullptr && mOwner->IsNightMode() ? "cs306bt.txt" : "cs306at.txt";
}

void RTChara450::Think() {}
