#pragma once
// Like its base, but it stands still all day while type 23 accompanies the hero, and a classmate can stop
// it.

#include "game/world/characters/RTChara143.h"

class RTChara142 : public RTChara143 {
public:
    // Clear, step 1, queue SetMotion (0). No-op for a missing object.
    static void Stop(RTChara* object);

    void BeginDay(int dayIndex) override;
};
