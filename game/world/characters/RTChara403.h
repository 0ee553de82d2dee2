#pragma once
// Crowd of place 1 that slides along a line to its far end, vanishes for a pause, slides back unseen and
// vanishes again.

#include "game/world/characters/RTCharaKit.h"

class RTChara403 : public RTCharaKit {
public:
    static constexpr int kWords = 8;
    // Record: first wait, pause, x, y, coordinate A, coordinate B, speed, axis (0 along x, else along y).
    static void Setup(RTChara& object, std::span<const int> words);
    // The run: slide to B, vanish for the pause, step back one tile unseen, slide to A, vanish again.
    static void QueueRun(RTChara& object);

    void BeginDay(int dayIndex) override;
    void Think() override;
};
