#pragma once
// Crowd of place 6 that walks straight up and down its column between two rows.

#include "game/world/characters/RTCharaKit.h"

class RTChara227 : public RTCharaKit {
public:
    static constexpr int kWords = 4;
    // Record: x, y, turning y, speed.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
