#pragma once
// An integer ramp from one value to another over a number of steps, shared by the per-frame interpolations
// (music fades, tweens). A plain value; no threading rule of its own.

#include <cstdint>

struct LinearRamp {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::int32_t frames = 0;
    std::int32_t elapsed = 0;

    // `from` before the first step, `to` once `elapsed` reaches `frames`, else the straight line between them.
    // The product is taken before the division (truncating toward zero), in 64 bits so that large ranges
    // cannot overflow on the way.
    constexpr std::int32_t GetValue() const {
        if (elapsed <= 0)
            return from;
        if (elapsed >= frames)
            return to;
        const std::int64_t span = static_cast<std::int64_t>(to) - from;
        return static_cast<std::int32_t>(from + static_cast<std::int64_t>(elapsed) * span / frames);
    }
    constexpr bool IsDone() const { return elapsed >= frames; }
    // With 0 steps (or fewer) the value jumps to `target`; otherwise the ramp runs there from where it stands now.
    constexpr void Retarget(std::int32_t target, std::int32_t steps) {
        from = steps > 0 ? GetValue() : target;
        to = target;
        frames = steps > 0 ? steps : 0;
        elapsed = 0;
    }
    // Counting stops one past the end (the value stays `to`), so a long-lived ramp cannot overflow.
    constexpr void Step() {
        if (elapsed <= frames)
            ++elapsed;
    }
};
