/*
 * Places the benches of place 11. Setup stands them and keeps a five-word record whose word 3
 * holds the motion. SetDayMotion1 rewrites that word, and BeginDay applies words 3 and 4 as the
 * pose, so the change shows from the next day start.
 */
#include "game/world/characters/RTChara454.h"

#include "game/world/GameState.h"

namespace {

constexpr int kPlace = 11;

} // namespace

void RTChara454::Setup(RTChara& object, std::span<const int> words) {
    // Only x and y are read; the rest of the kept record is built here.
    if (!SetupWords(object, words, 2, "RTChara454::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = kPlace;
    state.SetTile(words[0], words[1]);
    state.SetPose(0, 3);
    const int kept[kWords] = {kPlace, words[0], words[1], 0, 3};
    KeepWords(state, kept);
}

void RTChara454::SetDayMotion1(RTChara* object) {
    if (object != nullptr) {
        (void)WriteKeptWord(object->GetState(), 3, 1);
    }
}

void RTChara454::BeginDay(int /*dayIndex*/) {
    if (NeedWords(kWords, "RTChara454::BeginDay")) {
        PoseNow(Word(3), Word(4));
    }
}

std::string RTChara454::SpriteFile() {
    return mOwner != nullptr && mOwner->IsNightMode() ? "cs123bt.txt" : "cs123at.txt";
}

void RTChara454::Think() {}
