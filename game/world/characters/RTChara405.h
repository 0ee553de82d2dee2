#pragma once
// Like its base while at step 0; it stays hidden all day while type 12 accompanies the hero, stops for the
// day at 16:00, and a classmate can hide it.

#include "game/world/characters/RTChara404.h"

class RTChara405 : public RTChara404 {
public:
    // Before 16:00 clear and queue SetMotion (-1); step 1 in any case. No-op for a missing object.
    static void HideBefore16(RTChara* object);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
