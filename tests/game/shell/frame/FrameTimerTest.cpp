// The frame timer over a scripted clock: pacing, catch-up and sleeping, pass by pass.
#include "game/shell/FrameTimer.h"
#include "engine/task/TovTaskBase.h"
#include "engine/task/TovTaskManager.h"
#include "game/shell/FrameClock.h"
#include "game/shell/PriorityLadder.h"
#include "tests/game/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using shelltest::ScriptedClock;

// A task that counts its runs and calls a hook each time.
class CountingTask : public TovTaskBase {
public:
    void Run() override {
        if (hook)
            hook(runs);
        ++runs;
    }
    int runs = 0;
    std::function<void(int)> hook;
};

struct PacingCase {
    const char* name;
    std::uint64_t startMs;
    bool pacing;
    std::vector<int> workMs; // time each update phase takes, in order (0 past the end)
    int passes;
    int updates;
    int draws;
    std::vector<std::uint32_t> sleeps;
    int yields;
    int periodsInLastPass; // how far the last pass moved the schedule
};

constexpr std::uint64_t k2Pow32 = 0x100000000ull;

// clang-format off
const PacingCase kPacingCases[] = {
    // Reset at 1000; each frame works 5 ms and sleeps until due = whole ms below 1000 + k x 16.67.
    {"OnTimeFramesSleepUntilDue", 1000, true, {5, 5, 5}, 3, 3, 3, {11, 12, 12}, 0, 1},
    // The second frame takes 50 ms: two seeks back (due 1033, 1050 passed), the third check draws,
    // present finds due 1066 reached and does not sleep.
    {"FiftyMsFrameRunsTwoExtraUpdates", 1000, true, {0, 50}, 2, 4, 2, {16}, 0, 3},
    {"LateFrameRightAfterResetDrawsAtOnce", 1000, true, {50}, 1, 1, 1, {}, 0, 1},
    {"PacingOffOnlyYields", 1000, false, {50, 50, 50}, 3, 3, 3, {}, 3, 0},
    // The frames cross 2^32 ms: no burst of catch-up passes, no long sleep.
    {"StartNearTwoToThe32", k2Pow32 - 20, true, {5, 5, 5, 5}, 4, 4, 4, {11, 12, 12, 11}, 0, 1},
};
// clang-format on

class FramePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacing, PassesFollowTheSchedule) {
    const PacingCase& c = GetParam();
    TovTaskManager::Scoped scoped;
    ScriptedClock clock(c.startMs);
    int presents = 0;
    FrameTimer timer(&clock, [&] { ++presents; });
    timer.Setup(60, priority::kFrameUpdateStart, priority::kFrameSkipCheck, priority::kPresent);
    timer.SetPacing(c.pacing);

    CountingTask update;
    int draws = 0;
    update.hook = [&](int run) {
        if (run < int(c.workMs.size()))
            clock.now += std::uint64_t(c.workMs[std::size_t(run)]);
    };
    CountingTask draw;
    draw.hook = [&](int) { ++draws; };
    update.SetPriority(priority::kKeyboard);
    update.Register();
    draw.SetPriority(priority::kFilterBegin);
    draw.Register();
    scoped.Get().ApplyPending();

    double before = timer.GetScheduledMs();
    for (int pass = 0; pass < c.passes; ++pass) {
        before = timer.GetScheduledMs();
        scoped.Get().RunPass();
    }

    EXPECT_EQ(update.runs, c.updates);
    EXPECT_EQ(draws, c.draws);
    EXPECT_EQ(presents, c.draws);
    EXPECT_EQ(timer.GetUpdates(), c.updates);
    EXPECT_EQ(timer.GetPresents(), c.draws);
    EXPECT_EQ(clock.sleeps, c.sleeps);
    EXPECT_EQ(clock.yields, c.yields);
    EXPECT_NEAR(timer.GetScheduledMs() - before, c.periodsInLastPass * 1000.0 / 60.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(FrameTimer, FramePacing, ::testing::ValuesIn(kPacingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameTimer, FpsIsPresentsPerUpdateScaledToTheTarget) {
    ScriptedClock clock(0);
    FrameTimer timer(&clock, [] {});
    timer.SetPacing(false);
    EXPECT_EQ(timer.GetFps(), 0.0);
    for (int i = 0; i < 3; ++i)
        timer.CheckFrameSkip();
    timer.PresentAndWait();
    EXPECT_DOUBLE_EQ(timer.GetFps(), 20.0);
}

TEST(FrameTimer, SetupWithoutAUsableRateFallsBackToSixty) {
    for (const int fps : {0, -30}) {
        TovTaskManager::Scoped scoped;
        ScriptedClock clock(500);
        FrameTimer timer(&clock, [] {});
        timer.Setup(fps, priority::kFrameUpdateStart, priority::kFrameSkipCheck, priority::kPresent);
        EXPECT_EQ(timer.GetFpsTarget(), 60) << fps;
        EXPECT_NEAR(timer.GetPeriodMs(), 1000.0 / 60.0, 1e-9);
        EXPECT_DOUBLE_EQ(timer.GetScheduledMs(), 500.0);
        EXPECT_EQ(timer.GetExtraPasses(), 2);
    }
}

} // namespace
