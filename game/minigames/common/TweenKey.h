#pragma once
// One segment of a caption letter's path: an x, a y and an angle track, each a straight line from `from`
// to `to` over `frames` frames whose counter wraps to 0 when it reaches them. A track of 0 frames shows `to`.
// Plain data.

template <class T> struct TweenTrack {
    T from{};
    T to{};
    int frames = 0;
    int counter = 0;

    // Integer tracks divide truncating toward zero; the angle track in floating point.
    T Value() const {
        if (frames == 0)
            return to;
        return from + (to - from) * static_cast<T>(counter) / static_cast<T>(frames);
    }
    void Step() {
        if (++counter >= frames)
            counter = 0;
    }
};

struct TweenKey {
    // Degrees to radians, as the captions give their turns.
    static constexpr float kRadiansPerDegree = 0.017453292f;

    TweenTrack<int> x;
    TweenTrack<int> y;
    TweenTrack<float> angle;
};
