#pragma once
// Runners of place 1 that walk the four corners of one square, round and round.

#include "game/world/characters/RTCharaKit.h"

class RTChara148 : public RTCharaKit {
public:
    static constexpr int kWords = 2;
    // Record: x, y. Place 1, speed 13, pose (0, 0); the corner index of an RTChara148 starts at 0.
    static void Setup(RTChara& object, std::span<const int> words);
    // The corner walked to next: (3, 5), (3, 70), (70, 70), (70, 5) by index 0-3.
    int GetCornerIndex() const { return mCornerIndex; }

    void BeginDay(int dayIndex) override;
    void Think() override;

private:
    int mCornerIndex = 0;
};
