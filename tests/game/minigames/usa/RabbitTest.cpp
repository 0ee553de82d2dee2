// The rabbit game: the jump timing and hole draw, the speed ramp, the player's click, the reveal and the
// count of a turn, the win and loss rules and the counter's icons, stepped pass by pass with scripted
// random numbers and recorded sound.
#include "tests/game/minigames/MinigameFixture.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/usa/UsaSceneImpl.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

#include <set>

namespace {

using namespace mgtest;

// Fixture that drives one UsaSceneImpl pass by pass. Start builds a fresh scene from a config file
// it writes, and Step feeds it one pass of mouse input. mLastLeft carries the button state from
// one Step to the next.
class RabbitTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        // Twenty solid 16x16 cells are written to usa002.spr before any Start, so Init finds a
        // sheet on disk.
        WriteSolidSheet("usa002.spr", std::vector<CellSpec>(20, CellSpec{16, 16, 0xFFFFFFFFu}));
    }
    void TearDown() override {
        // The scene is destroyed before the base tear-down because it was built with raw pointers
        // to the fixture's mRoot and audio.
        mImpl.reset();
        MinigameFixture::TearDown();
    }
    UsaSceneImpl& Start(int catchNum, int missNum, int first, int second) {
        // Writes the three config keys and loads them, so each test picks its own find target,
        // miss allowance and pair of speeds. For example, Start(2, 1, 10, 6) writes CATCHNUM 2,
        // MISSNUM 1 and NORMAL_SPEED 10, 6.
        std::ofstream("usa-config.txt") << "#USAGI_CATCHNUM " << catchNum << "\n#USAGI_MISSNUM " << missNum
                                        << "\n#USAGI_NORMAL_SPEED " << first << ", " << second << "\n";
        EXPECT_EQ(mRoot->GetGameState().GetConfig().LoadGameConfig("usa-config.txt"), GameConfig::kOk);
        // The level goes into the shared params before the scene is constructed and initialised.
        Params().Set(MinigameKeys::kUsaLevel, 1);
        // Assigning a new scene replaces any earlier one, so a case loop may call Start again
        // after resetting mImpl.
        mImpl = std::make_unique<UsaSceneImpl>(nullptr, mRoot.get(), &audio);
        EXPECT_EQ(mImpl->Init(), 0);
        return *mImpl;
    }
    void Step(bool left = false, int x = 320, int y = 240) {
        // The fixture's Pass runs first with the same button and position, then the scene's Step
        // gets the matching MinigameInput.
        Pass(left, false, x, y);
        MinigameInput input;
        input.x = x;
        input.y = y;
        input.leftHeld = left;
        // leftPressed is true only on the first Step of a hold. Holding the button over several
        // Steps counts as one press.
        input.leftPressed = left && !mLastLeft;
        mLastLeft = left;
        mImpl->Step(input);
    }
    // Help closed and START done: the pass that returns has made the first jump.
    void UntilFirstJump() {
        // One click-and-release pass pair comes first. After that the loop waits up to 600 passes
        // for the first "se play 23", which these tests count as a jump.
        Step(true);
        Step();
        for (int i = 0; i < 600 && audio.Count("se play 23") == 0; ++i)
            Step();
        ASSERT_EQ(mImpl->GetState(), UsaSceneImpl::kJumping);
    }
    void UntilState(int state, int limit = 2000) {
        // Stops early once the state is reached. If the limit runs out first, the assert below
        // fails.
        for (int i = 0; i < limit && mImpl->GetState() != state; ++i)
            Step();
        ASSERT_EQ(mImpl->GetState(), state);
    }
    // Hover, press, release on the cover of `hole`.
    void ClickHole(int hole) {
        // The first Step hovers over the cover. The second presses it (leftPressed, since the
        // previous Step had the button up). The third releases, and the reveal is seen after this
        // last pass.
        const RabbitPoint p = RabbitHoles::Cover(hole);
        Step(false, p.x, p.y);
        Step(true, p.x, p.y);
        Step(false, p.x, p.y);
    }
    // Item 0's draw priority, which the tests compare with the frame's ObjectDraw layers 4 and 2.
    std::uint32_t ItemDraw() { return mImpl->GetItem(0).GetDrawTask().GetPriority(); }

    std::unique_ptr<UsaSceneImpl> mImpl;
    // This is not reset by Start, so a case loop carries the last button state into the next
    // scene.
    bool mLastLeft = false;
};

