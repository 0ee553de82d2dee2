#pragma once
// A group that stands in place 18 until 16:00, leaves, and is back the next morning.

#include "game/world/characters/RTCharaKit.h"

class RTChara294 : public RTCharaKit {
public:
    static constexpr int kWords = 3;
    static constexpr int kLeaveFrame = 36000;
    // Record: x, y, direction; only the speed is written, the day start places the object.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
