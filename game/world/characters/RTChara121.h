#pragma once
// Crowd of place 1 that keeps pose 3 after a first wait.

#include "game/world/characters/RTCharaKit.h"

class RTChara121 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    // Record: pause, first wait, x, y, direction.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