TEST_F(RabbitTest, JumpsEveryPeriodThenCoversComeOnTheNextJumpPass) {
    struct Case {
        int period, jumps, coverPass;
    };
    // Each case's jump count times its period equals the pass of the turn. Period 10 gives 20
    // jumps at relative passes 0, 10, …, 190 and the turn at 200. Period 7 gives 28 jumps and the
    // turn at 28 * 7 = 196.
    for (const Case c : {Case{10, 20, 200}, Case{1, 200, 200}, Case{7, 28, 196}}) {
        // Every case draws from the same scripted sequence. Scoped makes it the random source
        // until the end of the iteration.
        TovScriptedRandom random({5, 11, 3, 7, 0, 2, 9});
        TovRandom::Scoped scoped(random);
        // Only the call list is cleared, not audio.pass, so the jump passes are measured from
        // first.
        audio.calls.clear();
        Start(3, 3, c.period, c.period);
        UntilFirstJump();
        const int first = audio.pass;
        EXPECT_EQ(mImpl->GetPeriod(), c.period);
        // While the items jump, item 0 is drawn at layer 4. After the turn starts it moves to
        // layer 2.
        EXPECT_EQ(ItemDraw(), mImpl->GetFrame().ObjectDraw(4));
        bool distinct = true;
        // The 400-pass bound ends the loop even if the state never leaves jumping.
        while (mImpl->GetState() == UsaSceneImpl::kJumping && audio.pass - first < 400) {
            // The three items' holes go into a set, so size 3 means they never share a hole on any
            // jumping pass.
            const std::set<int> holes{mImpl->GetItem(0).GetHole(), mImpl->GetItem(1).GetHole(),
                                      mImpl->GetItem(2).GetHole()};
            distinct = distinct && holes.size() == 3u;
            // No cover takes a click while the items jump. On the turn every one of the kCount
            // covers is enabled.
            EXPECT_FALSE(mImpl->GetButton(0).IsEnabled());
            Step();
        }
        EXPECT_TRUE(distinct) << c.period;
        std::vector<int> jumps;
        for (const auto& [pass, line] : audio.calls)
            if (line == "se play 23")
                jumps.push_back(pass - first);
        ASSERT_EQ(int(jumps.size()), c.jumps) << c.period;
        for (int i = 0; i < c.jumps; ++i)
            EXPECT_EQ(jumps[std::size_t(i)], i * c.period) << c.period;
        EXPECT_EQ(mImpl->GetState(), UsaSceneImpl::kTurn);
        EXPECT_EQ(audio.pass - first, c.coverPass) << c.period;
        for (int i = 0; i < RabbitHoles::kCount; ++i)
            EXPECT_TRUE(mImpl->GetButton(i).IsEnabled());
        Step(); // a priority change takes effect at the next pass
        EXPECT_EQ(ItemDraw(), mImpl->GetFrame().ObjectDraw(2));
        // The cursor shape is 0 on the player's turn. AFindThenAMissLoses sees -1 back in the
        // jumps.
        EXPECT_EQ(mRoot->GetCursor().GetShape(), 0);
        // Resetting the scene lets the next case's Start build a new one under its own scripted
        // random.
        mImpl.reset();
    }
}

TEST_F(RabbitTest, SpeedRampTable) {
    RabbitSpeedRamp ramp;
    // With speeds 12 and 6 and 3 finds, each find moves the value by (6 - 12) / 3 = -2, so
    // progress 1 gives 10 and 2 gives 8. Progress below 0 stays at 12, and progress past 3 stays
    // at 6.
    ramp.Set(12, 6, 3);
    const int expected[][2] = {{-1, 12}, {0, 12}, {1, 10}, {2, 8}, {3, 6}, {4, 6}};
    for (const auto& e : expected) {
        ramp.progress = e[0];
        EXPECT_EQ(ramp.Value(), e[1]) << e[0];
    }
    // No finds needed: the second value throughout.
    ramp.Set(12, 6, 0);
    for (int progress : {-1, 0, 1}) {
        ramp.progress = progress;
        EXPECT_EQ(ramp.Value(), 6);
    }
}

TEST_F(RabbitTest, ASpeedOfZeroJumpsEveryPass) {
    // A speed of 0 is raised to a period of 1. After the first jump, 199 of the 200 jumps that
    // period 1 gives in JumpsEveryPeriod… remain.
    Start(3, 3, 0, 0);
    EXPECT_EQ(mImpl->JumpPeriod(), 1);
    UntilFirstJump();
    EXPECT_EQ(mImpl->GetPeriod(), 1);
    EXPECT_EQ(mImpl->GetRemainingJumps(), 199);
}

