/*
 * Wanderer of place 15 from a four-word record. Whenever idle, Think queues random walks in a
 * fixed block. On the exact frame that LeaveFrame gives for today's weekday, it drops its queue,
 * goes to place 0, waits 9000 frames and returns to place 15. BeginDay does nothing.
 */
#include "game/world/characters/RTChara288.h"

void RTChara288::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara288::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 15;
    state.SetTile(words[0], words[1]);
    state.SetSpeed(words[2]);
    KeepWords(state, words.first(kWords));
}

int RTChara288::LeaveFrame(int weekday) {
    switch (weekday) {
    case 0:
    case 1:
        return 9000;
    case 2:
    case 3:
        return 42000;
    case 4:
    case 5:
        return 54000;
    default:
        return -1;
    }
}

void RTChara288::BeginDay(int /*dayIndex*/) {}

void RTChara288::QueueRandomWalk() {
    // y is 29 plus a draw bounded by 9, and x is 2 plus one bounded by 10.
    const int y = 29 + RandBelow(9);
    const int x = 2 + RandBelow(10);
    WalkTo(x, y, 1);
    SetMotion(0);
    Wait(Word(3));
}

void RTChara288::Think() {
    if (IsLeaveFrame()) {
        // Whatever it was doing is dropped, even in the middle of a walk.
        ClearActions();
        GoToPlace(0, 1);
        Wait(9000);
        GoToPlace(15, 1);
        return;
    }
    if (IsIdle() && HasWords(kWords)) {
        QueueRandomWalk();
    }
}
