#pragma once
// A blocking prop that stays where its set-up put it; at step 0 its picture follows day and night.

#include "game/world/characters/RTCharaKit.h"

class RTChara450 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    // Record: place, x, y, keep-step, direction: step 0 when keep-step is 0. Keeps nothing.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
};
