#pragma once
// Pacing crowd: walks between two tiles of its place, pausing at each end.

#include "game/world/characters/RTCharaKit.h"

class RTChara175 : public RTCharaKit {
public:
    static constexpr int kWords = 8;
    // Record: place, x0, y0, x1, y1, motion, speed, pause.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
