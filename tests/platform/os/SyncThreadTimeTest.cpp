// Events with wait-any, the recursive lock, threads, and the replaceable local-time clock.
#include "platform/os/Sync.h"
#include "platform/os/Thread.h"
#include "platform/os/Time.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace platform::os;

// Wait(0) only polls and never blocks. A default event starts unset, and the constructor argument
// true starts it set; Reset clears that before any wait can take it.
TEST(AutoResetEvent, OneWaitTakesTheEventAndClearsIt) {
    AutoResetEvent event;
    EXPECT_FALSE(event.Wait(0));
    event.Set();
    EXPECT_TRUE(event.Wait(0));
    EXPECT_FALSE(event.Wait(0)) << "auto-reset: taken by the first wait";
    AutoResetEvent initially(true);
    initially.Reset();
    EXPECT_FALSE(initially.Wait(0));
}

// A wait of 10 ms with nothing set must run out and return kWaitTimeout, not an index.
TEST(AutoResetEvent, WaitAnyReturnsTheLowestSetIndexAndTakesOnlyIt) {
    AutoResetEvent a;
    AutoResetEvent b;
    AutoResetEvent c;
    AutoResetEvent* events[] = {&a, &b, &c};
    EXPECT_EQ(WaitAny(events, 3, 10), kWaitTimeout);
    // c is set before b, yet the first poll returns 1. The lowest set index wins whatever order
    // the sets came in, and only b is taken, so c is still set for the next poll.
    c.Set();
    b.Set();
    EXPECT_EQ(WaitAny(events, 3, 0), 1);
    EXPECT_EQ(WaitAny(events, 3, 0), 2);
    EXPECT_EQ(WaitAny(events, 3, 0), kWaitTimeout);
    // A count of zero and an array holding a null pointer are both refused with -2, which is kept
    // apart from kWaitTimeout.
    EXPECT_EQ(WaitAny(events, 0, 0), -2);
    AutoResetEvent* withNull[] = {&a, nullptr};
    EXPECT_EQ(WaitAny(withNull, 2, 0), -2);
}

TEST(AutoResetEvent, WaitAnyWakesForASetFromAnotherThread) {
    AutoResetEvent first;
    AutoResetEvent second;
    AutoResetEvent* events[] = {&first, &second};
    Thread setter;
    // The setter may run before or after WaitAny starts to block, and the set must be seen either
    // way. Because the wait is kWaitForever, a lost set would hang the test instead of failing it.
    ASSERT_TRUE(setter.Start([&]() {
        second.Set();
        return 0;
    }));
    EXPECT_EQ(WaitAny(events, 2, kWaitForever), 1);
    setter.Join();
}

TEST(RecursiveLock, TheOwnerMayEnterAgainOthersMayNot) {
    RecursiveLock lock;
    lock.Enter();
    // TryEnter by the owner succeeds and adds a second hold, so the lock is free again only after
    // two Leave calls.
    EXPECT_TRUE(lock.TryEnter());
    // It starts true so the expectation fails if the thread body never stores its result.
    std::atomic<bool> otherGotIt{true};
    Thread other;
    ASSERT_TRUE(other.Start([&]() {
        otherGotIt = lock.TryEnter();
        // The other thread leaves only when it did get the lock, so a failing run never ends with
        // the lock held by a thread that has exited.
        if (otherGotIt)
            lock.Leave();
        return 0;
    }));
    other.Join();
    EXPECT_FALSE(otherGotIt);
    lock.Leave();
    lock.Leave();
    EXPECT_TRUE(lock.TryEnter());
    lock.Leave();
}

TEST(Thread, RunsItsBodyAndKeepsTheExitCode) {
    Thread thread;
    // Join on a Thread that never started returns 0 and does not block.
    EXPECT_EQ(thread.Join(), 0) << "nothing attached";
    AutoResetEvent release;
    std::atomic<std::uint32_t> seenId{0};
    ASSERT_TRUE(thread.Start([&]() {
        seenId = CurrentThreadId();
        (void)release.Wait(kWaitForever);
        return 42;
    }));
    EXPECT_TRUE(thread.IsAttached());
    EXPECT_NE(thread.Id(), 0u);
    EXPECT_FALSE(thread.Start([] { return 0; })) << "one thread at a time";
    release.Set();
    // Join returns the body's return value and detaches the thread. seenId was stored before the
    // body waited, so it is set by now.
    EXPECT_EQ(thread.Join(), 42);
    EXPECT_FALSE(thread.IsAttached());
    EXPECT_NE(seenId.load(), CurrentThreadId());
}

TEST(Time, TickCountAndMonotonicMsMoveForwardAcrossASleep) {
    const std::uint32_t start = TickCount();
    const std::uint64_t start64 = MonotonicMs();
    Sleep(5);
    // The cast keeps the difference right when the 32-bit tick count wraps between reads: a start
    // of 0xFFFFFFFE and a later 3 give 5.
    EXPECT_GE(static_cast<std::uint32_t>(TickCount() - start), 5u);
    EXPECT_GE(MonotonicMs() - start64, 5u);
}

TEST(Time, LocalTimeSourceCanBeReplaced) {
    const LocalTime fixed{2003, 7, 5, 25, 20, 23, 43, 512};
    SetLocalTimeSource([fixed] { return fixed; });
    EXPECT_EQ(GetLocalTime(), fixed);
    // An empty function brings back the real clock for later tests. Since the real time is
    // unknown, the checks below only bound each field.
    SetLocalTimeSource({});
    const LocalTime now = GetLocalTime();
    EXPECT_GE(now.year, 2020);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_LE(now.dayOfWeek, 6);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_LE(now.hour, 23);
    EXPECT_LE(now.second, 59);
    EXPECT_LE(now.milliseconds, 999);
}
