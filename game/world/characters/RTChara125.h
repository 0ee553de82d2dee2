#pragma once
// Pacing crowd of place 1: walks back and forth between two tiles without pausing.

#include "game/world/characters/RTCharaKit.h"

class RTChara125 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    // Record: x0, y0, x1, y1, speed.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
