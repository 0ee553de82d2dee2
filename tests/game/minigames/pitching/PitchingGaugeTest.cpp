// The pitching pieces: the pitch kinds by score, the gauge's presses and score, the mitt, the batter's
// countdown and foul directions, and the strike's camera shake.
#include "tests/game/minigames/MinigameFixture.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/pitching/CatcherMitt.h"
#include "game/minigames/pitching/PitchResultDisplay.h"
#include "game/minigames/pitching/PitchedBall.h"
#include "game/minigames/pitching/PitchingBatter.h"
#include "game/minigames/pitching/TimingGauge.h"

#include <cmath>

namespace {

using namespace mgtest;

TEST(PitchKinds, ThresholdTable) {
    struct Case {
        int score, strikeLine, foulLine;
        PitchKind kind;
    };
    const Case cases[] = {
        {75, 75, 55, kPitchStrike}, {90, 75, 55, kPitchStrike}, {74, 75, 55, kPitchFoul},
        {55, 75, 55, kPitchFoul},   {54, 75, 55, kPitchHit},    {0, 75, 55, kPitchHit},
        {0, 0, 0, kPitchStrike},    {60, 60, 40, kPitchStrike}, {40, 60, 40, kPitchFoul},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyPitch(c.score, c.strikeLine, c.foulLine), c.kind) << c.score << " " << c.strikeLine;
}

class PitchingPiecesTest : public MinigameFixture {
protected:
    // Every test starts from a gauge with sound 27 set as the mark sound. It has cells 4, 7 and 9
    // as its targets, which the score table's on-target presses 268, 154 and 78 land on.
    void SetUp() override {
        MinigameFixture::SetUp();
        WriteSolidSheet("pitch02.spr", std::vector<CellSpec>(18, CellSpec{16, 16, 0xFFFFFFFFu}));
        WriteSolidSheet("pitch03_b.spr", std::vector<CellSpec>(2, CellSpec{16, 16, 0xFFFFFFFFu}));
        static_cast<void>(gauge.Start(0x1000, 0x1000, true));
        gauge.SetMarks(0x1001, 0x1001, &audio, 27);
        for (int k : {4, 7, 9})
            gauge.SetTarget(k);
    }
    void TearDown() override {
        gauge.Reset();
        MinigameFixture::TearDown();
    }
    // Runs the gauge at one pixel a frame and presses so that each value is recorded.
    void PressAt(const std::vector<int>& values) {
        gauge.SetSpeed(380);
        gauge.Start();
        for (int v : values) {
            while (gauge.IsRunning() && static_cast<int>(gauge.GetMarker()) != v)
                gauge.Move();
            gauge.RequestStop();
            gauge.Move();
        }
        while (gauge.IsRunning())
            gauge.Move();
    }

    TimingGauge gauge;
};

// These rows show that each press scores 30 minus its distance from its own target, never below 0:
// 239 against 268 gives 1, and 238 gives 0. A press is marked only when it lands on some target. A
// gauge that runs to the top scores 0 whatever was pressed.
TEST_F(PitchingPiecesTest, GaugeScoreTable) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        int score;
        std::size_t marks;
    };
    const Case cases[] = {
        {"all three on target", {268, 154, 78}, 90, 3},
        {"on another target: marked, scored against its own", {154, 116, 78}, 30, 2},
        {"a difference of 30 adds nothing", {238, 154, 78}, 60, 2},
        {"a difference of 29 adds one", {239, 154, 78}, 61, 2},
        {"two presses, then the top: 0", {268, 154}, 0, 2},
        {"no press: 0", {}, 0, 0},
    };
    for (const Case& c : cases) {
        gauge.Reset();
        // The audio log builds up across rows, so each row counts only its own mark sounds.
        const int playsBefore = audio.Count("se play 27");
        PressAt(c.presses);
        EXPECT_FALSE(gauge.IsRunning()) << c.name;
        EXPECT_EQ(gauge.GetPressed(), c.presses) << c.name;
        EXPECT_EQ(gauge.Score(), c.score) << c.name;
        EXPECT_EQ(gauge.GetMarks().size(), c.marks) << c.name;
        EXPECT_EQ(audio.Count("se play 27") - playsBefore, int(c.marks)) << c.name;
    }
    gauge.Reset();
    EXPECT_TRUE(gauge.GetMarks().empty());
}

