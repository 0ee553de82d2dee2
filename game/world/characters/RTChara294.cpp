/*
 * Setup only sets speed 24 and keeps the three words. Each morning BeginDay puts the group in
 * place 18 at the kept tile and direction. Think sends it to place 0 if it is idle on the exact
 * kLeaveFrame.
 */
#include "game/world/characters/RTChara294.h"

void RTChara294::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara294::Setup")) {
        return;
    }
    object.GetState().SetSpeed(24);
    KeepWords(object.GetState(), words.first(kWords));
}

void RTChara294::BeginDay(int /*dayIndex*/) {
    if (!NeedWords(kWords, "RTChara294::BeginDay")) {
        return;
    }
    mState.place = 18;
    TileNow(Word(0), Word(1));
    PoseNow(2, Word(2));
}

void RTChara294::Think() {
    if (IsIdle() && Frame() == kLeaveFrame) {
        GoToPlace(0, 1);
    }
}
