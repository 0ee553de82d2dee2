#pragma once
// The static crowd and the props: the object keeps the place, tile and pose of its set-up (and whatever
// the story or other characters set) for the whole game.

#include "game/world/characters/RTCharaKit.h"

class RTChara100 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    // Record: place, x, y, motion, direction. Keeps nothing.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
