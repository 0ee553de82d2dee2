#pragma once
// Like its base, but it stays hidden all day while type 23 accompanies the hero, keeps its place over
// night, and a classmate can hide it.

#include "game/world/characters/RTChara403.h"

class RTChara402 : public RTChara403 {
public:
    // Clear, queue SetMotion (-1), step 1. No-op for a missing object.
    static void Hide(RTChara* object);

    void BeginDay(int dayIndex) override;
};
