#pragma once
// SlideRamp: a linear move from one value to another over a number of frames, stepped once per frame
// by its owner (paged views). Two-axis moves keep one ramp per axis and step both together.

#include <cstdint>

class SlideRamp {
public:
    // frames 0 (or less): at the target at once and done.
    void Set(std::int32_t from, std::int32_t to, std::int32_t frames) {
        if (frames > 0) {
            mFrom = from;
            mTo = to;
            mFrames = frames;
        } else {
            mFrom = mTo = to;
            mFrames = 0;
        }
        mCounter = 0;
    }
    void Step() { ++mCounter; }
    bool Done() const { return mCounter >= mFrames; }
    // Truncates toward zero between the ends.
    std::int32_t Value() const {
        if (mCounter <= 0 && mFrames > 0)
            return mFrom;
        if (mCounter >= mFrames)
            return mTo;
        return mFrom + static_cast<std::int32_t>(std::int64_t(mTo - mFrom) * mCounter / mFrames);
    }

private:
    std::int32_t mFrom = 0;
    std::int32_t mTo = 0;
    std::int32_t mFrames = 0;
    std::int32_t mCounter = 0;
};

struct SlideRamp2D {
    SlideRamp x;
    SlideRamp y;
    void Set(int fromX, int fromY, int toX, int toY, int frames) {
        x.Set(fromX, toX, frames);
        y.Set(fromY, toY, frames);
    }
    void Step() {
        x.Step();
        y.Step();
    }
    bool Done() const { return x.Done() && y.Done(); }
};
