/*
 * Checks GameClock, which counts frames from 0 up to the length passed to Start and then holds
 * there. It shows the current frame as hours and minutes from the start hour. It reports progress
 * as the fraction of that length already passed. A clock started with false never moves at all.
 */
#include "game/world/GameClock.h"

#include <gtest/gtest.h>

namespace {

TEST(GameClockTest, DayRunsToItsLimitAndStaysThere) {
    GameClock clock;
    // Over 72000 frames the clock runs from 14 to 18, so each hour is 18000 frames and each minute
    // 300.
    clock.Start(72000, 14, true);
    for (int i = 0; i < 71999; ++i) {
        clock.Tick();
    }
    EXPECT_EQ(clock.GetFramesLeft(), 1);
    EXPECT_FALSE(clock.IsTimeUp());
    clock.Tick();
    EXPECT_TRUE(clock.IsTimeUp());
    EXPECT_EQ(clock.GetFramesLeft(), 0);
    // Ticks past the limit must not move the frame beyond 72000, which keeps progress at exactly
    // 1.0.
    clock.Tick();
    clock.Tick();
    EXPECT_EQ(clock.GetFrame(), 72000);
    EXPECT_DOUBLE_EQ(clock.GetProgress(), 1.0);
}

struct TimeCase {
    int frame;
    int hour;
    int minute;
};

TEST(GameClockTest, FramesShowAsHoursAndMinutesFromTheStartHour) {
    // The cases sit on both sides of each minute and hour boundary. Frame 299 is still 14:00, 300
    // is 14:01, 18300 is 15:01 (18000 + 300), and 72000 is 18:00.
    const TimeCase cases[] = {
        {0, 14, 0}, {299, 14, 0}, {300, 14, 1}, {17999, 14, 59}, {18000, 15, 0}, {18300, 15, 1}, {72000, 18, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        GameClock clock;
        clock.Start(72000, 14, true);
        for (int i = 0; i < c.frame; ++i) {
            clock.Tick();
        }
        int hour = -1;
        int minute = -1;
        clock.GetTime(hour, minute);
        EXPECT_EQ(hour, c.hour);
        EXPECT_EQ(minute, c.minute);
        // FrameOf gives the first frame of that minute, counted from hour 14, so frame 299 expects
        // 0.
        EXPECT_EQ(GameClock::FrameOf(c.hour, c.minute), c.frame - c.frame % 300);
    }
}

TEST(GameClockTest, NightEndsAtTwentyWithoutWrapping) {
    GameClock clock;
    // At 300 frames a minute, 36000 frames span two hours. The 40000 ticks overshoot to show the
    // hour stops at 20.
    clock.Start(36000, 18, true);
    for (int i = 0; i < 40000; ++i) {
        clock.Tick();
    }
    int hour = 0;
    int minute = 0;
    clock.GetTime(hour, minute);
    EXPECT_EQ(hour, 20);
    EXPECT_EQ(minute, 0);
    EXPECT_TRUE(clock.IsTimeUp());
}

TEST(GameClockTest, StoppedClockNeverAdvancesNorRunsOut) {
    GameClock clock;
    clock.Start(72000, 14, false);
    for (int i = 0; i < 100; ++i) {
        clock.Tick();
    }
    EXPECT_EQ(clock.GetFrame(), 0);
    EXPECT_FALSE(clock.IsTimeUp());
    // A clock started with false reports 999999 frames left, not its length.
    EXPECT_EQ(clock.GetFramesLeft(), 999999);
}

TEST(GameClockTest, ProgressOfAClockWithoutLengthIsZero) {
    GameClock fresh;
    // A default-built clock has no length yet and still reports progress 0.
    EXPECT_DOUBLE_EQ(fresh.GetProgress(), 0.0);
    GameClock clock;
    clock.Start(72000, 14, true);
    for (int i = 0; i < 36000; ++i) {
        clock.Tick();
    }
    EXPECT_DOUBLE_EQ(clock.GetProgress(), 0.5);
}

} // namespace
