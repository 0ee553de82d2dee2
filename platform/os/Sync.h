#pragma once
// Recursive lock and auto-reset events with wait-any, the stand-ins for critical sections and event
// objects. Every operation is safe from any thread.

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace platform::os {

// A lock the owning thread may take again; it is free once left as often as it was entered.
class RecursiveLock {
public:
    void Enter() { mMutex.lock(); }
    bool TryEnter() { return mMutex.try_lock(); }
    void Leave() { mMutex.unlock(); }

private:
    std::recursive_mutex mMutex;
};

// Waits with this value never time out.
inline constexpr std::uint32_t kWaitForever = 0xFFFFFFFFu;
// WaitAny's result when the time-out passed with no event set.
inline constexpr int kWaitTimeout = -1;

// An event that stays set until one waiter takes it; that waiter clears it (auto-reset).
class AutoResetEvent {
public:
    explicit AutoResetEvent(bool initiallySet = false);
    AutoResetEvent(const AutoResetEvent&) = delete;
    AutoResetEvent& operator=(const AutoResetEvent&) = delete;

    void Set();
    void Reset();
    // True when the event was taken within timeoutMs (kWaitForever: no limit).
    [[nodiscard]] bool Wait(std::uint32_t timeoutMs);

private:
    friend int WaitAny(AutoResetEvent* const* events, std::size_t count, std::uint32_t timeoutMs);
    bool mSet;
};

// Waits until one of the events is set, takes it and returns its index (the lowest set index when several
// are); kWaitTimeout after timeoutMs. An empty list or a null entry is refused with -2.
[[nodiscard]] int WaitAny(AutoResetEvent* const* events, std::size_t count, std::uint32_t timeoutMs);

} // namespace platform::os
