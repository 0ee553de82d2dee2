/*
 * Wraps steady_clock for tick counts and sleeps, and localtime_r for the date; GetLocalTime uses a
 * replaceable source guarded by a mutex, falling back to the system clock when none is set.
 */
#include "platform/os/Time.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <time.h>

namespace platform::os {
namespace {

std::mutex& SourceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<LocalTime()>& Source() {
    static std::function<LocalTime()> source;
    return source;
}

LocalTime SystemLocalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    // localtime_r fills a caller-owned tm, unlike localtime's shared buffer; tm_year counts from
    // 1900 and tm_mon from 0, hence the shifts below.
    localtime_r(&now.tv_sec, &parts);
    LocalTime result;
    result.year = static_cast<std::uint16_t>(parts.tm_year + 1900);
    result.month = static_cast<std::uint16_t>(parts.tm_mon + 1);
    result.dayOfWeek = static_cast<std::uint16_t>(parts.tm_wday);
    result.day = static_cast<std::uint16_t>(parts.tm_mday);
    result.hour = static_cast<std::uint16_t>(parts.tm_hour);
    result.minute = static_cast<std::uint16_t>(parts.tm_min);
    // A leap second reads as 59, as the system clock's own record would.
    result.second = static_cast<std::uint16_t>(parts.tm_sec > 59 ? 59 : parts.tm_sec);
    // Example: tv_nsec 999,999,999 gives 999.
    result.milliseconds = static_cast<std::uint16_t>(now.tv_nsec / 1000000);
    return result;
}

} // namespace

std::uint32_t TickCount() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Keeps the low 32 bits of the millisecond count, so the value wraps every 2^32 ms, about 49.7
    // days.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::uint64_t MonotonicMs() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void Sleep(std::uint32_t ms) {
    if (ms == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

LocalTime GetLocalTime() {
    std::function<LocalTime()> source;
    {
        std::lock_guard<std::mutex> guard(SourceMutex());
        // The function is copied and called outside the lock, so a slow source or one that calls
        // SetLocalTimeSource never blocks on this mutex.
        source = Source();
    }
    return source ? source() : SystemLocalTime();
}

void SetLocalTimeSource(std::function<LocalTime()> source) {
    std::lock_guard<std::mutex> guard(SourceMutex());
    Source() = std::move(source);
}

} // namespace platform::os
