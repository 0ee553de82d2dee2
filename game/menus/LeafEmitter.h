#pragma once
// LeafEmitter: falling leaves of "leaf03.spr" spawned at random places of a rectangle, each turning,
// drifting and cycling through the sheet's eight cells, and dropped once well off screen. Draws from
// the game's one random source. Main thread only.

#include "engine/sprite/TovRect.h"
#include "engine/sprite/TovSprite.h"

#include <vector>

class LeafEmitter {
public:
    struct Range {
        int min, max;
    };
    struct Leaf {
        float x, y;
        int cellElapsed; // 0-59: cells 0-7 over 60 frames
        int cycles;
        float scale;
        float speed;     // pixels per frame
        float direction; // radians
        float spin;      // radians per frame
    };

    // scale in thousandths, speed in thousandths of a pixel per frame, direction in degrees, spin in
    // degrees per frame, delay in frames.
    void Start(const TovRect& area, Range scale, Range speed, Range direction, Range spin, Range delay);
    void Update();
    void Draw();

    const std::vector<Leaf>& GetLeaves() const { return mLeaves; }
    int GetCountdown() const { return mCountdown; }

    // min + a random number modulo (max - min); min when max is not above min.
    static int RandomIn(Range r);

private:
    void Spawn();

    TovSprite mSprite;
    std::vector<Leaf> mLeaves;
    int mCountdown = 0;
    TovRect mArea{};
    Range mScale{0, 0}, mSpeed{0, 0}, mDirection{0, 0}, mSpin{0, 0}, mDelay{0, 0};
};
