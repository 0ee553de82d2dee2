#pragma once
// Tick count, sleep and local time. All safe from any thread; the local-time source is replaced only by
// tests, before other threads read it.

#include <cstdint>
#include <functional>

namespace platform::os {

// Milliseconds since an arbitrary start, wrapping at 2^32 like the system tick count.
std::uint32_t TickCount();
// Milliseconds since an arbitrary start on a 64-bit monotonic clock: never wraps, never goes back.
std::uint64_t MonotonicMs();
// Sleeps at least ms milliseconds; 0 yields the rest of the time slice.
void Sleep(std::uint32_t ms);

// The local date and time, field by field (month 1-12, dayOfWeek 0 Sunday - 6 Saturday).
struct LocalTime {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t dayOfWeek = 0;
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t milliseconds = 0;
    bool operator==(const LocalTime&) const = default;
};

LocalTime GetLocalTime();

// Replaces the clock behind GetLocalTime; an empty function restores the system clock.
void SetLocalTimeSource(std::function<LocalTime()> source);

} // namespace platform::os
