#pragma once
// Wanderers of place 11 that walk to random tiles of one of two fixed areas.

#include "game/world/characters/RTCharaKit.h"

class RTChara272 : public RTCharaKit {
public:
    static constexpr int kWords = 4;
    // Record: x, y, speed, pause.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
