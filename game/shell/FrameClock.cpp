/*
 * Backs the frame clock with the platform's monotonic millisecond clock and sleep; yielding is a
 * zero-millisecond sleep.
 */
#include "game/shell/FrameClock.h"

#include "platform/os/Time.h"

std::uint64_t SystemFrameClock::NowMs() {
    return platform::os::MonotonicMs();
}

void SystemFrameClock::Sleep(std::uint32_t ms) {
    platform::os::Sleep(ms);
}

void SystemFrameClock::Yield() {
    platform::os::Sleep(0);
}

SystemFrameClock& SystemFrameClock::Instance() {
    static SystemFrameClock clock;
    return clock;
}
