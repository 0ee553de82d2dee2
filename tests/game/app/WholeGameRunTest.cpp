#include "HeadlessTestSupport.h"

#include "engine/util/TovRandom.h"
#include "game/app/HeadlessRunner.h"
#include "game/shell/GameRoot.h"
#include "game/world/GameState.h"
#include "game/world/SceneRequest.h"
#include "game/world/StateBlock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class WholeGameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HeadlessFolder::HasSampleData())
            GTEST_SKIP() << "the sample data set is not built";
    }

    struct Run {
        int outcome = -1;
        int frames = 0;
        int dayIndex = -1;
        std::vector<int> days; // the day-start hook's calls
        std::uint64_t state = 0;
        std::string report;
        bool titleSeen = false;
    };

    // Plays data-src/runs/two-days.txt with seed 7. disturb: draws from the game's generator on the day's
    // result screen, as anything the day did differently would, just before day 2 starts.
    static Run PlayTwoDays(HeadlessOptions options, bool disturb = false) {
        HeadlessFolder folder;
        HeadlessScript script;
        std::vector<std::string> errors;
        EXPECT_TRUE(ParseHeadlessScript(ReadRunFile("two-days.txt"), script, errors));
        options.dataDir = folder.Path();
        options.seed = 7;
        HeadlessRunner runner(options);
        Run run;
        EXPECT_TRUE(runner.Start());
        runner.SetDayStartHook([&run](int day) { run.days.push_back(day); });
        bool disturbed = false;
        runner.SetFrameHook([&](int) {
            if (disturb && !disturbed && runner.GetMainSceneId() == SceneId::kResult) {
                for (int i = 0; i < 17; ++i)
                    static_cast<void>(TovRandom::Next());
                disturbed = true;
            }
        });
        run.outcome = runner.RunScript(script, 4000);
        EXPECT_EQ(disturbed, disturb);
        run.frames = runner.GetFrame();
        run.dayIndex = runner.GetRoot().GetGameState().GetStateBlock().GetDayIndex();
        run.state = runner.StateChecksum();
        run.report = runner.Report();
        run.titleSeen = runner.GetFirstTitleTime().has_value();
        return run;
    }
};

// The state checksum covers what a save keeps and nothing of the scene parameters.
TEST_F(WholeGameRunTest, TheStateChecksumCoversTheStateBlockButNotTheStore) {
    HeadlessFolder folder;
    HeadlessOptions options;
    options.dataDir = folder.Path();
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    const std::uint64_t state = runner.StateChecksum();
    const std::uint64_t all = runner.Checksum();
    runner.GetRoot().GetParameters().SetString("Test::Key", "1");
    EXPECT_EQ(runner.StateChecksum(), state);
    EXPECT_NE(runner.Checksum(), all);
    static_cast<void>(runner.GetRoot().GetGameState().GetStateBlock().SetParam(40, 3));
    EXPECT_NE(runner.StateChecksum(), state);
}

// Several two-day runs: seconds in a sanitizer build, and the game runs under the sanitizers in the game
// tests' script instead.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

// The hook sees the new game's day and the next day once each. With daily re-seeding, generator draws before
// a day start do not reach the day: two runs that differ there end day 2 with the same saved state, while
// without re-seeding the same difference shows.
TEST_F(WholeGameRunTest, ReseedingEachDayMakesADayIndependentOfTheDrawsBeforeIt) {
    HeadlessOptions reseed;
    reseed.reseedDaily = true;
    const Run plain = PlayTwoDays(reseed);
    const Run disturbed = PlayTwoDays(reseed, true);
    EXPECT_EQ(plain.outcome, HeadlessRunner::kDone);
    EXPECT_EQ(plain.days, (std::vector<int>{0, 1}));
    EXPECT_EQ(disturbed.days, plain.days);
    EXPECT_EQ(disturbed.state, plain.state);

    const Run once = PlayTwoDays({});
    const Run onceDisturbed = PlayTwoDays({}, true);
    EXPECT_EQ(once.days, plain.days);
    EXPECT_NE(onceDisturbed.state, once.state);
}

// Time progress on the game's own worker plays the same run as inline; a day limit stops the run in the
// frame its day started, with the game's day index at the limit.
TEST_F(WholeGameRunTest, TheWorkerThreadPlaysAsInlineAndTheDayLimitStopsAtTheDayStart) {
    HeadlessOptions worker;
    worker.workerThread = true;
    const Run inlineRun = PlayTwoDays({});
    const Run workerRun = PlayTwoDays(worker);
    EXPECT_EQ(workerRun.outcome, HeadlessRunner::kDone);
    EXPECT_EQ(workerRun.report, inlineRun.report);
    EXPECT_TRUE(workerRun.titleSeen);

    HeadlessOptions limited;
    limited.untilDay = 1;
    const Run stopped = PlayTwoDays(limited);
    EXPECT_EQ(stopped.outcome, HeadlessRunner::kDone);
    EXPECT_EQ(stopped.dayIndex, 1);
    EXPECT_EQ(stopped.days, (std::vector<int>{0, 1}));
    EXPECT_LT(stopped.frames, inlineRun.frames);
}

#endif

} // namespace
