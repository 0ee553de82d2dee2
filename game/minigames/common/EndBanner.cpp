/*
 * Steps the end banner each frame: a delay counts down first, then the timeline and the letters
 * advance.
 */
#include "game/minigames/common/EndBanner.h"

void EndBanner::Move() {
    if (mDelay >= 0) {
        // The sound plays once, when the delay reaches 0. The delay then drops to -1, and the
        // animation starts on the next frame.
        if (mDelay == 0)
            PlaySound(mSoundId);
        --mDelay;
        return;
    }
    if (mState == 0)
        RunTimeline();
    StepLetters();
    ++mFrame;
}
