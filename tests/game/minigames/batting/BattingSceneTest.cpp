// The batting scene stepped pass by pass with recorded sound: the opening, a pitch let through, a home run
// in its window, the pitch index after a miss, the background sound's rule and a whole game lost on outs.
#include "tests/game/minigames/MinigameFixture.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/batting/BattingSceneImpl.h"
#include "game/world/MinigameKeys.h"

#include <map>

namespace {

using namespace mgtest;

class BattingSceneTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        // 40 cells; animation n shows cell n for one frame, so the wind-up ends at once.
        WriteSolidSheet("batting.spr", std::vector<CellSpec>(40, CellSpec{16, 16, 0xFFFFFFFFu}));
    }
    BattingSceneImpl& Start(int level) {
        Params().Set(MinigameKeys::kBattingLevel, level);
        mImpl = std::make_unique<BattingSceneImpl>(nullptr, mRoot.get(), &audio);
        EXPECT_EQ(mImpl->Init(), 0);
        return *mImpl;
    }
    // One pass: the objects move, then the scene steps; the state after it is remembered by pass.
    void Step(bool press = false) {
        Pass(press);
        MinigameInput input;
        input.leftPressed = input.leftHeld = press;
        mImpl->Step(input);
        states[audio.pass] = mImpl->GetState();
    }
    template <class Cond> bool StepUntil(Cond cond, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (cond())
                return true;
            Step();
        }
        return cond();
    }
    void UntilFlight() {
        ASSERT_TRUE(StepUntil([&] { return mImpl->GetState() == BattingSceneImpl::kFlightState; }));
    }
    void TearDown() override {
        mImpl.reset();
        MinigameFixture::TearDown();
    }

    std::unique_ptr<BattingSceneImpl> mImpl;
    std::map<int, int> states;
};

TEST_F(BattingSceneTest, OpeningLoadsAndHidesTheCursor) {
    Start(2);
    const std::vector<std::string> expected = {
        "bgm fade 180 ",        "se load 15 se500.wav", "se load 16 se501.wav", "se load 17 se502.wav",
        "se load 18 se503.wav", "se load 19 se151.wav", "se load 20 se152.wav", "se load 21 se153.wav",
        "se load 22 se154.wav", "se load 23 se155.wav", "se load 24 se150.wav", "voice load 0 minigame07.wav",
        "voice play 0",
    };
    EXPECT_EQ(audio.Lines(), expected);
    EXPECT_EQ(mRoot->GetCursor().GetShape(), -1);
    EXPECT_EQ(mImpl->GetLevel(), 2);
    Step(true);
    EXPECT_EQ(mImpl->GetState(), 1);
    ASSERT_TRUE(StepUntil([&] { return mImpl->GetState() == BattingSceneImpl::kWindUpState; }));
    EXPECT_EQ(audio.Count("bgm play music34.ogg loop"), 1);
    UntilFlight();
    EXPECT_EQ(audio.Count("se play 19"), 1);
    // Released at (100, 200) by the pitcher, then moved once by the ball in the same pass.
    EXPECT_EQ(mImpl->GetBall().GetX(), 105);
    EXPECT_EQ(mImpl->GetBall().GetY(), 200);
}

TEST_F(BattingSceneTest, LetThroughCostsAnOutAfterTheCaption) {
    Start(2);
    Step(true);
    UntilFlight();
    ASSERT_TRUE(StepUntil([&] { return mImpl->GetState() == BattingSceneImpl::kLeavingState; }));
    EXPECT_GE(mImpl->GetBall().GetX(), 640);
    Step();
    EXPECT_EQ(mImpl->GetState(), BattingSceneImpl::kCaptionState);
    EXPECT_EQ(mImpl->GetCaption().GetLetters().size(), 4u);
    EXPECT_EQ(mImpl->GetScoreboard().GetOutsLeft(), 10) << "the board changes only after the caption";
    ASSERT_TRUE(StepUntil([&] { return mImpl->GetState() == BattingSceneImpl::kWindUpState; }));
    EXPECT_EQ(mImpl->GetScoreboard().GetOutsLeft(), 9);
    EXPECT_EQ(audio.Count("se play 20"), 0) << "no miss sound without a swing";
    EXPECT_FALSE(mImpl->GetBall().IsActive());
}

