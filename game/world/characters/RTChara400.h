#pragma once
// Pacing crowd of place 1 that waits a while after the day start and stands still at each end.

#include "game/world/characters/RTCharaKit.h"

class RTChara400 : public RTCharaKit {
public:
    static constexpr int kWords = 7;
    // Record: pause, first wait, x0, y0, x1, y1, speed.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
