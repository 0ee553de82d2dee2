#pragma once
// Crowd members put back every morning on the place, tile and pose of their kept record; the story
// changes the record's place and motion for the next day.

#include "game/world/characters/RTCharaKit.h"

class RTChara323 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    // Record: place, x, y, motion, direction; the five words are kept.
    static void Setup(RTChara& object, std::span<const int> words);
    // Word 0 := place / word 3 := motion of the object's record; shows at its next day start. No-op for a
    // missing object or one with too short a record.
    static void SetDayPlace(RTChara* object, int place);
    static void SetDayMotion(RTChara* object, int motion);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
