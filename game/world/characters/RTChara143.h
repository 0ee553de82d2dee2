#pragma once
// Crowd of place 1 that stands for a first wait and then keeps pose 3 while at step 0.

#include "game/world/characters/RTCharaKit.h"

class RTChara143 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    // Record: x, y, direction, pause, first wait.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
