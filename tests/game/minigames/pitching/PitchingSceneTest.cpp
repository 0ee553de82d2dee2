// The pitching scene stepped pass by pass with recorded sound and a tuning file of its own: the opening,
// three perfect pitches winning, a foul repeating the pitch with the same tuning, a strike changing it, and
// a hit losing at once, and what a player sees of it.
#include "tests/game/minigames/MinigameFixture.h"

#include "game/minigames/pitching/PitchingSceneImpl.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

#include <fstream>

namespace {

using namespace mgtest;

class PitchingSceneTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        WriteSolidSheet("pitch02.spr", std::vector<CellSpec>(18, CellSpec{16, 16, 0xFFFFFFFFu}));
        // Lines and speeds differ by strikes thrown, so a test sees which entry is in force.
        std::ofstream("game_config.txt") << "#PITCH_NORMAL_STRIKELINE 60, 70, 80\n"
                                            "#PITCH_NORMAL_FOULLINE 40, 45, 50\n"
                                            "#PITCH_NORMAL_BALLSPEED 380, 760, 190\n";
        ASSERT_EQ(mRoot->GetGameState().GetConfig().LoadGameConfig("game_config.txt"), GameConfig::kOk);
    }
    PitchingSceneImpl& Start(int level = 1) {
        Params().Set(MinigameKeys::kPitchingLevel, level);
        mImpl = std::make_unique<PitchingSceneImpl>(nullptr, mRoot.get(), &audio);
        EXPECT_EQ(mImpl->Init(), 0);
        return *mImpl;
    }
    void Step(bool press = false) {
        Pass(press);
        MinigameInput input;
        input.leftPressed = input.leftHeld = press;
        mImpl->Step(input);
    }
    template <class Cond> bool StepUntil(Cond cond, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (cond())
                return true;
            Step();
        }
        return cond();
    }
    void UntilState(int state) {
        ASSERT_TRUE(StepUntil([&] { return mImpl->GetState() == state; })) << "state " << state;
    }
    // The marker after the gauge's next Move.
    int NextMarker() const {
        LinearTweenFloat track = mImpl->GetGauge().GetMarkerTrack();
        if (track.frames > track.counter)
            ++track.counter;
        return static_cast<int>(track.Value());
    }
    // From the ready state: starts the gauge and presses so that it records each value (the objects move
    // before the scene steps here, and the gauge takes the press in its next Move).
    void Pitch(const std::vector<int>& values) {
        UntilState(PitchingSceneImpl::kReadyState);
        Step(true);
        ASSERT_EQ(mImpl->GetState(), PitchingSceneImpl::kAimingState);
        for (int v : values) {
            ASSERT_TRUE(StepUntil([&] { return NextMarker() == v; }, 800)) << v;
            Step(true);
        }
        UntilState(PitchingSceneImpl::kFlightState);
    }
    void TearDown() override {
        mImpl.reset();
        MinigameFixture::TearDown();
    }

    std::unique_ptr<PitchingSceneImpl> mImpl;
};

TEST_F(PitchingSceneTest, OpeningLoadsAndLeavesTheCursor) {
    const int shape = mRoot->GetCursor().GetShape();
    Start();
    const std::vector<std::string> loads = {
        "se load 19 se100.wav", "se load 20 se101.wav", "se load 21 se102.wav", "se load 22 se103.wav",
        "se load 23 se104.wav", "se load 24 se105.wav", "se load 25 se106.wav", "se load 26 se107.wav",
        "se load 27 se108.wav", "se load 28 se110.wav", "se load 29 se109.wav",
    };
    for (const std::string& line : loads)
        EXPECT_EQ(audio.Count(line), 1) << line;
    EXPECT_EQ(audio.Count("voice load 0 minigame02.wav"), 1);
    EXPECT_EQ(mRoot->GetCursor().GetShape(), shape);
    EXPECT_EQ(mImpl->GetGauge().GetCells(), (std::vector<int>{1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 1}));
    Step(true);
    UntilState(PitchingSceneImpl::kReadyState);
    EXPECT_EQ(audio.Count("bgm play music31.ogg loop"), 1);
}

TEST_F(PitchingSceneTest, ThreePerfectPitchesWin) {
    Start();
    Step(true);
    // The speeds 380, 760 and 190 step the marker by 1, 0.5 and 2 pixels: every target is met exactly.
    const int speeds[] = {380, 760, 190};
    for (int strike = 0; strike < 3; ++strike) {
        Pitch({268, 154, 78});
        EXPECT_EQ(mImpl->GetGauge().GetMarkerTrack().frames, speeds[strike]);
        EXPECT_EQ(mImpl->GetGauge().GetPressed(), (std::vector<int>{268, 154, 78}));
        EXPECT_EQ(audio.Count("se play 27"), 3 * (strike + 1));
        EXPECT_EQ(mImpl->GetBoard().GetStrikes(), strike + 1);
        EXPECT_EQ(mImpl->GetBoard().GetShownStrikes(), strike) << "the lamp waits for the flight";
        EXPECT_EQ(audio.Count("se stop 28"), strike + 1);
        UntilState(PitchingSceneImpl::kResultState);
        EXPECT_TRUE(mImpl->GetMitt().caught);
        EXPECT_EQ(mImpl->GetBoard().GetShownStrikes(), strike + 1);
        EXPECT_EQ(audio.Count("se play 29"), strike + 1);
    }
    ASSERT_TRUE(StepUntil([&] { return Params().Contains(MinigameKeys::kPitchingResult.text); }));
    EXPECT_EQ(Params().Get(MinigameKeys::kPitchingResult, -1), 1);
    EXPECT_EQ(mImpl->GetState(), PitchingSceneImpl::kSuccessState);
}

