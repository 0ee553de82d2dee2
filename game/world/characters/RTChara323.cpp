/*
 * Every day start reruns Setup on the kept words, so the member is placed again from its own
 * record. SetDayPlace and SetDayMotion only rewrite that record, and their change shows from the
 * next morning's BeginDay.
 */
#include "game/world/characters/RTChara323.h"

#include "game/world/characters/RTChara100.h"

void RTChara323::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara323::Setup")) {
        return;
    }
    // KeepWords runs after the type-100 setup, so tomorrow's BeginDay reads back these same five
    // words.
    RTChara100::Setup(object, words);
    KeepWords(object.GetState(), words.first(kWords));
}

void RTChara323::SetDayPlace(RTChara* object, int place) {
    if (object != nullptr) {
        (void)WriteKeptWord(object->GetState(), 0, place);
    }
}

void RTChara323::SetDayMotion(RTChara* object, int motion) {
    if (object != nullptr) {
        (void)WriteKeptWord(object->GetState(), 3, motion);
    }
}

void RTChara323::BeginDay(int /*dayIndex*/) {
    if (NeedWords(kWords, "RTChara323::BeginDay")) {
        Setup(*this, KeptWords(mState));
    }
}

void RTChara323::Think() {}
