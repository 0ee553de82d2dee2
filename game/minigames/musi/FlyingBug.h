#pragma once
// One bug of the bug game: it rises from behind the foreground, turns to fall once above the screen (its
// draw task then moves to the falling priority, in front of the foreground and the catcher), can be
// knocked aside by the catcher's rim, and is gone below y 704. Main thread only.

#include "engine/sprite/TovRect.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

#include <cstdint>

class FlyingBug : public TovGameObject {
public:
    enum State { kRising = 0, kFalling = 1, kKnocked = 2, kGone = 3 };
    enum Kind { kGood = 0, kBad = 1 };
    static constexpr int kTurnY = -64;
    static constexpr int kGoneY = 704;

    FlyingBug(int kind, int x, int y, int vy, int fallSpeed, std::uint32_t fallingDrawPriority);
    ~FlyingBug() override;

    int Init() override;
    void Move() override;
    void Draw() override;

    void Knock(int newVx, int up, int newGravity);
    TovRect Rect() const { return {x - 20, y - 20, x + 20, y + 20}; }
    bool IsGone() const { return state == kGone; }
    // The sheet cell it shows: 3 + kind, 2 more while rising.
    int Cell() const { return 3 + kind + (state == kRising ? 2 : 0); }

    int state = kRising;
    int kind = kGood;
    std::uint32_t fallingDrawPriority = 0;
    int x = 0;
    int y = 0;
    int vx = 0;
    int vy = 0;
    int gravity = 0;
    int fallSpeed = 0;

private:
    TovSprite sprite;
};
