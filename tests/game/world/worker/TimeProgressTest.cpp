// The time-progress worker: how many frames it runs, the percentages it publishes, stopping it mid-run, a new
// start replacing a running worker, and the main thread joining it once it has seen 100 percent. The test
// objects wait on each other, never on the clock.

#include "game/world/TimeProgress.h"

#include "game/world/GameState.h"
#include "support/WorldTestSupport.h"

#include <gtest/gtest.h>

#include "engine/log/TovLog.h"
#include "engine/util/TovRandom.h"
#include "game/world/MailRecord.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace {

using worldtest::CountingChara;

// Waits (yielding) until the worker has published 100 percent, then lets the game state join it.
void WaitUntilDone(GameState& game, const smart_ptr<TimeProgress>& progress) {
    while (!progress->IsDone()) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(game.FinishTimeProgress());
}

// A game with no world but the test's day object and a clock with 1000 frames to go.
class TimeProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        mGame = std::make_unique<GameState>();
        mGame->GetClock().Start(kFramesLeft, 14, true);
        GameStateTestAccess::DayObjects(*mGame).push_back(&mCounter);
    }
    void TearDown() override { mGame.reset(); }

    static constexpr int kFramesLeft = 1000;
    CountingChara mCounter; // outlives the game
    std::unique_ptr<GameState> mGame;
};

