#include "game/minigames/common/FailureBanner.h"

namespace {

// Two rows of four letters: {x0, y0, x1, y1, x2, y2, ex, ey}. A letter falls from above to (x1, y1), rises
// to rest at (x2, y2) and later drops out of the bottom to (ex, ey). The fourth column is at 462.
// clang-format off
constexpr int kFailureRows[FailureBanner::kLetters][8] = {
    {176, -192, 176, 288, 176, 192, 176, 576},
    {272, -192, 272, 288, 272, 192, 272, 576},
    {368, -192, 368, 288, 368, 192, 368, 576},
    {462, -192, 462, 288, 462, 192, 462, 576},
    {176,  -96, 176, 336, 176, 288, 176, 672},
    {272,  -96, 272, 336, 272, 288, 272, 672},
    {368,  -96, 368, 336, 368, 288, 368, 672},
    {462,  -96, 462, 336, 462, 288, 462, 672},
};
// clang-format on

} // namespace

void FailureBanner::RunTimeline() {
    if (mFrame % 10 == 0 && mFrame / 10 < kLetters) {
        const int k = mFrame / 10;
        const int* r = kFailureRows[k];
        TweenMover& letter = GetLetter(k);
        letter.AddMove(r[0], r[1], r[2], r[3], 20, 0, 0, 1);
        letter.AddMove(r[2], r[3], r[4], r[5], 10, 0, 0, 1);
        letter.SetIndex(0);
    }
    if (mFrame == kFlyOutFrame) {
        for (int k = 0; k < GetLetterCount(); ++k) {
            const int* r = kFailureRows[k];
            GetLetter(k).AddMove(r[4], r[5], r[6], r[7], 20, 0, 360, 10);
        }
        mState = 1;
    }
}
