#pragma once
// Crowd of place 5 that stands still for a while after the day start and then keeps a pose.

#include "game/world/characters/RTCharaKit.h"

class RTChara195 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    // Record: x, y, direction, pause, first wait.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