TEST_F(TimeProgressTest, RunsTheFramesAskedForButNeverMoreThanAreLeft) {
    struct Case {
        int requested;
        int expectRun;
    };
    const Case cases[] = {{-1, 1000}, {500, 500}, {1000, 1000}, {2000, 1000}, {1, 1}, {0, 0}, {-7, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        mGame->GetClock().Start(kFramesLeft, 14, true);
        mCounter.frames = 0;
        smart_ptr<TimeProgress> progress = mGame->StartTimeProgress(c.requested);
        ASSERT_TRUE(progress);
        EXPECT_EQ(mGame->GetProgressFrames(), c.expectRun);
        WaitUntilDone(*mGame, progress);
        EXPECT_EQ(mCounter.frames, c.expectRun);
        EXPECT_EQ(mGame->GetClock().GetFrame(), c.expectRun);
        EXPECT_EQ(progress->GetPercent(), 100);
        EXPECT_FALSE(mGame->IsTimeProgressRunning());
    }
}

TEST_F(TimeProgressTest, PercentFollowsTheFramesAndReaches100OnlyAfterTheLoop) {
    struct Case {
        int frames;
        std::vector<int> seenByFrame; // the percent each frame's objects see (written after the frame before)
    };
    const Case cases[] = {
        {3, {0, 0, 33}},
        {4, {0, 0, 25, 50}},
        {7, {0, 0, 14, 28, 42, 57, 71}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        mGame->GetClock().Start(kFramesLeft, 14, true);
        std::vector<int> seen;
        mCounter.onFrame = [&](int) { seen.push_back(GameStateTestAccess::WorkerProgress(*mGame)->GetPercent()); };
        smart_ptr<TimeProgress> progress = mGame->StartTimeProgress(c.frames);
        WaitUntilDone(*mGame, progress);
        EXPECT_EQ(seen, c.seenByFrame);
        EXPECT_EQ(progress->GetPercent(), 100);
        EXPECT_TRUE(progress->IsDone());
    }
}

TEST_F(TimeProgressTest, NoFramesToRunIsDoneAtTheFirstCheck) {
    mGame->GetClock().Start(0, 14, true);
    smart_ptr<TimeProgress> progress = mGame->StartTimeProgress(-1);
    WaitUntilDone(*mGame, progress);
    EXPECT_EQ(mCounter.frames, 0);
}

// The worker's object stops at `frame` until the abort flag is set, so the abort lands exactly there.
void HoldAtFrameUntilAbort(CountingChara& chara, GameState& game, int frame, std::latch& reached) {
    chara.onFrame = [&game, &reached, frame](int at) {
        if (at != frame) {
            return;
        }
        reached.count_down();
        while (!GameStateTestAccess::AbortRequested(game)) {
            std::this_thread::yield();
        }
    };
}

TEST_F(TimeProgressTest, AbortStopsAfterTheCurrentFrameWithThePercentBelow100) {
    struct Case {
        int frames;
        int abortAt;
        int expectPercent;
    };
    const Case cases[] = {{3, 2, 66}, {10, 4, 40}, {10, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abortAt);
        mGame->GetClock().Start(kFramesLeft, 14, true);
        mCounter.frames = 0;
        std::latch reached(1);
        HoldAtFrameUntilAbort(mCounter, *mGame, c.abortAt, reached);
        smart_ptr<TimeProgress> progress = mGame->StartTimeProgress(c.frames);
        reached.wait();
        EXPECT_TRUE(mGame->IsTimeProgressRunning());
        mGame->StopTimeProgress();
        EXPECT_EQ(mCounter.frames, c.abortAt + 1);
        EXPECT_EQ(mGame->GetClock().GetFrame(), c.abortAt + 1);
        EXPECT_EQ(progress->GetPercent(), c.expectPercent);
        EXPECT_FALSE(progress->IsDone());
    }
}

TEST_F(TimeProgressTest, DestroyingTheGameStateStopsARunningWorker) {
    std::latch reached(1);
    HoldAtFrameUntilAbort(mCounter, *mGame, 5, reached);
    smart_ptr<TimeProgress> progress = mGame->StartTimeProgress(-1);
    reached.wait();
    mGame.reset();
    EXPECT_EQ(mCounter.frames, 6);
    EXPECT_EQ(progress->GetPercent(), 0); // 100 * 5 / 1000
}

TEST_F(TimeProgressTest, ANewStartStopsAndJoinsTheRunningWorkerFirst) {
    std::latch reached(1);
    HoldAtFrameUntilAbort(mCounter, *mGame, 0, reached);
    smart_ptr<TimeProgress> first = mGame->StartTimeProgress(-1);
    reached.wait();

    smart_ptr<TimeProgress> second = mGame->StartTimeProgress(5);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_FALSE(first->IsDone()) << "the first worker was stopped after its first frame";
    WaitUntilDone(*mGame, second);
    // One frame of the first run, then the five of the second.
    EXPECT_EQ(mCounter.frames, 6);
    EXPECT_EQ(mGame->GetClock().GetFrame(), 6);
}

TEST_F(TimeProgressTest, TheWorldIsTheMainThreadsAgainOnceTheWorkerReported100) {
    smart_ptr<TimeProgress> progress = mGame->StartTimeProgress(50);
    while (!progress->IsDone()) {
        std::this_thread::yield();
    }
    // The tick joins the finished worker before it touches anything.
    mGame->Tick();
    EXPECT_FALSE(mGame->IsTimeProgressRunning());
    EXPECT_EQ(mCounter.frames, 51);
    EXPECT_EQ(mGame->GetClock().GetFrame(), 51);
    // Mails posted by the worker's objects are the main thread's after the join.
    mCounter.onFrame = [this](int) { mGame->PostMail("from the worker"); };
    progress = mGame->StartTimeProgress(2);
    WaitUntilDone(*mGame, progress);
    EXPECT_EQ(mGame->GetMails().size(), 2u);
}

// A main-thread entry that touches the world while the worker runs is a caller's fault: it is logged, the
// worker is stopped first, and debug builds assert (so this runs in release builds only).
TEST_F(TimeProgressTest, MainThreadEntriesStopARunningWorkerFirst) {
#ifndef NDEBUG
    GTEST_SKIP() << "debug builds assert on this fault";
#endif
    const std::string logName = "time_progress_claim_log.txt";
    const std::string previousLog = TovLog::GetFileName();
    TovLog::SetFileName(logName.c_str(), true);
    struct Case {
        const char* expectLog;
        std::function<void()> touch;
    };
    std::deque<MailRecord> mails;
    const Case cases[] = {
        {"GameState::TovRandom draw while", [] { (void)TovRandom::Next(); }},
        {"GameState::MoveToPlace while", [this] { mGame->MoveToPlace(nullptr, 3, false); }},
        {"GameState::PostMail while", [this] { mGame->PostMail("from the main thread"); }},
        {"GameState::TakeNewMails while", [this, &mails] { (void)mGame->TakeNewMails(mails); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectLog);
        mCounter.frames = 0;
        std::latch reached(1);
        HoldAtFrameUntilAbort(mCounter, *mGame, 1, reached);
        smart_ptr<TimeProgress> progress = mGame->StartTimeProgress(10);
        reached.wait();
        c.touch();
        EXPECT_FALSE(mGame->IsTimeProgressRunning());
        std::ifstream in(logName, std::ios::binary);
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find(c.expectLog), std::string::npos) << log;
    }
    // Once the worker is gone a draw is the main thread's own again.
    mCounter.onFrame = nullptr;
    TovLog::SetFileName(logName.c_str(), true);
    (void)TovRandom::Next();
    std::ifstream in(logName, std::ios::binary);
    EXPECT_FALSE(in.good() && in.peek() != std::ifstream::traits_type::eof());
    TovLog::SetFileName(previousLog.c_str(), false);
    std::filesystem::remove(logName);
}

TEST_F(TimeProgressTest, TheWorkerThreadIsKnownAsSuch) {
    std::atomic<int> onWorker{0};
    mCounter.onFrame = [&](int) { onWorker += GameState::IsWorkerThread() ? 1 : 0; };
    EXPECT_FALSE(GameState::IsWorkerThread());
    smart_ptr<TimeProgress> progress = mGame->StartTimeProgress(3);
    WaitUntilDone(*mGame, progress);
    EXPECT_EQ(onWorker, 3);
    mGame->Tick();
    EXPECT_EQ(onWorker, 3) << "a main-thread tick is not the worker";
}

} // namespace
