/*
 * Keeps the batting score as a deque of base flags (1 means a runner), a run count and an outs
 * counter, and draws them from one sheet plus a digit sheet for the runs. AddResult is the only
 * method here that changes the score, and Draw reads it each frame. Init has to run before Draw so
 * that both sheets are loaded and the digit drawer points at its sheet.
 */
#include "game/minigames/batting/BattingScoreboard.h"

#include "game/minigames/common/CellDraw.h"

namespace {

constexpr int kBases = 3;
constexpr float kRunnerAt[kBases][2] = {{216.0f, 374.0f}, {155.0f, 313.0f}, {94.0f, 374.0f}};
constexpr float kOutAt[BattingScoreboard::kOuts][2] = {{340, 270}, {384, 270}, {428, 270}, {472, 270}, {516, 270},
                                                       {428, 320}, {472, 320}, {516, 320}, {560, 320}, {604, 320}};

} // namespace

BattingScoreboard::BattingScoreboard() : bases(kBases, 0) {}

int BattingScoreboard::Init() {
    static_cast<void>(sprite.Load("batting.spr"));
    static_cast<void>(digitSprite.Load("micomsys.spr"));
    digits.SetSprite(&digitSprite, kDigitCell);
    bases.assign(kBases, 0);
    return 0;
}

// Worked example: with runners on first and third, bases is {1,0,1}. A hit of 2 pushes 1 and then
// 0 to the front, giving {0,1,1,0,1}. Trimming from the back then pops 1 (a run) and 0, leaving
// {0,1,1}: the batter is on second and a runner is on third.
void BattingScoreboard::AddResult(int hit) {
    if (hit < 0 || hit > 4)
        return;
    if (hit == 0) {
        // Only when the scene sets the flag; otherwise the runners stay where they are after a
        // miss.
        if (clearBasesOnOut)
            bases.assign(kBases, 0);
        --outsLeft;
        return;
    }
    bases.push_front(1);
    for (int i = 0; i < hit - 1; ++i)
        bases.push_front(0);
    while (bases.size() > kBases) {
        if (bases.back() == 1)
            ++runs;
        bases.pop_back();
    }
}

void BattingScoreboard::Draw() {
    CellDraw::DrawCell(sprite, kBoardCell, 11.0f, 293.0f);
    // Bounded by both kBases and the deque's size, so it never reads past either kRunnerAt or
    // bases.
    for (int i = 0; i < kBases && i < static_cast<int>(bases.size()); ++i)
        if (bases[static_cast<std::size_t>(i)] == 1)
            CellDraw::DrawCell(sprite, kRunnerCell, kRunnerAt[i][0], kRunnerAt[i][1]);
    CellDraw::DrawCell(sprite, kRunsCell, 604.0f, 416.0f);
    digits.DrawRightAligned(582, 425, 0, runs, 0);
    // One mark is drawn per out left, at most kOuts of them; a count of zero or less draws none.
    for (int i = 0; i < outsLeft && i < kOuts; ++i)
        CellDraw::DrawCell(sprite, kOutCell, kOutAt[i][0], kOutAt[i][1]);
}
