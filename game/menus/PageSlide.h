#pragma once
// The page turn of the recollection and music screens: the page shown slides one screen width out to one
// side while the next comes in from the other, over a fixed number of frames. Plain data; main thread.

#include "game/shell/LinearRamp.h"

struct PageSlide {
    static constexpr int kFrames = 36;
    static constexpr int kDistance = 640;

    LinearRamp ramp;
    bool forward = true; // the next page comes in from the right

    void Start(bool toNext) {
        ramp = {0, kDistance, kFrames, 0};
        forward = toNext;
    }
    // Where the incoming page waits when the slide starts.
    int IncomingStartX() const { return forward ? kDistance : -kDistance; }
    // One frame: the two pages' x offsets after it, or false when the slide had already ended.
    bool Step(int& outgoingX, int& incomingX) {
        if (ramp.IsDone())
            return false;
        ramp.Step();
        const int v = ramp.GetValue();
        outgoingX = forward ? -v : v;
        incomingX = forward ? kDistance - v : v - kDistance;
        return true;
    }
    int GetCounter() const { return ramp.elapsed; }
};
