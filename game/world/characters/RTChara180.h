#pragma once
// Wanderers: each walks to random tiles of its area, strikes a pose and pauses.

#include "game/world/characters/RTCharaKit.h"

class RTChara180 : public RTCharaKit {
public:
    static constexpr int kWords = 11;
    // Record: place, x, y, area x0, area y0, area x1, area y1, walk motion, speed, pause, pose motion. The
    // pose is not changed.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
