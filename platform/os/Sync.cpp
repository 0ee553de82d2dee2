#include "platform/os/Sync.h"

#include <chrono>
#include <condition_variable>

namespace platform::os {
namespace {

// All events share one lock and one condition: a waiter on several events must see a Set on any of them,
// and the game has only a handful of events, so the shared wake-up costs nothing worth a finer scheme.
std::mutex& EventMutex() {
    static std::mutex mutex;
    return mutex;
}

std::condition_variable& EventCondition() {
    static std::condition_variable condition;
    return condition;
}

} // namespace

AutoResetEvent::AutoResetEvent(bool initiallySet) : mSet(initiallySet) {}

void AutoResetEvent::Set() {
    {
        std::lock_guard<std::mutex> guard(EventMutex());
        mSet = true;
    }
    EventCondition().notify_all();
}

void AutoResetEvent::Reset() {
    std::lock_guard<std::mutex> guard(EventMutex());
    mSet = false;
}

bool AutoResetEvent::Wait(std::uint32_t timeoutMs) {
    AutoResetEvent* self = this;
    return WaitAny(&self, 1, timeoutMs) == 0;
}

int WaitAny(AutoResetEvent* const* events, std::size_t count, std::uint32_t timeoutMs) {
    if (events == nullptr || count == 0)
        return -2;
    for (std::size_t i = 0; i < count; ++i) {
        if (events[i] == nullptr)
            return -2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock<std::mutex> lock(EventMutex());
    for (;;) {
        for (std::size_t i = 0; i < count; ++i) {
            if (events[i]->mSet) {
                events[i]->mSet = false;
                return static_cast<int>(i);
            }
        }
        if (timeoutMs == kWaitForever) {
            EventCondition().wait(lock);
        } else if (EventCondition().wait_until(lock, deadline) == std::cv_status::timeout) {
            // One last look: a Set may have landed together with the time-out.
            for (std::size_t i = 0; i < count; ++i) {
                if (events[i]->mSet) {
                    events[i]->mSet = false;
                    return static_cast<int>(i);
                }
            }
            return kWaitTimeout;
        }
    }
}

} // namespace platform::os
