#pragma once
// A member of the group of place 2 one can talk to there; at 16:00 it moves to place 18 and wanders an
// area there.

#include "game/world/characters/RTCharaKit.h"

class RTChara193 : public RTCharaKit {
public:
    static constexpr int kWords = 8;
    static constexpr int kMoveFrame = 36000;
    // Record: x, y, direction in place 2; area x0, y0, x1, y1 in place 18; pause.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
};