TEST_F(RabbitTest, AFindThenAMissLoses) {
    // Every jump puts the rabbit (item 0) in hole 0 and the decoys in holes 1 and 2.
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    // CATCHNUM 2 needs two finds to win. With MISSNUM 1, the single miss below ends the game.
    Start(2, 1, 10, 6);
    UntilFirstJump();
    UntilState(UsaSceneImpl::kTurn);
    ASSERT_EQ(mImpl->RabbitHole(), 0);

    // Hovering a cover in the player's turn sounds; the click on the rabbit's cover opens only that one.
    ClickHole(0);
    ASSERT_EQ(mImpl->GetState(), UsaSceneImpl::kReveal);
    // The reveal begins on ClickHole's release pass. "se play 22" is recorded in that same pass,
    // and the only hover sound so far is the one from ClickHole's hover.
    const int click = audio.pass;
    EXPECT_EQ(audio.PassOf("se play 22"), click);
    EXPECT_EQ(audio.Count("se play 19"), 1);
    EXPECT_TRUE(mImpl->WasFound());
    // Only the rabbit's cover opens, and only its button stays enabled.
    EXPECT_EQ(mImpl->GetField().GetOpenHole(), 0);
    EXPECT_TRUE(mImpl->GetButton(0).IsEnabled());
    EXPECT_FALSE(mImpl->GetButton(1).IsEnabled());
    // Five passes into the reveal, only face 0 has started flying.
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_TRUE(mImpl->GetFace(0).IsFlying());
    EXPECT_FALSE(mImpl->GetFace(1).IsFlying());
    EXPECT_GT(mImpl->GetFace(0).GetDistance(), 0);
    EXPECT_EQ(mImpl->GetFace(1).GetDistance(), 0);
    // Ramp to 20 + 0 over 10 passes, angle 45 + 0 degrees.
    EXPECT_EQ(mImpl->GetFace(0).GetTopSpeed(), 20);
    // 0.7853982 is pi / 4, the 45 degrees in the comment above.
    EXPECT_NEAR(mImpl->GetFace(0).GetAngle(), 0.7853982f, 1e-5f);

    // Waits for item 0's animation 5. It arrives 30 passes after the click, together with "se play
    // 20", and the reaction and mark are both in mode 1.
    for (int i = 0; i < 100 && mImpl->GetItem(0).GetAnimation() != 5; ++i)
        Step();
    EXPECT_EQ(audio.pass - click, 30);
    EXPECT_EQ(audio.PassOf("se play 20"), audio.pass);
    EXPECT_EQ(mImpl->GetReaction().GetMode(), 1);
    EXPECT_EQ(mImpl->GetMark().GetMode(), 1);
    EXPECT_EQ(mImpl->GetItem(1).GetAnimation(), 2); // the decoys stay hidden

    // Jumping resumes 100 passes after the click. One rabbit of the two is left, the ramp has
    // moved one step, and the cursor shape is back to -1.
    UntilState(UsaSceneImpl::kJumping, 100);
    EXPECT_EQ(audio.pass - click, 100);
    EXPECT_EQ(mRoot->GetCursor().GetShape(), -1);
    EXPECT_EQ(mImpl->GetCounter().GetRabbitsLeft(), 1);
    EXPECT_EQ(mImpl->GetRamp().progress, 1);
    EXPECT_EQ(mImpl->GetPeriod(), 8); // 10 + (6 - 10) * 1 / 2
    EXPECT_EQ(mImpl->GetField().GetOpenHole(), -1);
    EXPECT_FALSE(mImpl->GetFace(0).IsFlying());

    // A decoy's cover: a miss, and with no miss left the game is lost.
    UntilState(UsaSceneImpl::kTurn);
    // Baseline count, so the decoy click must add exactly one hover sound.
    const int hovers = audio.Count("se play 19");
    ClickHole(2);
    EXPECT_EQ(audio.Count("se play 19"), hovers + 1);
    EXPECT_FALSE(mImpl->WasFound());
    // The loss comes within 120 passes. "se play 21" and "bgm stop" each sound once, and the ramp
    // progress is back at 0.
    UntilState(UsaSceneImpl::kFailure, 120);
    EXPECT_EQ(audio.Count("se play 21"), 1);
    EXPECT_EQ(mImpl->GetRamp().progress, 0);
    EXPECT_EQ(audio.Count("bgm stop"), 1);
    // The default of -1 tells an unwritten result apart from the loss's 0, and the loop allows up
    // to 1000 passes for the frame to write it.
    for (int i = 0; i < 1000 && !mImpl->GetFrame().HasWrittenResult(); ++i)
        Step();
    EXPECT_EQ(Params().Get(MinigameKeys::kUsaResult, -1), 0);
}