// At speed 0 the marker starts at 40, and the gauge ends on its first Move with a score of 0.
TEST_F(PitchingPiecesTest, SpeedZeroStopsOnTheFirstMove) {
    gauge.SetSpeed(0);
    gauge.Start();
    EXPECT_EQ(gauge.GetMarker(), 40.0f);
    gauge.Move();
    EXPECT_FALSE(gauge.IsRunning());
    EXPECT_EQ(gauge.Score(), 0);
}

// At speed 2 the marker reaches the top within three Moves. Reset must drop the request made after
// the stop, or the next Start's first Move would record it as a press.
TEST_F(PitchingPiecesTest, APressAsTheGaugeStopsDoesNotCarryOver) {
    gauge.SetSpeed(2);
    gauge.Start();
    gauge.Move();
    gauge.Move();
    gauge.Move(); // at the top: stops
    ASSERT_FALSE(gauge.IsRunning());
    gauge.RequestStop(); // the scene's press in that same pass
    gauge.Reset();
    gauge.SetSpeed(380);
    gauge.Start();
    gauge.Move();
    EXPECT_TRUE(gauge.GetPressed().empty()) << "the next pitch starts with no press";
}

// A 15-frame throw lands on its 15th Move. Only an enabled mitt catches it there and hides the
// ball. A disabled mitt leaves the ball visible and uncaught through all 20 steps.
TEST_F(PitchingPiecesTest, MittCatchesOnTheFifteenthStepOfAStrikeOnly) {
    for (bool enabled : {true, false}) {
        PitchedBall ball;
        CatcherMitt mitt;
        mitt.SetBall(&ball);
        mitt.enabled = enabled;
        ball.Throw(370.0f, 210.0f, 1.0f, 62.0f, 425.0f, 1.0f, 15);
        int caughtAt = 0;
        for (int i = 1; i <= 20 && caughtAt == 0; ++i) {
            ball.Move();
            mitt.Move();
            if (mitt.caught)
                caughtAt = i;
        }
        EXPECT_EQ(caughtAt, enabled ? 15 : 0);
        EXPECT_EQ(ball.IsVisible(), !enabled);
    }
}

// Each row's scripted draws choose the foul's direction, flight length and final scale. For
// example, {1, 10} gives 245 degrees over 15 frames, ending at scale 1.8.
TEST_F(PitchingPiecesTest, BatterCountdownAndFoulBranches) {
    struct Case {
        std::vector<std::uint32_t> random;
        int degrees;
        int frames;
        float endScale;
    };
    const Case cases[] = {
        {{1, 10}, 245, 15, 1.8f},
        {{0, 1, 20}, 305, 8, 1.2f},
        {{0, 0, 5}, 115, 8, 1.2f},
    };
    for (const Case& c : cases) {
        TovScriptedRandom random(c.random);
        TovRandom::Scoped scoped(random);
        PitchedBall ball;
        PitchingBatter batter;
        static_cast<void>(batter.Init());
        batter.Setup(&ball, &audio, 22, 21);
        ball.Throw(370.0f, 210.0f, 1.0f, 62.0f, 425.0f, 1.0f, 15);
        batter.Swing(kSwingFoul, 37);
        // With a 37-frame swing, the pose changes to 1 six Moves before contact, and contact holds
        // only on the 37th Move.
        for (int i = 1; i <= 37; ++i) {
            batter.Move();
            EXPECT_EQ(batter.GetAnimation(), i >= 31 ? 1 : 0) << i;
            EXPECT_EQ(batter.HasContact(), i == 37) << i;
        }
        // Every scripted value is used up, so the batter draws exactly as many values as each row
        // supplies.
        EXPECT_EQ(random.Drawn(), c.random.size());
        const float a = float(c.degrees) * 0.017453292f;
        // The ball covers 100 pixels over the row's frame count. Dy is negated because screen y
        // grows downward.
        EXPECT_NEAR(ball.GetDx(), 100.0f * std::cos(a) / float(c.frames), 1e-3) << c.degrees;
        EXPECT_NEAR(ball.GetDy(), -100.0f * std::sin(a) / float(c.frames), 1e-3) << c.degrees;
        for (int i = 0; i < c.frames; ++i)
            ball.Move();
        EXPECT_NEAR(ball.GetScale(), c.endScale, 1e-4);
    }
    // Sound 21 plays once per foul contact, once for each of the three rows.
    EXPECT_EQ(audio.Count("se play 21"), 3);
}

