/*
 * Runs the START caption frame by frame: RunTimeline plays the first sound at frame 0, drops a
 * letter every ten frames and at kFlyOutFrame sends every letter spinning to its edge target with
 * a trail, setting state 1. From then on Move switches off the trail of each letter that has left
 * the 640 by 480 screen.
 */
#include "game/minigames/common/StartBanner.h"

namespace {

constexpr int kColumns[StartBanner::kLetters] = {128, 224, 320, 416, 512};
// Where each letter flies to: off the left, bottom, top, bottom and right edges.
constexpr int kTargets[StartBanner::kLetters][2] = {{-128, 100}, {100, 604}, {320, -128}, {540, 604}, {704, 100}};

bool OnScreen(int x, int y) {
    return x >= 0 && x <= 639 && y >= 0 && y <= 479;
}

} // namespace

void StartBanner::RunTimeline() {
    if (mFrame == 0)
        PlaySound(mSoundId1);
    // Letter k drops at frame 10k, so frames 0 to 40 drop letters 0 to 4; from frame 50 on, mFrame
    // / 10 is at least 5 and nothing drops.
    if (mFrame % 10 == 0 && mFrame / 10 < kLetters)
        Drop(mFrame / 10, kColumns[mFrame / 10]);
    if (mFrame == kFlyOutFrame) {
        PlaySound(mSoundId2);
        for (int k = 0; k < GetLetterCount(); ++k) {
            TweenMover& letter = GetLetter(k);
            // From its column at y 240 to its target in 40 frames, turning 0 to 360 degrees every
            // 20.
            letter.AddMove(kColumns[k], 240, kTargets[k][0], kTargets[k][1], 40, 0, 360, 20);
            letter.SetTrail(true);
        }
        mState = 1;
    }
}

void StartBanner::Move() {
    if (mState == 0)
        RunTimeline();
    if (mState == 1) {
        for (TweenMover& letter : mLetters) {
            int x = 0, y = 0;
            letter.GetPosition(x, y);
            if (!OnScreen(x, y))
                letter.SetTrail(false);
        }
    }
    StepLetters();
    ++mFrame;
}