TEST_F(PitchingSceneTest, FoulRepeatsWithTheSameTuningAndHitLoses) {
    Start();
    Step(true);
    // 30 + 20 + 8 = 58: a foul under strike line 60 and foul line 40.
    Pitch({268, 164, 100});
    EXPECT_EQ(mImpl->GetGauge().Score(), 58);
    EXPECT_FALSE(mImpl->GetMitt().enabled);
    UntilState(PitchingSceneImpl::kResultState);
    EXPECT_EQ(mImpl->GetBoard().GetStrikes(), 0);
    EXPECT_EQ(audio.Count("se play 21"), 1);
    UntilState(PitchingSceneImpl::kReadyState);
    EXPECT_TRUE(mImpl->GetMitt().enabled);
    EXPECT_TRUE(mImpl->GetGauge().GetPressed().empty());
    Step(true);
    EXPECT_EQ(mImpl->GetGauge().GetMarkerTrack().frames, 380) << "the foul keeps the first entries";
    // Never stopped: the marker reaches the top, the score is 0, a hit.
    UntilState(PitchingSceneImpl::kFlightState);
    EXPECT_TRUE(mImpl->GetBoard().IsHitTaken());
    EXPECT_TRUE(mImpl->GetPitcher().IsReacting());
    ASSERT_TRUE(StepUntil([&] { return Params().Contains(MinigameKeys::kPitchingResult.text); }));
    EXPECT_EQ(Params().Get(MinigameKeys::kPitchingResult, -1), 0);
    EXPECT_EQ(mImpl->GetState(), PitchingSceneImpl::kFailureState);
    EXPECT_EQ(audio.Count("se play 22"), 1);
    EXPECT_EQ(audio.Count("bgm stop"), 1);
}

TEST_F(PitchingSceneTest, StrikeAtTheSecondLines) {
    Start();
    Step(true);
    Pitch({268, 154, 78});
    UntilState(PitchingSceneImpl::kReadyState);
    Step(true);
    EXPECT_EQ(mImpl->GetGauge().GetMarkerTrack().frames, 760) << "one strike: the second speed";
    EXPECT_EQ(mImpl->StrikeLine(1), 70);
    EXPECT_EQ(mImpl->FoulLine(1), 45);
}

// A player sees the pitcher's pose, the gauge's cells with its three targets, a mark where each press
// stopped the marker, and the marker on the pixel row it is drawn on while it rises; nothing under the help
// picture.
TEST_F(PitchingSceneTest, ThePlayerSeesTheGaugeAsDrawn) {
    Start();
    const auto seen = [&](const std::string& name) { return mgtest::SpritesNamed(*mImpl, name); };
    PlayerView help;
    mImpl->DescribeForPlayer(help);
    EXPECT_TRUE(help.sprites.empty());
    Step(true);
    UntilState(PitchingSceneImpl::kReadyState);
    ASSERT_EQ(seen("pitcher").size(), 1u);
    EXPECT_EQ(seen("pitcher")[0].id, 0) << "standing";
    const std::vector<PlayerSprite> cells = seen("gauge-cell");
    ASSERT_EQ(cells.size(), std::size_t(TimingGauge::kCells));
    std::vector<int> targets;
    for (const PlayerSprite& c : cells) {
        EXPECT_EQ(c.x, TimingGauge::kX);
        if (c.id == 0)
            targets.push_back(c.y);
    }
    EXPECT_EQ(targets, mImpl->GetGauge().TargetPositions());
    EXPECT_TRUE(seen("marker").empty());

    // The second pitch's speed (760) moves the marker half a pixel a step: drawn on the row below it.
    Pitch({268, 154, 78});
    UntilState(PitchingSceneImpl::kReadyState);
    Step(true);
    EXPECT_EQ(seen("pitcher")[0].id, 1) << "winding up";
    for (int i = 0; i < 5; ++i)
        Step();
    const float marker = mImpl->GetGauge().GetMarker();
    ASSERT_NE(marker, static_cast<float>(static_cast<int>(marker))) << "between two rows";
    ASSERT_EQ(seen("marker").size(), 1u);
    EXPECT_EQ(seen("marker")[0].y, static_cast<int>(marker));
    ASSERT_TRUE(StepUntil([&] { return NextMarker() == 300; }, 800));
    Step(true);
    Step();
    ASSERT_EQ(seen("press-mark").size(), 1u);
    EXPECT_EQ(seen("press-mark")[0].y, 300);
}

} // namespace
