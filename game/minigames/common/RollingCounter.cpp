#include "game/minigames/common/RollingCounter.h"

RollingCounter::~RollingCounter() = default;

int RollingCounter::Setup(const char* spriteFile, int digitBase, int units, int framesPerUnit) {
    static_cast<void>(mSprite.Load(spriteFile)); // a missing sheet draws no digits
    mDigits.SetSprite(&mSprite, digitBase);
    mFrames = units * framesPerUnit;
    if (mFrames > 0) {
        mFrom = units;
        mTo = 0;
    } else {
        // A negative time is no time: the counter shows 0 and stops on its first move.
        mFrom = mTo = mFrames = 0;
    }
    mElapsed = 0;
    return 0;
}

void RollingCounter::Move() {
    if (!running)
        return;
    ++mElapsed;
    if (mElapsed >= mFrames)
        running = false;
}

int RollingCounter::GetValue() const {
    if (mElapsed <= 0 && mFrames > 0)
        return mFrom;
    if (mElapsed >= mFrames)
        return mTo;
    // In 64 bits: a long game times a large count of frames passes 2^31.
    return static_cast<int>(mFrom + static_cast<long long>(mTo - mFrom) * mElapsed / mFrames);
}

void RollingCounter::Draw() {
    if (visible)
        mDigits.DrawRightAligned(mX, mY, 0, GetValue(), 0);
}
