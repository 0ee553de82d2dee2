/*
 * Setup and BeginDay place it from the kept words, and Think queues a run whenever idle at step 0.
 * QueueRun reads kept words 1, 4, 5 and 7; word 7 picks the axis.
 */
#include "game/world/characters/RTChara403.h"

void RTChara403::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara403::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 1;
    state.SetTile(words[2], words[3]);
    state.SetSpeed(words[6]);
    state.SetPose(-1, 0);
    KeepWords(state, words.first(kWords));
}

void RTChara403::QueueRun(RTChara& object) {
    const CharacterState& state = object.GetState();
    if (KeptWordCount(state) < kWords) {
        return;
    }
    const int pause = KeptWord(state, 1);
    const int a = KeptWord(state, 4);
    const int b = KeptWord(state, 5);
    const bool alongX = KeptWord(state, 7) == 0;
    object.WalkStraight(b, 0, alongX);
    object.PoseWait(pause, -1, 1);
    // The run goes out to b, pauses, comes back to b - 1, goes on to a and pauses. Once the queue
    // drains, Think starts the next run.
    object.WalkStraight(b - 1, -1, alongX);
    object.WalkStraight(a, 0, alongX);
    object.PoseWait(pause, -1, 1);
}

void RTChara403::BeginDay(int /*dayIndex*/) {
    if (!NeedWords(kWords, "RTChara403::BeginDay")) {
        return;
    }
    StepNow(0);
    Wait(Word(0));
    mState.place = 1;
    TileNow(Word(2), Word(3));
    SpeedNow(Word(6));
    PoseNow(-1, 0);
}

void RTChara403::Think() {
    if (IsIdle() && mState.step == 0) {
        QueueRun(*this);
    }
}
