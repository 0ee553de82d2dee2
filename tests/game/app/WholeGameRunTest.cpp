#include "HeadlessTestSupport.h"

#include "engine/util/TovRandom.h"
#include "game/app/HeadlessRunner.h"
#include "game/shell/GameRoot.h"
#include "game/world/GameState.h"
#include "game/world/SceneRequest.h"
#include "game/world/StateBlock.h"
#include "tests/support/Sanitized.h"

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
#if !defined(DW_SANITIZED)

// The hook sees the new game's day and the next day once each. With daily re-seeding, generator draws before
// a day start do not reach the day: two runs that differ there end day 2 with the same saved state, while
// without re-seeding the same difference shows.
TEST_F(WholeGameRunTest, ReseedingEachDayMakesADayIndependentOfTheDrawsBeforeIt) {
    HeadlessOptions reseed;
    reseed.reseedDaily = true;
    const TwoDaysRun plain = PlayTwoDays(reseed);
    const TwoDaysRun disturbed = PlayTwoDays(reseed, true);
    EXPECT_EQ(plain.outcome, HeadlessRunner::kDone);
    EXPECT_EQ(plain.days, (std::vector<int>{0, 1}));
    EXPECT_EQ(disturbed.days, plain.days);
    EXPECT_EQ(disturbed.state, plain.state);

    const TwoDaysRun& once = PlainTwoDays();
    const TwoDaysRun onceDisturbed = PlayTwoDays({}, true);
    EXPECT_EQ(once.days, plain.days);
    EXPECT_NE(onceDisturbed.state, once.state);
}

// Time progress on the game's own worker plays the same run as inline; a day limit stops the run in the
// frame its day started, with the game's day index at the limit.
TEST_F(WholeGameRunTest, TheWorkerThreadPlaysAsInlineAndTheDayLimitStopsAtTheDayStart) {
    HeadlessOptions worker;
    worker.workerThread = true;
    const TwoDaysRun& inlineRun = PlainTwoDays();
    const TwoDaysRun workerRun = PlayTwoDays(worker);
    EXPECT_EQ(workerRun.outcome, HeadlessRunner::kDone);
    EXPECT_EQ(workerRun.report, inlineRun.report);
    EXPECT_TRUE(workerRun.titleSeen);

    HeadlessOptions limited;
    limited.untilDay = 1;
    const TwoDaysRun stopped = PlayTwoDays(limited);
    EXPECT_EQ(stopped.outcome, HeadlessRunner::kDone);
    EXPECT_EQ(stopped.dayIndex, 1);
    EXPECT_EQ(stopped.days, (std::vector<int>{0, 1}));
    EXPECT_LT(stopped.frames, inlineRun.frames);
}

#endif

} // namespace