TEST_F(RabbitTest, HoverSoundsOnlyInThePlayersTurn) {
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    // One find wins and both speeds are 1. The scripted 0 again puts the rabbit in hole 0.
    Start(1, 3, 1, 1);
    UntilFirstJump();
    const RabbitPoint p = RabbitHoles::Cover(5);
    // The pointer alternates between cover 5 and the centre (320, 240), so there are three
    // separate hovers, and none of them sounds while the items jump.
    for (int i = 0; i < 3; ++i) {
        Step(false, p.x, p.y);
        Step();
    }
    EXPECT_EQ(audio.Count("se play 19"), 0);
    UntilState(UsaSceneImpl::kTurn);
    // The same hover sounds once the turn has come.
    Step(false, p.x, p.y);
    EXPECT_EQ(audio.Count("se play 19"), 1);
    // A find with CATCHNUM 1 wins.
    Step();
    ClickHole(0);
    UntilState(UsaSceneImpl::kSuccess, 120);
    for (int i = 0; i < 1000 && !mImpl->GetFrame().HasWrittenResult(); ++i)
        Step();
    // 1 is written for the win, against 0 for the loss in AFindThenAMissLoses.
    EXPECT_EQ(Params().Get(MinigameKeys::kUsaResult, -1), 1);
}

TEST_F(RabbitTest, OutcomeTable) {
    struct Case {
        int misses, rabbits, outcome;
    };
    // Rabbits at or below zero win, and this is checked before misses: {0, 0} is won. Otherwise
    // misses at or below zero lose, as with {0, 3} and {-1, 1}.
    const Case cases[] = {
        {3, 3, RabbitCounter::kPlaying}, {3, 0, RabbitCounter::kWon},   {0, 0, RabbitCounter::kWon},
        {0, 3, RabbitCounter::kLost},    {-1, 1, RabbitCounter::kLost}, {2, -1, RabbitCounter::kWon},
    };
    for (const Case& c : cases) {
        RabbitCounter counter;
        counter.Set(c.misses, c.rabbits);
        EXPECT_EQ(counter.Outcome(), c.outcome) << c.misses << " " << c.rabbits;
    }
    RabbitCounter counter;
    counter.Set(1, 1);
    // One find from a single rabbit left brings it to zero, which wins.
    counter.CountFind();
    EXPECT_EQ(counter.Outcome(), RabbitCounter::kWon);
}

TEST_F(RabbitTest, MissIconsStandInColumnsOfThreeFromTheRight) {
    // x = 608 - 64 * (i / 3) and y = 114 + 64 * (i % 3). For example, i = 4 gives 544 and 178.
    const RabbitPoint expected[] = {{608, 114}, {608, 178}, {608, 242}, {544, 114}, {544, 178}, {544, 242}, {480, 114}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(RabbitCounter::MissIcon(i).x, expected[i].x) << i;
        EXPECT_EQ(RabbitCounter::MissIcon(i).y, expected[i].y) << i;
    }
}

// The items are seen while they jump over the covers; on the player's turn only the twelve covers are,
// and once one is clicked none takes a click.
TEST_F(RabbitTest, ThePlayerSeesTheJumpsAndThenOnlyTheCovers) {
    // Scripted draws for this scene's hole placement.
    TovScriptedRandom random({4, 0, 7});
    TovRandom::Scoped scoped(random);
    Start(2, 1, 10, 6);
    UntilFirstJump();
    // During the jumps there are no click targets, only the three item sprites.
    PlayerView jumping;
    mImpl->DescribeForPlayer(jumping);
    EXPECT_TRUE(jumping.targets.empty());
    ASSERT_EQ(jumping.sprites.size(), 3u);
    int rabbits = 0;
    for (const PlayerSprite& s : jumping.sprites) {
        if (s.name != "rabbit")
            continue;
        ++rabbits;
        // The one sprite named "rabbit" sits at the cover point of the hole RabbitHole reports.
        EXPECT_EQ(s.x, RabbitHoles::Cover(mImpl->RabbitHole()).x);
        EXPECT_EQ(s.y, RabbitHoles::Cover(mImpl->RabbitHole()).y);
    }
    EXPECT_EQ(rabbits, 1);

    UntilState(UsaSceneImpl::kTurn);
    PlayerView turn;
    // On the turn the items are hidden, and every cover is a target labelled "covers".
    mImpl->DescribeForPlayer(turn);
    EXPECT_TRUE(turn.sprites.empty());
    ASSERT_EQ(turn.targets.size(), std::size_t(RabbitHoles::kCount));
    for (const PlayerTarget& t : turn.targets)
        EXPECT_EQ(t.label, "covers");

    ClickHole(0);
    ASSERT_EQ(mImpl->GetState(), UsaSceneImpl::kReveal);
    PlayerView reveal;
    // After the click the reveal offers no targets.
    mImpl->DescribeForPlayer(reveal);
    EXPECT_TRUE(reveal.targets.empty());
}

} // namespace
