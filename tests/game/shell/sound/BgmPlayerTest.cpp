// The music player around its worker rules: stepped mode runs one worker pass per Execute, the thread runs
// them on its own, the mute switch posts only on a change, and shutting down discards what still waits.

#include "game/shell/sound/BgmPlayer.h"
#include "tests/support/RecordingBgmStreams.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// In stepped mode Play and CrossFade only queue; each Execute runs one worker pass. The first pass
// plays "a" (mode 1), the second starts the cross-fade to "b" (mode 3), and three more passes, two
// fade steps and the end, return to mode 1 with "a" dropped.
TEST(BgmPlayerTest, SteppedPlayerRunsOneWorkerPassPerFrame) {
    auto factory = std::make_shared<RecordingBgmStreamFactory>();
    BgmPlayer player(factory, BgmPlayer::Threading::kStepped);
    ASSERT_EQ(player.Init(), 0);
    player.Play("a", true);
    player.CrossFade(2, "b");
    EXPECT_EQ(player.GetQueuedCount(), 2u);
    EXPECT_TRUE(factory->GetLoaded().empty()) << "nothing runs before the frame";

    player.Execute();
    EXPECT_EQ(player.GetMode(), 1);
    EXPECT_EQ(player.GetCurrentName(), "a");
    player.Execute();
    EXPECT_EQ(player.GetMode(), 3);
    EXPECT_EQ(player.GetCurrentName(), "b");
    for (int i = 0; i < 3; ++i) // two fade steps, then the end of the cross-fade
        player.Execute();
    EXPECT_EQ(player.GetMode(), 1);
    EXPECT_EQ(factory->GetLoaded(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(factory->GetCalls().back(), "drop a");
}

TEST(BgmPlayerTest, MuteSwitchPostsOnlyOnAChange) {
    auto factory = std::make_shared<RecordingBgmStreamFactory>();
    BgmPlayer player(factory, BgmPlayer::Threading::kStepped);
    player.Play("a", true);
    player.Execute();
    factory->ClearCalls();

    // No change from the current state, so nothing is queued; the two true calls below queue one
    // command.
    player.SetMuted(false); // already unmuted
    EXPECT_EQ(player.GetQueuedCount(), 0u);
    player.SetMuted(true);
    player.SetMuted(true);
    EXPECT_EQ(player.GetQueuedCount(), 1u);
    player.Execute();
    EXPECT_EQ(player.GetMode(), 0) << "a stop leaves the player inactive";
    // A stop keeps the track name, so unmuting plays "a" again.
    EXPECT_EQ(player.GetCurrentName(), "a");
    player.SetMuted(false);
    player.Execute();
    EXPECT_EQ(player.GetMode(), 1);
    EXPECT_EQ(factory->GetCalls(), (std::vector<std::string>{"stop a", "play a"}));
}

TEST(BgmPlayerTest, ShutdownDiscardsQueuedCommandsAndIgnoresLaterOnes) {
    auto factory = std::make_shared<RecordingBgmStreamFactory>();
    {
        BgmPlayer player(factory, BgmPlayer::Threading::kStepped);
        player.Play("a", true);
        player.Execute();
        player.CrossFade(10, "b");
        player.Play("c", true);
        // Calling Shutdown twice is allowed; the queued cross-fade and play are discarded, so only
        // "a" was ever loaded.
        player.Shutdown();
        player.Shutdown();
        EXPECT_EQ(player.GetQueuedCount(), 0u);
        EXPECT_EQ(player.GetCurrentName(), "") << "the tracks are dropped";
        // After shutdown, Play queues nothing and Execute runs nothing.
        player.Play("d", true);
        player.Execute();
        EXPECT_EQ(player.GetQueuedCount(), 0u);
    }
    EXPECT_EQ(factory->GetLoaded(), std::vector<std::string>{"a"});
}

TEST(BgmPlayerTest, WorkerThreadRunsCommandsAndDestructionDiscardsTheRest) {
    auto factory = std::make_shared<RecordingBgmStreamFactory>();
    {
        BgmPlayer player(factory);
        ASSERT_EQ(player.Init(), 0);
        player.Play("a", true);
        // Polls the threaded worker for up to 20 seconds before failing.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (player.GetCurrentName() != "a") {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the worker never played the track";
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(player.GetMode(), 1);
        // One command per 16 ms tick: most of these are still queued when the player goes.
        for (int i = 0; i < 500; ++i)
            player.Play("t" + std::to_string(i), false);
    }
    const auto loaded = factory->GetLoaded();
    // Fewer than 400 of the 500 queued tracks were loaded, showing that destruction discarded the
    // rest.
    EXPECT_LT(loaded.size(), 400u);
    EXPECT_EQ(factory->GetCalls().back().rfind("drop", 0), 0u) << "the last track is dropped at destruction";
}

} // namespace
