/*
 * Crowd of place 1 set from a five-word record. Each day resets step 0 and motion 0, then waits
 * word 4. After that, while it is idle at step 0, it queues motion 3 and a pause of word 3. Any
 * other step stops the loop.
 */
#include "game/world/characters/RTChara143.h"

void RTChara143::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara143::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 1;
    state.SetTile(words[0], words[1]);
    state.SetSpeed(24);
    state.SetPose(0, words[2]);
    KeepWords(state, words.first(kWords));
}

void RTChara143::BeginDay(int /*dayIndex*/) {
    StepNow(0);
    SetMotion(0);
    Wait(Word(4));
}

void RTChara143::Think() {
    if (!IsIdle() || mState.step != 0 || !HasWords(kWords)) {
        return;
    }
    SetMotion(3);
    Wait(Word(3));
}
