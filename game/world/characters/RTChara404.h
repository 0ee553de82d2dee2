#pragma once
// Sliding crowd of place 1 (the run of RTChara403) that slides only before 16:00.

#include "game/world/characters/RTCharaKit.h"

class RTChara404 : public RTCharaKit {
public:
    static constexpr int kEvening = 36000;

    void BeginDay(int dayIndex) override;
    void Think() override;
};
