// The batting ball and its pitches: the swing judge, the scoreboard, the three pitch builders with scripted
// random values, the behaviours' paths and the blinking drawer.
#include "game/minigames/batting/BattingBall.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/batting/BattingBatter.h"
#include "game/minigames/batting/BattingPitch.h"
#include "game/minigames/batting/BattingScoreboard.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

// Hits fall in x 515 to 545 in bands: 515-520 single, 521-526 double, 527-532 home run, 533-538
// triple and 539-545 single again. Each hit takes one random value and a miss takes none. Only a
// hit sets the ball flying.
TEST(BattingSwing, WindowTable) {
    struct Case {
        int x;
        int hit;
        int angle; // with r = 7
        float speed;
        bool drawn;
    };
    const Case cases[] = {
        {514, kMiss, 0, 0.0f, false},      {515, kSingle, 152, 12.0f, true}, {520, kSingle, 152, 12.0f, true},
        {521, kDouble, 152, 18.0f, true},  {526, kDouble, 152, 18.0f, true}, {527, kHomeRun, 162, 28.0f, true},
        {532, kHomeRun, 162, 28.0f, true}, {533, kTriple, 157, 22.0f, true}, {538, kTriple, 157, 22.0f, true},
        {539, kSingle, 152, 12.0f, true},  {545, kSingle, 152, 12.0f, true}, {546, kMiss, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        // The scripted source serves the listed values while scoped is alive, and Drawn tells how
        // many were taken.
        TovScriptedRandom random({17});
        TovRandom::Scoped scoped(random);
        BattingBall ball;
        ball.Launch(c.x, 200);
        BattingBatter batter;
        EXPECT_EQ(batter.Swing(ball), c.hit) << c.x;
        EXPECT_EQ(random.Drawn(), c.drawn ? 1u : 0u) << c.x;
        EXPECT_EQ(ball.IsFlying(), c.hit != kMiss) << c.x;
        if (c.hit != kMiss) {
            // Angles are listed in degrees and compared in radians.
            EXPECT_FLOAT_EQ(ball.GetFlightAngle(), float(c.angle) * 0.017453292f) << c.x;
            EXPECT_FLOAT_EQ(ball.GetFlightSpeed(), c.speed) << c.x;
        }
        EXPECT_EQ(ball.GetX(), c.x) << "the swing does not move the ball";
    }
}

// Bases read from first to third. A double then a single leaves {1, 0, 1}, with runners on first
// and third. A further double scores the runner from third, sends first to third and puts the
// batter on second, giving {0, 1, 1} and one run.
TEST(BattingScoreboard, ResultTable) {
    struct Case {
        const char* name;
        std::vector<int> setup; // hits played first
        std::deque<int> before;
        int runsBefore;
        int hit;
        std::deque<int> after;
        int runs;
        int outsLeft;
    };
    const Case cases[] = {
        {"first and third + double: one run, second and third",
         {kDouble, kSingle},
         {1, 0, 1},
         0,
         kDouble,
         {0, 1, 1},
         1,
         10},
        {"bases loaded + home run: four runs",
         {kHomeRun, kSingle, kSingle, kSingle},
         {1, 1, 1},
         1,
         kHomeRun,
         {0, 0, 0},
         5,
         10},
        {"single moves every runner one base", {kSingle, kSingle}, {1, 1, 0}, 0, kSingle, {1, 1, 1}, 0, 10},
        {"triple with a runner on second", {kDouble}, {0, 1, 0}, 0, kTriple, {0, 0, 1}, 1, 10},
        {"miss clears the bases and costs an out", {kSingle, kSingle, kSingle}, {1, 1, 1}, 0, kMiss, {0, 0, 0}, 0, 9},
        {"hit value 5 changes nothing", {kDouble, kSingle}, {1, 0, 1}, 0, 5, {1, 0, 1}, 0, 10},
        {"hit value -1 changes nothing", {kDouble, kSingle}, {1, 0, 1}, 0, -1, {1, 0, 1}, 0, 10},
    };
    for (const Case& c : cases) {
        BattingScoreboard board;
        // Every row clears the bases on a miss. The next test uses a board left as constructed,
        // which keeps them.
        board.clearBasesOnOut = true;
        for (int h : c.setup)
            board.AddResult(h);
        ASSERT_EQ(board.GetBases(), c.before) << c.name;
        ASSERT_EQ(board.GetRuns(), c.runsBefore) << c.name;
        board.AddResult(c.hit);
        EXPECT_EQ(board.GetBases(), c.after) << c.name;
        EXPECT_EQ(board.GetRuns(), c.runs) << c.name;
        // Outs left start at 10, and in these rows only the miss lowers them.
        EXPECT_EQ(board.GetOutsLeft(), c.outsLeft) << c.name;
    }
}

TEST(BattingScoreboard, MissKeepsBasesWhenNotClearing) {
    BattingScoreboard board;
    board.AddResult(kSingle);
    board.AddResult(kMiss);
    // The single's runner stays on first while the miss still costs an out.
    EXPECT_EQ(board.GetBases(), (std::deque<int>{1, 0, 0}));
    EXPECT_EQ(board.GetOutsLeft(), 9);
}

// What a builder left in the slots, described plainly.
struct Slots {
    const char* mover; // "base", "constant", "accel", "jump"
    int moverA = 0;    // speed (constant, accel, jump)
    int moverB = 0;    // timer (accel, jump)
    int moverC = 0;    // delta (accel)
    const char* sway;  // "base", "zigzag"
    int swayTimer = 0;
    const char* drawer; // "base", "shake", "blink"
    int hidden = 0;
    int visible = 0;
};

// Each behaviour is identified by trying the concrete types in turn. Any other type, including a
// fresh ball's plain one, reads as base with zero numbers.
Slots Describe(const BattingBall& ball) {
    Slots s{"base", 0, 0, 0, "base", 0, "base"};
    if (auto* m = dynamic_cast<ConstantMove*>(ball.GetMover().get()))
        s.mover = "constant", s.moverA = m->speed;
    else if (auto* a = dynamic_cast<AccelMove*>(ball.GetMover().get()))
        s.mover = "accel", s.moverA = a->speed, s.moverB = a->timer, s.moverC = a->delta;
    else if (auto* j = dynamic_cast<JumpBackMove*>(ball.GetMover().get()))
        s.mover = "jump", s.moverA = j->speed, s.moverB = j->timer;
    if (auto* z = dynamic_cast<ZigZagSway*>(ball.GetSway().get()))
        s.sway = "zigzag", s.swayTimer = z->timer;
    if (dynamic_cast<ShakeDrawer*>(ball.GetDrawer().get()))
        s.drawer = "shake";
    else if (auto* b = dynamic_cast<BlinkDrawer*>(ball.GetDrawer().get()))
        s.drawer = "blink", s.hidden = b->hiddenFrames, s.visible = b->visibleFrames;
    return s;
}

// drawn is how many scripted values the builder took, which pins down how many random choices each
// pitch makes.
struct BuildCase {
    int level;
    int index;
    std::vector<std::uint32_t> random;
    Slots expected;
    std::size_t drawn;
};

// Levels 0, 1 and 2 are hard, normal and easy. At level 0 index 3, a first value of 0 gives an
// accel pitch and 1 gives a constant one. The last row pairs with normal index 5: the same first
// value of 4 gives the same accel mover, but a second value of 1 instead of 0 leaves the plain
// drawer.
TEST(BattingPitch, BuilderTables) {
    const BuildCase cases[] = {
        // Hard.
        {0, 0, {2}, {"constant", 6, 0, 0, "base", 0, "base"}, 1},
        {0, 1, {5}, {"constant", 8, 0, 0, "base", 0, "base"}, 1},
        {0, 2, {1, 3}, {"constant", 7, 0, 0, "zigzag", 8, "base"}, 2},
        {0, 3, {0, 5}, {"accel", 5, 30, 5, "base", 0, "base"}, 2},
        {0, 3, {1, 2}, {"constant", 8, 0, 0, "base", 0, "base"}, 2},
        {0, 4, {19, 1}, {"accel", 5, 44, 5, "base", 0, "base"}, 2},
        {0, 4, {0, 0, 4}, {"accel", 5, 25, 5, "zigzag", 9, "base"}, 3},
        {0, 5, {1, 11, 0}, {"constant", 11, 0, 0, "base", 0, "shake"}, 3},
        {0, 6, {1, 4, 0, 3, 0, 7, 9}, {"constant", 10, 0, 0, "zigzag", 8, "blink", 22, 24}, 7},
        {0, 6, {0, 5, 1, 1}, {"accel", 10, 25, -5, "base", 0, "base"}, 4},
        {0, 7, {3, 2}, {"jump", 5, 63, 0, "zigzag", 7, "base"}, 2},
        {0, 8, {2, 13, 6, 1}, {"jump", 5, 73, 0, "zigzag", 6, "shake"}, 4},
        {0, 20, {1, 4, 0, 0, 14, 14}, {"accel", 8, 26, 8, "zigzag", 5, "blink", 29, 29}, 6},
        {0, 9, {0, 0, 0, 1}, {"accel", 10, 20, -5, "zigzag", 5, "shake"}, 4},
        // Normal.
        {1, 0, {}, {"constant", 5, 0, 0, "base", 0, "base"}, 0},
        {1, 1, {2}, {"constant", 8, 0, 0, "base", 0, "base"}, 1},
        {1, 2, {0, 4}, {"constant", 6, 0, 0, "zigzag", 9, "base"}, 2},
        {1, 3, {7}, {"accel", 5, 32, 3, "base", 0, "base"}, 1},
        {1, 4, {7}, {"accel", 5, 32, 5, "base", 0, "base"}, 1},
        {1, 5, {4, 0}, {"accel", 10, 24, -5, "base", 0, "shake"}, 2},
        {1, 6, {2, 3, 4}, {"constant", 8, 0, 0, "base", 0, "blink", 18, 19}, 3},
        {1, 7, {0}, {"accel", 5, 25, 5, "base", 0, "base"}, 1},
        {1, 8, {5, 2, 0, 1, 2}, {"jump", 5, 65, 0, "zigzag", 7, "blink", 16, 17}, 5},
        {1, 20, {5, 2, 1}, {"jump", 5, 65, 0, "zigzag", 7, "shake"}, 3},
        // Easy.
        {2, 0, {}, {"constant", 5, 0, 0, "base", 0, "base"}, 0},
        {2, 1, {}, {"constant", 7, 0, 0, "base", 0, "base"}, 0},
        {2, 2, {2}, {"constant", 5, 0, 0, "zigzag", 7, "base"}, 1},
        {2, 3, {10}, {"accel", 5, 35, 2, "base", 0, "base"}, 1},
        {2, 4, {10}, {"accel", 5, 35, 2, "base", 0, "base"}, 1},
        {2, 5, {0}, {"constant", 6, 0, 0, "zigzag", 5, "base"}, 1},
        {2, 6, {4}, {"constant", 6, 0, 0, "zigzag", 9, "base"}, 1},
        {2, 7, {19}, {"jump", 5, 79, 0, "base", 0, "base"}, 1},
        {2, 8, {0, 0}, {"jump", 5, 60, 0, "zigzag", 5, "base"}, 2},
        {2, 20, {1, 1}, {"jump", 5, 61, 0, "zigzag", 6, "base"}, 2},
        // An unknown level plays the normal table.
        {7, 5, {4, 1}, {"accel", 10, 24, -5, "base", 0, "base"}, 2},
    };
    for (const BuildCase& c : cases) {
        // A builder that draws nothing still gets one value, so the scripted source is never
        // empty. Those rows expect 0 drawn, so the padding stays untaken.
        std::vector<std::uint32_t> values = c.random;
        if (values.empty())
            values.push_back(0);
        TovScriptedRandom random(values);
        TovRandom::Scoped scoped(random);
        BattingBall ball;
        BuildBattingPitch(c.level, ball, c.index);
        const Slots got = Describe(ball);
        const std::string name = "level " + std::to_string(c.level) + " index " + std::to_string(c.index);
        EXPECT_STREQ(got.mover, c.expected.mover) << name;
        EXPECT_EQ(got.moverA, c.expected.moverA) << name;
        EXPECT_EQ(got.moverB, c.expected.moverB) << name;
        EXPECT_EQ(got.moverC, c.expected.moverC) << name;
        EXPECT_STREQ(got.sway, c.expected.sway) << name;
        EXPECT_EQ(got.swayTimer, c.expected.swayTimer) << name;
        EXPECT_STREQ(got.drawer, c.expected.drawer) << name;
        EXPECT_EQ(got.hidden, c.expected.hidden) << name;
        EXPECT_EQ(got.visible, c.expected.visible) << name;
        EXPECT_EQ(random.Drawn(), c.drawn) << name;
    }
}

// Index 2 sets a mover and a sway, while index 3 sets only a mover. Pointer comparisons then show
// that slots a builder does not name keep the very same objects.
TEST(BattingPitch, UnnamedSlotsKeepTheirObjects) {
    TovScriptedRandom random({0, 1, 2, 3});
    TovRandom::Scoped scoped(random);
    BattingBall ball;
    const std::shared_ptr<BallDrawer> plain = ball.GetDrawer();
    BuildHardPitch(ball, 2); // constant + zigzag
    const std::shared_ptr<BallSway> sway = ball.GetSway();
    const std::shared_ptr<BallMover> mover = ball.GetMover();
    BuildHardPitch(ball, 3); // the mover only
    EXPECT_EQ(ball.GetSway(), sway);
    EXPECT_EQ(ball.GetDrawer(), plain);
    EXPECT_NE(ball.GetMover(), mover);
    // A reset ball keeps its place and its behaviours.
    ball.Launch(100, 200);
    ball.Move();
    const int x = ball.GetX();
    // Reset only deactivates: the x reached after one update and the sway object both survive it.
    ball.Reset();
    EXPECT_FALSE(ball.IsActive());
    EXPECT_EQ(ball.GetX(), x);
    EXPECT_EQ(ball.GetSway(), sway);
}

// Updates the ball's behaviours n times (the ball's own Move, not flying).
void Updates(BattingBall& ball, int n) {
    for (int i = 0; i < n; ++i)
        ball.Move();
}

// From 100 at 5 per update, 82 updates reach 510, one short of the swing window. The 83rd reaches
// 515, its first x. Without a sway, y stays 200.
TEST(BattingBallPath, ConstantReachesTheWindowAfter83Updates) {
    BattingBall ball;
    ball.SetMover(std::make_shared<ConstantMove>(5));
    ball.Launch(100, 200);
    Updates(ball, 82);
    EXPECT_EQ(ball.GetX(), 510);
    Updates(ball, 1);
    EXPECT_EQ(ball.GetX(), 515);
    EXPECT_EQ(ball.GetY(), 200);
    // A hit ball flies straight and its behaviours rest.
    ball.SetFlight(3.14159265f, 10.0f);
    Updates(ball, 1);
    EXPECT_EQ(ball.GetX(), 505);
}

// The speed of 10 lasts 19 + r updates, then drops once by 5 and stays at 5. With r = 19 the ball
// is at 380 after 38 updates and at 880 after 100 more.
TEST(BattingBallPath, AccelChangesOnceAfter19To38Updates) {
    for (std::uint32_t r : {0u, 19u}) {
        TovScriptedRandom random({r});
        TovRandom::Scoped scoped(random);
        BattingBall ball;
        auto accel = std::make_shared<AccelMove>(10, -5);
        ball.SetMover(accel);
        ball.Launch(0, 0);
        const int fast = 19 + int(r);
        Updates(ball, fast);
        EXPECT_EQ(ball.GetX(), 10 * fast) << r;
        Updates(ball, 100);
        EXPECT_EQ(ball.GetX(), 10 * fast + 500) << r;
        EXPECT_EQ(accel->speed, 5) << "changed once";
    }
}

TEST(BattingBallPath, JumpBackOnceWithoutAdvancing) {
    TovScriptedRandom random({0, 7});
    TovRandom::Scoped scoped(random);
    BattingBall ball;
    ball.SetMover(std::make_shared<JumpBackMove>()); // timer 60
    ball.Launch(100, 200);
    // 59 updates at 5 from 100 give 395. The 60th only jumps, to 395 - 107 = 288, and two values
    // are taken in all.
    Updates(ball, 59);
    EXPECT_EQ(ball.GetX(), 395);
    Updates(ball, 1);
    EXPECT_EQ(ball.GetX(), 288) << "back by 107, no advance in that frame";
    Updates(ball, 1);
    EXPECT_EQ(ball.GetX(), 293);
    EXPECT_EQ(random.Drawn(), 2u);
}

TEST(BattingBallPath, NoJumpAtOrBeyond520) {
    TovScriptedRandom random({0, 7});
    TovRandom::Scoped scoped(random);
    BattingBall ball;
    ball.SetMover(std::make_shared<JumpBackMove>());
    // From 225, 59 updates reach 520. There the 60th update neither jumps nor moves and takes only
    // one value. Motion resumes at 525.
    ball.Launch(225, 200);
    Updates(ball, 59);
    EXPECT_EQ(ball.GetX(), 520);
    Updates(ball, 1);
    EXPECT_EQ(ball.GetX(), 520) << "a frame without motion";
    EXPECT_EQ(random.Drawn(), 1u);
    Updates(ball, 1);
    EXPECT_EQ(ball.GetX(), 525);
}

// y climbs 2 per update until update 5 + r reverses it. With r = 0, y is 208 after update 4, 206
// after update 5 and 188 after update 14. It reaches 190 after update 15, the next reversal.
TEST(BattingBallPath, ZigZagReversesOn5thTo9thThenEvery10) {
    for (std::uint32_t r : {0u, 4u}) {
        TovScriptedRandom random({r});
        TovRandom::Scoped scoped(random);
        BattingBall ball;
        ball.SetSway(std::make_shared<ZigZagSway>());
        ball.Launch(0, 200);
        const int first = 5 + int(r);
        std::vector<int> ys;
        for (int i = 0; i < first + 21; ++i) {
            ball.Move();
            ys.push_back(ball.GetY());
        }
        EXPECT_EQ(ys[std::size_t(first - 2)], 200 + 2 * (first - 1)) << r;
        EXPECT_EQ(ys[std::size_t(first - 1)], 200 + 2 * (first - 2)) << "reversed on update " << first;
        EXPECT_EQ(ys[std::size_t(first + 9 - 1)], 200 + 2 * (first - 1) - 20) << "down 20 more pixels";
        EXPECT_EQ(ys[std::size_t(first + 10 - 1)], 200 + 2 * (first - 1) - 18) << "reversed 10 later";
    }
}

// Counts plain and faint draws.
class CountingSurface : public TovSpriteSurfaceBase {
public:
    // Any picture is accepted, and only the two draw calls are counted.
    int Set(const TovTextuer*, const TovRect&, float, float, float, std::uint32_t, std::uint32_t, std::uint32_t,
            std::uint32_t) override {
        return 0;
    }
    void Draw(float, float, float) override { ++draws; }
    void DrawAlpha(float, float, float, float) override { ++faint; }
    void Render() override {}
    void RenderAlpha(float) override {}

protected:
    void FillWorld(float, float, float, bool, float, float, float, bool, float, float) override {}

public:
    int draws = 0;
    int faint = 0;
};

// Here index i is update i + 1. The ball shows for updates 1 to 17, hides for updates 18 to 33 and
// shows from update 34 on.
TEST(BattingBallDrawer, BlinkSequence) {
    TovScriptedRandom random({0, 2}); // hidden 15, visible 17
    TovRandom::Scoped scoped(random);
    BlinkDrawer blink;
    std::vector<bool> shown;
    CountingSurface surface;
    for (int i = 0; i < 60; ++i) {
        blink.Update();
        const int before = surface.draws;
        blink.Draw(&surface, 300, 200);
        shown.push_back(surface.draws > before);
    }
    // Visible through the 18th update, hidden for 16 (hiddenFrames + 1), then visible for good.
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(shown[std::size_t(i)], i < 17 || i >= 33) << "update " << i + 1;
    // visibleFrames has gone below 0 once the cycle has run, while the ball stays shown.
    EXPECT_LT(blink.visibleFrames, 0);
}

TEST(BattingBallDrawer, HiddenBlinkShowsRightOf500AndShakeDrawsThreeFaintCopies) {
    TovScriptedRandom random({0, 0});
    TovRandom::Scoped scoped(random);
    BlinkDrawer blink;
    // In phase 1 the ball is hidden: at x 500 nothing is drawn, while at 501 it shows.
    blink.phase = 1;
    CountingSurface surface;
    blink.Draw(&surface, 500, 200);
    EXPECT_EQ(surface.draws, 0);
    blink.Draw(&surface, 501, 200);
    EXPECT_EQ(surface.draws, 1);

    // Each shaken copy takes two values, so one draw takes six, and the values are taken even with
    // a null surface.
    const std::size_t drawnBefore = random.Drawn();
    ShakeDrawer shake;
    shake.Draw(&surface, 300, 200);
    EXPECT_EQ(surface.faint, 3);
    EXPECT_EQ(random.Drawn() - drawnBefore, 6u);
    shake.Draw(nullptr, 300, 200);
    EXPECT_EQ(random.Drawn() - drawnBefore, 12u) << "the draws happen without a surface too";
}

// What a player sees of the ball is where the last draw put its pictures: the three shaken copies, nothing
// while a blink hides it, the one ball once it shows, nothing once the ball is put away.
TEST(BattingBallDrawer, KeepsWhereTheLastDrawPutTheBall) {
    // The expected copies fit an offset of value minus 20 on each axis. 0 and 39 give 280 and 219,
    // 39 and 0 give 319 and 180, and 20 and 20 leave 300 and 200.
    TovScriptedRandom random({0, 39, 39, 0, 20, 20});
    TovRandom::Scoped scoped(random);
    BattingBall ball;
    ball.Launch(300, 200);
    ball.SetDrawer(std::make_shared<ShakeDrawer>());
    ball.Draw();
    const std::vector<BallDrawer::Copy>& shaken = ball.GetDrawer()->GetDrawn();
    ASSERT_EQ(shaken.size(), 3u);
    EXPECT_EQ(shaken[0].x, 280);
    EXPECT_EQ(shaken[0].y, 219);
    EXPECT_EQ(shaken[1].x, 319);
    EXPECT_EQ(shaken[1].y, 180);
    EXPECT_EQ(shaken[2].x, 300);
    EXPECT_EQ(shaken[2].y, 200);
    ball.Draw();
    EXPECT_EQ(ball.GetDrawer()->GetDrawn().size(), 3u) << "each draw replaces the last one's copies";

    auto blink = std::make_shared<BlinkDrawer>();
    blink->phase = 1;
    ball.SetDrawer(blink);
    ball.Draw();
    EXPECT_TRUE(blink->GetDrawn().empty());
    // Moving the ball to x 510, right of 500, makes the hidden blink draw one copy there.
    ball.Translate(210.0f, 0.0f);
    ball.Draw();
    ASSERT_EQ(blink->GetDrawn().size(), 1u);
    EXPECT_EQ(blink->GetDrawn()[0].x, 510);

    // Once Reset has put the ball away, a draw leaves no copies.
    ball.Reset();
    ball.Draw();
    EXPECT_TRUE(blink->GetDrawn().empty());
}

} // namespace
