#pragma once
// Crowd of place 1 that keeps pose 3 until 16:00 and then stands in pose 2.

#include "game/world/characters/RTCharaKit.h"

class RTChara302 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    static constexpr int kEvening = 36000;

    void BeginDay(int dayIndex) override;
    void Think() override;
};
