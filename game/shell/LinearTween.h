#pragma once
// A straight ramp {from, to, frames, counter} stepped once a frame: the value is `from` until the
// counter passes 0, `to` once the counter reaches the frames, and the straight line between. The int
// variant takes the shared integer ramp's arithmetic (product before the division). Plain data.

#include "game/shell/LinearRamp.h"

namespace tween_detail {

constexpr int RampPoint(int from, int to, int counter, int frames) {
    return LinearRamp{from, to, frames, counter}.GetValue();
}
constexpr float RampPoint(float from, float to, int counter, int frames) {
    return from + (to - from) * static_cast<float>(counter) / static_cast<float>(frames);
}

} // namespace tween_detail

template <class T> struct LinearTween {
    T from{};
    T to{};
    int frames = 0;
    int counter = 0;

    constexpr T Value() const {
        if (counter <= 0 && frames > 0) {
            return from;
        }
        if (counter >= frames) {
            return to;
        }
        return tween_detail::RampPoint(from, to, counter, frames);
    }
    constexpr bool IsFinished() const { return counter >= frames; }

    // from = to = v, no frames: the value stays v.
    constexpr void Reset(T v) {
        from = v;
        to = v;
        frames = 0;
        counter = 0;
    }
    // A tween over no frames is at its end at once, so it starts there too.
    constexpr void Start(T newFrom, T newTo, int newFrames) {
        from = newFrames == 0 ? newTo : newFrom;
        to = newTo;
        frames = newFrames;
        counter = 0;
    }
    // One frame of a one-way tween.
    constexpr void Step() { ++counter; }
    // One frame of a looping tween: back to the start when the counter reaches the frames.
    constexpr void StepLoop() {
        if (++counter >= frames) {
            counter = 0;
        }
    }
    // Steps while the tween has frames left; true once it had finished before this call.
    constexpr bool StepUntilFinished() {
        if (counter < frames) {
            ++counter;
            return false;
        }
        return true;
    }
};

using LinearTweenInt = LinearTween<int>;
using LinearTweenFloat = LinearTween<float>;