TEST_F(PitchingPiecesTest, FoulKnockedDownStopsBelow600) {
    // From y 400 the downward foul leaves the screen. The ball halts once below 600, then stays
    // put and visible.
    TovScriptedRandom random({1, 10}); // 245 degrees: down and to the left
    TovRandom::Scoped scoped(random);
    PitchedBall ball;
    PitchingBatter batter;
    batter.Setup(&ball, &audio, 22, 21);
    ball.Throw(100.0f, 400.0f, 1.0f, 62.0f, 425.0f, 1.0f, 15);
    batter.Swing(kSwingFoul, 1);
    batter.Move();
    ASSERT_TRUE(batter.HasContact());
    for (int i = 0; i < 200 && ball.IsMoving(); ++i)
        ball.Move();
    EXPECT_FALSE(ball.IsMoving());
    EXPECT_GT(ball.GetY(), 600.0f);
    const float y = ball.GetY();
    ball.Move();
    EXPECT_EQ(ball.GetY(), y);
    EXPECT_TRUE(ball.IsVisible());
}

TEST_F(PitchingPiecesTest, ThrowOverNoFramesTakesOneStep) {
    PitchedBall ball;
    // A throw over 0 frames acts as one frame. The whole 30 by 40 displacement is a single step,
    // and the scale takes its end value at once.
    ball.Throw(100.0f, 100.0f, 1.0f, 130.0f, 140.0f, 2.0f, 0);
    EXPECT_EQ(ball.GetDx(), 30.0f);
    EXPECT_EQ(ball.GetDy(), 40.0f);
    EXPECT_EQ(ball.GetScale(), 2.0f);
    ball.Move();
    EXPECT_EQ(ball.GetX(), 130.0f);
    EXPECT_EQ(ball.GetY(), 140.0f);
}

TEST_F(PitchingPiecesTest, StrikeShakesTheCameraThenRestoresTheScreenView) {
    PitchResultDisplay display;
    display.Show(kPitchStrike);
    display.active = true;
    TovGraphicsDevice& device = TovGraphicsDevice::Get();
    for (int i = 1; i <= 20; ++i) {
        display.Move();
        const int a = display.GetShake();
        // The shake starts at 60 and falls by 3 each Move, reaching 0 on the 20th.
        EXPECT_EQ(a, 60 - 3 * i) << i;
        const int o = display.GetCameraOffset();
        EXPECT_GE(o, -a / 2) << i;
        // The offset stays in a window of width a that is centred low, from -a/2 to a-1-a/2. At 0
        // the window shrinks to exactly 0.
        EXPECT_LE(o, a == 0 ? 0 : a - 1 - a / 2) << i;
        EXPECT_EQ(Device()->GetTransform(platform::gfx::TransformState::View), device.CameraView()) << i;
    }
    EXPECT_EQ(display.GetCameraOffset(), 0);
    // After the shake, the display stays active with the camera view for 31 more Moves.
    for (int i = 1; i <= 31; ++i) {
        display.Move();
        EXPECT_TRUE(display.active) << i;
        EXPECT_EQ(Device()->GetTransform(platform::gfx::TransformState::View), device.CameraView()) << i;
    }
    display.Move();
    EXPECT_FALSE(display.active) << "ends on the 32nd Move after the shake";
    EXPECT_EQ(Device()->GetTransform(platform::gfx::TransformState::View), device.ScreenView());
}

} // namespace
