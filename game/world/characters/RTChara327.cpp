/*
 * Setup, BeginDay and OnMessage share the three kept words: home x, home y and speed. BeginDay
 * returns steps 0, 1 and 3 to the home tile at step 0 and leaves step 2 off the maps. Think moves
 * step 0 to step 1 and the gathering tile once the frame and flags allow, then queues milling
 * whenever idle.
 */
#include "game/world/characters/RTChara327.h"

void RTChara327::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara327::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 9;
    state.SetTile(words[0], words[1]);
    state.SetSpeed(words[2]);
    KeepWords(state, words.first(kWords));
}

void RTChara327::BeginDay(int /*dayIndex*/) {
    const int step = mState.step;
    if (step == 0 || step == 1 || step == 3) {
        mState.place = 9;
        TileNow(Word(0), Word(1));
        PoseNow(0, 2);
        StepNow(0);
    } else if (step == 2) {
        mState.place = 0;
    }
    // Cached once per morning, so a play of ADV 268 during the day only counts from the next day
    // start.
    mSawEvent268 = AdvPlayed(268) ? 1 : 0;
}

void RTChara327::QueueMilling() {
    // One to three steps; each target is one tile from the previous target, not from where it
    // actually stopped.
    const int n = 1 + RandBelow(3);
    int x = mState.TileX();
    int y = mState.TileY();
    for (int i = 0; i < n; ++i) {
        switch (RandBelow(4)) {
        case 0:
            ++x;
            break;
        case 1:
            --x;
            break;
        case 2:
            ++y;
            break;
        default:
            --y;
            break;
        }
        WalkTo(x, y, 1);
        SetMotion(0);
        Wait(5);
    }
    SetMotion(0);
    Wait(10);
}

void RTChara327::Think() {
    const int step = mState.step;
    if (step == 0) {
        if (Param(12) == 0 && Frame() >= kGatherFrom && mSawEvent268 != 0) {
            StepNow(1);
            WalkTo(10, 7, 1);
            SetMotion(0);
        }
    } else if ((step == 1 || step == 3) && IsIdle()) {
        QueueMilling();
    }
}

void RTChara327::OnMessage(int message, int /*argument*/) {
    switch (message) {
    case 270:
    case 517:
    case 1073:
        MoveToPlace(0);
        StepNow(2);
        break;
    case 1072:
        MoveToPlace(9);
        TileNow(Word(0), Word(1));
        SpeedNow(Word(2));
        StepNow(3);
        break;
    default:
        break;
    }
}
