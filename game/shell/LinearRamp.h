#pragma once
// A ramp from one value to another over a number of steps, shared by the per-frame interpolations (music
// fades, tweens, the adventure's float tracks). A plain value; no threading rule of its own.

#include <concepts>
#include <cstdint>

template <class T> struct LinearRampOf {
    T from{};
    T to{};
    std::int32_t frames = 0;
    std::int32_t elapsed = 0;

    // `from` before the first step, `to` once `elapsed` reaches `frames`, else the straight line between them.
    constexpr T GetValue() const {
        if (elapsed <= 0)
            return from;
        if (elapsed >= frames)
            return to;
        return Between();
    }
    constexpr bool IsDone() const { return elapsed >= frames; }
    // With 0 steps (or fewer) the value jumps to `target`; otherwise the ramp runs there from where it stands now.
    constexpr void Retarget(T target, std::int32_t steps) {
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

private:
    // Integers take the product before the division (truncating toward zero), in 64 bits so that large
    // ranges cannot overflow on the way.
    constexpr T Between() const requires std::integral<T> {
        const std::int64_t span = static_cast<std::int64_t>(to) - from;
        return static_cast<T>(from + static_cast<std::int64_t>(elapsed) * span / frames);
    }
    constexpr T Between() const requires std::floating_point<T> {
        return from + (to - from) * static_cast<T>(elapsed) / static_cast<T>(frames);
    }
};

using LinearRamp = LinearRampOf<std::int32_t>;
