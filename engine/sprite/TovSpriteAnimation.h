#pragma once
// One animation of a sprite sheet: its frames (cell, duration) in file order.

#include "engine/sprite/TovSpriteFile.h"

#include <vector>

class TovSpriteAnimation {
public:
    std::vector<TovSpriteFrame> frames;

    int GetFrameCount() const { return static_cast<int>(frames.size()); }
};
