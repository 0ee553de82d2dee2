#pragma once
// The batting scoreboard: three bases (front = first base), the runs scored and the outs left. A hit of n
// moves the batter and every runner n bases; runners pushed past third base score. A miss costs an out and
// (as the scene sets it) clears the bases. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteValue.h"
#include "engine/task/TovGameObject.h"

#include <deque>

class BattingScoreboard : public TovGameObject {
public:
    static constexpr int kOuts = 10;
    static constexpr int kBoardCell = 35;
    static constexpr int kRunnerCell = 34;
    static constexpr int kRunsCell = 39;
    static constexpr int kOutCell = 33;
    static constexpr int kDigitCell = 19;

    BattingScoreboard();

    int Init() override;
    void Move() override {}
    void Draw() override;

    // hit: 0 miss, 1-4 bases; anything else changes nothing.
    void AddResult(int hit);

    const std::deque<int>& GetBases() const { return bases; }
    int GetRuns() const { return runs; }
    int GetOutsLeft() const { return outsLeft; }

    bool clearBasesOnOut = false;

private:
    TovSprite sprite;
    std::deque<int> bases;
    TovSprite digitSprite;
    TovSpriteValue digits;
    int runs = 0;
    int outsLeft = kOuts;
};
