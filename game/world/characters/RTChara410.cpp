/*
 * Runs the place-5 walker from its seven-word record. Setup and BeginDay both stand it on (x0,
 * y0), facing (x1, y1). Think, once idle, queues a whole loop: walk, vanish, pause, walk back,
 * vanish, pause.
 */
#include "game/world/characters/RTChara410.h"

void RTChara410::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara410::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 5;
    state.SetTile(words[0], words[1]);
    state.SetSpeed(words[4]);
    state.SetPose(0, FacingToward(words[0], words[1], words[2], words[3]));
    KeepWords(state, words.first(kWords));
}

void RTChara410::BeginDay(int /*dayIndex*/) {
    if (!NeedWords(kWords, "RTChara410::BeginDay")) {
        return;
    }
    mState.place = 5;
    TileNow(Word(0), Word(1));
    SpeedNow(Word(4));
    // Motion -1, the same motion used after each walk, so each day starts with the object vanished
    // until the first wait ends.
    PoseNow(-1, FacingToward(Word(0), Word(1), Word(2), Word(3)));
    Wait(Word(6));
}

void RTChara410::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    WalkTo(Word(2), Word(3), 0);
    SetMotion(-1);
    Wait(Word(5));
    WalkTo(Word(0), Word(1), 0);
    SetMotion(-1);
    Wait(Word(5));
}
