/*
 * Counts the frames of a timed period. Start sets the limit and start hour and resets the count.
 * Tick advances the count only while the clock runs and stops at the limit. The getters work out
 * frames left, progress and the clock time from the count.
 */
#include "game/world/GameClock.h"

#include "engine/log/TovLog.h"

void GameClock::Start(int limit, int startHour, bool running) {
    // A negative length would leave the clock forever "up" with a negative number of frames left.
    if (limit < 0) {
        TovLog::Printf("GameClock::Start: length %d below 0; 0 used", limit);
        limit = 0;
    }
    mLimit = limit;
    mStartHour = startHour;
    mRunning = running;
    mFrame = 0;
}

void GameClock::Tick() {
    // The count stops at the limit, so IsTimeUp stays true and frames left stay 0.
    if (mRunning && mFrame < mLimit) {
        ++mFrame;
    }
}

int GameClock::GetFramesLeft() const {
    return mRunning ? mLimit - mFrame : kStoppedFramesLeft;
}

double GameClock::GetProgress() const {
    if (mLimit <= 0) {
        return 0.0;
    }
    return static_cast<double>(mFrame) / static_cast<double>(mLimit);
}

// Frame 27000 from hour 14 gives 27000/18000 + 14 = 15 and (27000/300) % 60 = 30, that is 15:30.
void GameClock::GetTime(int& hour, int& minute) const {
    hour = mFrame / kFramesPerHour + mStartHour;
    minute = (mFrame / kFramesPerMinute) % 60;
}
