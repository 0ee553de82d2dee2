#pragma once
// People in a line of place 1: they wait, move up to the front row 41, walk away to row 10 and come back
// round to the end of the line. The line is rebuilt from the record every morning.

#include "game/world/characters/RTCharaKit.h"

class RTChara152 : public RTCharaKit {
public:
    static constexpr int kWords = 3;
    // Record: column (x = 68 - column), line position (0, 2 or 3), speed walking away.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
