#pragma once
// The bug game's catch count. `target` is the real count that the rules and the end test use; the number
// shown follows it one unit every 6 frames, so a burst of catches or a spill rolls by visibly.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteValue.h"
#include "engine/task/TovGameObject.h"

class CatchCounter : public TovGameObject {
public:
    static constexpr int kDigitCell = 19;
    static constexpr int kStepDelay = 5;
    static constexpr int kRightX = 200;
    static constexpr int kY = 32;
    static constexpr int kDigits = 3;

    CatchCounter() = default;
    ~CatchCounter() override;

    int Init() override;
    void Move() override;
    void Draw() override;

    // n may be negative (a spill).
    void Add(int n) { target += n; }

    int target = 0;
    int shown = 0;
    int delay = 0;

private:
    TovSprite sprite;
    TovSpriteValue digits;
};
