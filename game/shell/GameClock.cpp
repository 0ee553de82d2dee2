#include "game/shell/GameClock.h"

void GameClock::Start(int limit, int startHour, bool running) {
    // A negative length would leave the clock forever "up" with a negative number of frames left.
    mLimit = limit < 0 ? 0 : limit;
    mStartHour = startHour;
    mRunning = running;
    mFrame = 0;
}

void GameClock::Tick() {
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

void GameClock::GetTime(int& hour, int& minute) const {
    hour = mFrame / kFramesPerHour + mStartHour;
    minute = (mFrame / kFramesPerMinute) % 60;
}
