#pragma once
// Like its base while at step 0; it stands still all day while type 12 accompanies the hero, and a
// classmate can stop it.

#include "game/world/characters/RTChara302.h"

class RTChara304 : public RTChara302 {
public:
    // Before 16:00 clear and queue SetMotion (0); step 1 in any case. No-op for a missing object.
    static void StopBefore16(RTChara* object);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
