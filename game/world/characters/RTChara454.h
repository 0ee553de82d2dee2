#pragma once
// Benches of place 11: they stand where set up and take the motion of their kept record every morning
// (0, or 1 once a classmate has taken the seat for good).

#include "game/world/characters/RTCharaKit.h"

class RTChara454 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    // Record: x, y. Place 11, pose (0, 3); keeps {11, x, y, 0, 3}.
    static void Setup(RTChara& object, std::span<const int> words);
    // Word 3 := 1: motion 1 from the object's next day start on. No-op for a missing object or too short a
    // record.
    static void SetDayMotion1(RTChara* object);

    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
};
