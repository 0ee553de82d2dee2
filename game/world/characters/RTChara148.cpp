/*
 * Runner of place 1. Each morning BeginDay reruns Setup from the kept record, which returns it to
 * the record tile with the corner index at 0. Each idle Think queues a walk to one corner and
 * moves the index on modulo 4, for example from 3 to 0.
 */
#include "game/world/characters/RTChara148.h"

namespace {

struct Corner {
    int x;
    int y;
};
constexpr Corner kCorners[] = {{3, 5}, {3, 70}, {70, 70}, {70, 5}};

} // namespace

void RTChara148::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara148::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 1;
    state.SetTile(words[0], words[1]);
    state.SetSpeed(13);
    state.SetPose(0, 0);
    // Objects of other classes have no corner index, so for them the record alone is applied.
    if (auto* runner = dynamic_cast<RTChara148*>(&object)) {
        runner->mCornerIndex = 0;
    }
    KeepWords(state, words.first(kWords));
}

void RTChara148::BeginDay(int /*dayIndex*/) {
    if (NeedWords(kWords, "RTChara148::BeginDay")) {
        Setup(*this, KeptWords(mState));
    }
}

void RTChara148::Think() {
    if (!IsIdle()) {
        return;
    }
    const Corner& corner = kCorners[mCornerIndex];
    WalkTo(corner.x, corner.y, 2);
    mCornerIndex = (mCornerIndex + 1) % 4;
}