TEST_F(BattingSceneTest, HomeRunInItsWindowAndAMissOutsideIt) {
    Start(2);
    Step(true);
    UntilFlight();
    // Easy index 0: 5 pixels a frame from 100; the ball moves once more in the pass before the swing is judged.
    ASSERT_TRUE(StepUntil([&] { return mImpl->GetBall().GetX() + 5 >= 527; }));
    ASSERT_LE(mImpl->GetBall().GetX() + 5, 532);
    Step(true);
    EXPECT_EQ(mImpl->GetHit(), kHomeRun);
    EXPECT_EQ(audio.Count("se play 23"), 1);
    EXPECT_TRUE(mImpl->GetBall().IsFlying());
    ASSERT_TRUE(StepUntil([&] { return mImpl->GetState() == BattingSceneImpl::kWindUpState; }));
    EXPECT_EQ(mImpl->GetScoreboard().GetRuns(), 1);
    // Index 1 of the easy table: 7 pixels a frame.
    UntilFlight();
    const int x0 = mImpl->GetBall().GetX();
    Step();
    EXPECT_EQ(mImpl->GetBall().GetX() - x0, 7);
    // A swing long before the window misses: the miss sound, the out, and the next pitch keeps index 1.
    Step(true);
    EXPECT_EQ(mImpl->GetHit(), kMiss);
    EXPECT_EQ(audio.Count("se play 20"), 1);
    EXPECT_EQ(mImpl->GetState(), BattingSceneImpl::kLeavingState);
    ASSERT_TRUE(StepUntil([&] { return mImpl->GetState() == BattingSceneImpl::kWindUpState; }));
    EXPECT_EQ(mImpl->GetScoreboard().GetOutsLeft(), 9);
    UntilFlight();
    const int x1 = mImpl->GetBall().GetX();
    Step();
    EXPECT_EQ(mImpl->GetBall().GetX() - x1, 7) << "the pitch index is the runs, not the pitches";
}

TEST_F(BattingSceneTest, TenOutsLoseAndTheCrowdNeverOverlaps) {
    Start(2);
    Step(true);
    ASSERT_TRUE(StepUntil([&] { return mRoot->GetParameters().Contains(MinigameKeys::kBattingResult.text); }, 4000));
    EXPECT_EQ(mRoot->GetParameters().Get(MinigameKeys::kBattingResult, -1), 0);
    EXPECT_EQ(mImpl->GetScoreboard().GetOutsLeft(), 0);
    EXPECT_EQ(mImpl->GetState(), BattingSceneImpl::kFailureState);
    EXPECT_EQ(audio.Count("bgm stop"), 1);
    // Sound 24: only in passes of state 3, never while it still sounds, its pan set just before.
    int lastPlay = -1000;
    int plays = 0;
    for (std::size_t i = 0; i < audio.calls.size(); ++i) {
        const auto& [pass, line] = audio.calls[i];
        if (line != "se play 24")
            continue;
        ++plays;
        EXPECT_EQ(states[pass - 1], BattingSceneImpl::kFlightState) << "pass " << pass;
        EXPECT_GE(pass - lastPlay, audio.soundLength) << "pass " << pass;
        lastPlay = pass;
        ASSERT_GT(i, 0u);
        const std::string& pan = audio.calls[i - 1].second;
        ASSERT_EQ(pan.rfind("se pan 24 ", 0), 0u) << pan;
        const int value = std::stoi(pan.substr(10));
        EXPECT_GE(value, -20);
        EXPECT_LE(value, 19);
    }
    EXPECT_GT(plays, 0) << "about one chance in a hundred per pass of flight";
}

} // namespace
