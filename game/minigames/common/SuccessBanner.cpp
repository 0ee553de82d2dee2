/*
 * Drops the six letters at frames 0, 10, ... 50 into their columns and sets state 1, finished, at
 * frame 200.
 */
#include "game/minigames/common/SuccessBanner.h"

namespace {
constexpr int kLetterColumns[SuccessBanner::kLetters] = {80, 176, 272, 368, 464, 560};
} // namespace

void SuccessBanner::RunTimeline() {
    if (mFrame % 10 == 0 && mFrame / 10 < kLetters)
        Drop(mFrame / 10, kLetterColumns[mFrame / 10]);
    if (mFrame == kEndFrame)
        mState = 1;
}
