/*
 * Drives a member of the place-2 group from a six-word record. Setup writes place, speed, tile and
 * pose and keeps the words. BeginDay puts it back on its place-2 spot from the kept words each
 * morning. Think queues the move to place 18.
 */
#include "game/world/characters/RTChara190.h"

void RTChara190::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara190::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 2;
    state.SetSpeed(24);
    state.SetTile(words[0], words[1]);
    state.SetPose(0, words[2]);
    KeepWords(state, words.first(kWords));
}

void RTChara190::BeginDay(int /*dayIndex*/) {
    if (!NeedWords(kWords, "RTChara190::BeginDay")) {
        return;
    }
    mState.place = 2;
    TileNow(Word(0), Word(1));
    PoseNow(0, Word(2));
}

void RTChara190::QueueMove(bool withIcon) {
    if (withIcon) {
        SetIcon(0);
    }
    GoToPlace(18, 1);
    WalkTo(Word(3), Word(4), 1);
    SetMotion(0);
    SetDirection(Word(5));
    if (withIcon) {
        SetIcon(1);
    }
}

void RTChara190::Think() {
    // The frame must equal kMoveFrame exactly, so the move is queued on that one frame; without
    // the kept words nothing is queued.
    if (Frame() == kMoveFrame && HasWords(kWords)) {
        QueueMove(false);
    }
}
