#pragma once
// Crowd of place 5 that walks from one end to the other, vanishes for its pause, walks back and vanishes
// again.

#include "game/world/characters/RTCharaKit.h"

class RTChara410 : public RTCharaKit {
public:
    static constexpr int kWords = 7;
    // Record: x0, y0, x1, y1, speed, pause, first wait.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
