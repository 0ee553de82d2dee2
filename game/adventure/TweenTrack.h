#pragma once
// One float track of an adventure tween: a straight ramp {from, to, frames, elapsed} read as `from`
// before the first step, `to` from the last step on, and the straight line between. Plain data.

#include <cstdint>

struct TweenTrack {
    float from = 0.0f;
    float to = 0.0f;
    std::int32_t frames = 0;
    std::int32_t elapsed = 0;

    constexpr float Value() const {
        if (elapsed < 1)
            return from;
        if (elapsed >= frames)
            return to;
        return from + (to - from) * static_cast<float>(elapsed) / static_cast<float>(frames);
    }
    // With 0 frames the value jumps; otherwise the ramp starts from where the track stands now.
    constexpr void Retarget(float target, std::int32_t steps) {
        from = steps > 0 ? Value() : target;
        to = target;
        frames = steps > 0 ? steps : 0;
        elapsed = 0;
    }
    // Counting stops one past the end (the value stays `to`), so a long-lived object cannot overflow.
    constexpr void Step() {
        if (elapsed <= frames)
            ++elapsed;
    }
};
