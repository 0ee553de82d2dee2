#pragma once
// Crowd of place 8 that walks to random tiles at a fixed distance from its home and pauses after a random
// number of walks.

#include "game/world/characters/RTCharaKit.h"

class RTChara248 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    // Record: x, y, radius, speed, pause base. Place 8, pose (1, 0); the walk counter of an RTChara248 :=
    // random 10 + pause base.
    static void Setup(RTChara& object, std::span<const int> words);
    int GetWalkCounter() const { return mWalkCounter; }

    void BeginDay(int dayIndex) override;
    void Think() override;

private:
    int mWalkCounter = 0;
};
