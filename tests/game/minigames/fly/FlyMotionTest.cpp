// Flies on their own: the movement commands, the queue, the nine types' entries, dodges, the two-life fly
// and the hop, with scripted random numbers where a fly draws.
#include "engine/util/TovRandom.h"
#include "game/minigames/fly/FlyTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A fly with no idle of its own, placed by hand.
class StillFly : public FlyBase {
public:
    StillFly(float x, float y, float speed, float heading = 0.0f) {
        motion.x = x;
        motion.y = y;
        motion.speed = speed;
        motion.heading = heading;
    }

protected:
    void Idle() override {}
};

const FlyMoveToCommand* FrontMoveTo(const FlyBase& fly) {
    return dynamic_cast<const FlyMoveToCommand*>(fly.GetFront());
}

TEST(FlyCommandTest, MoveToNearerThanOneStepTurnsButStaysAndIsDropped) {
    StillFly fly(100.0f, 100.0f, 10.0f);
    fly.MoveTo(103.0f, 104.0f);
    EXPECT_EQ(fly.GetQueueSize(), 0u);
    EXPECT_FLOAT_EQ(fly.GetMotion().x, 100.0f);
    EXPECT_FLOAT_EQ(fly.GetMotion().y, 100.0f);
    // Facing the target: +x and down the screen.
    EXPECT_NEAR(std::cos(fly.GetMotion().heading), 0.6f, 1e-5f);
    EXPECT_NEAR(std::sin(fly.GetMotion().heading), -0.8f, 1e-5f);
}

TEST(FlyCommandTest, MoveToFliesWholeStepsTowardsTheTarget) {
    StillFly fly(0.0f, 0.0f, 4.0f);
    fly.MoveTo(30.0f, 40.0f); // 50 pixels: 12 steps
    ASSERT_NE(FrontMoveTo(fly), nullptr);
    EXPECT_EQ(FrontMoveTo(fly)->GetFrames(), 12);
    for (int i = 0; i < 12; ++i)
        fly.Move();
    EXPECT_NEAR(fly.GetMotion().x, 28.8f, 1e-3f);
    EXPECT_NEAR(fly.GetMotion().y, 38.4f, 1e-3f);
    fly.Move(); // the 13th frame finds 0 frames left
    EXPECT_EQ(fly.GetQueueSize(), 0u);
}

TEST(FlyCommandTest, ZeroSpeedOrHugeDistanceStaysSafe) {
    StillFly still(10.0f, 10.0f, 0.0f);
    still.MoveTo(500.0f, 10.0f);
    EXPECT_EQ(still.GetQueueSize(), 0u);
    EXPECT_NEAR(still.GetMotion().heading, 0.0f, 1e-6f);
    StillFly slow(0.0f, 0.0f, 1e-30f);
    slow.MoveTo(1e30f, 0.0f);
    ASSERT_NE(FrontMoveTo(slow), nullptr);
    EXPECT_EQ(FrontMoveTo(slow)->GetFrames(), INT_MAX);
}

TEST(FlyCommandTest, LeavingFromTheCentreGoesStraightUp) {
    StillFly fly(320.0f, 240.0f, 7.0f);
    fly.FlyOff();
    EXPECT_NEAR(fly.GetMotion().heading, kFlyPi / 2.0f, 1e-6f);
    int frames = 0;
    while (fly.GetQueueSize() > 0 && frames < 100) {
        fly.Move();
        ++frames;
    }
    EXPECT_EQ(frames, 35); // 34 steps of 7 reach y 2, the 35th leaves
    EXPECT_NEAR(fly.GetMotion().x, 320.0f, 1e-3f);
    EXPECT_LT(fly.GetMotion().y, 0.0f);
}

TEST(FlyCommandTest, WandererOutsideTheScreenTurnsRound) {
    StillFly fly(636.0f, 240.0f, 5.0f, 0.0f);
    fly.Wander(3, 0.1f);
    fly.Move(); // to x 641: outside
    EXPECT_NEAR(fly.GetMotion().heading, kFlyPi, 1e-6f);
    fly.Move(); // back to 636: inside, turns by 0.1
    EXPECT_NEAR(fly.GetMotion().x, 636.0f, 1e-3f);
    EXPECT_NEAR(fly.GetMotion().heading, kFlyPi + 0.1f, 1e-5f);
}

TEST(FlyCommandTest, FallRisesThenEndsInTheFrameThatBeginsBelow550) {
    StillFly fly(300.0f, 500.0f, 3.0f);
    fly.Fall();
    const float rises[] = {485.0f, 472.0f, 461.0f, 452.0f, 445.0f, 440.0f, 437.0f, 436.0f, 437.0f};
    for (float y : rises) {
        fly.Move();
        EXPECT_FLOAT_EQ(fly.GetMotion().y, y);
    }
    for (int i = 9; i < 19; ++i)
        fly.Move();
    EXPECT_FLOAT_EQ(fly.GetMotion().y, 557.0f);
    EXPECT_EQ(fly.GetQueueSize(), 1u);
    fly.Move();
    EXPECT_FLOAT_EQ(fly.GetMotion().y, 557.0f);
    EXPECT_EQ(fly.GetQueueSize(), 0u);
}

TEST(FlyCommandTest, SettersChainInOneMoveAndAnEmptyQueueStartsAtOnce) {
    StillFly fly(100.0f, 100.0f, 2.0f);
    fly.SetSpeed(3.0f); // empty queue: done at once
    EXPECT_FLOAT_EQ(fly.GetMotion().speed, 3.0f);
    fly.FlyStraight(1);
    fly.SetSpeed(5.0f);
    fly.SetAngle(1.0f);
    fly.SetHittable(false);
    fly.Wait(2);
    EXPECT_EQ(fly.GetQueueSize(), 5u);
    fly.Move(); // one step
    EXPECT_FLOAT_EQ(fly.GetMotion().x, 103.0f);
    fly.Move(); // the straight ends, the three setters run, the wait starts
    EXPECT_FLOAT_EQ(fly.GetMotion().speed, 5.0f);
    EXPECT_FLOAT_EQ(fly.GetMotion().heading, 1.0f);
    EXPECT_FALSE(fly.GetMotion().hittable);
    EXPECT_EQ(fly.GetQueueSize(), 1u);
    fly.Wait(0);
    fly.SetStatus(FlyMotion::kGone);
    fly.Move();
    fly.Move();
    EXPECT_EQ(fly.GetQueueSize(), 3u);
    fly.Move(); // the wait ends, the zero wait and the status follow at once
    EXPECT_EQ(fly.GetStatus(), FlyMotion::kGone);
    EXPECT_EQ(fly.GetQueueSize(), 0u);
}

TEST(FlyTypesTest, LineEntryTargets) {
    struct Case {
        int x, y;
        float tx, ty;
    };
    const Case cases[] = {{-50, 200, 100, 200}, {700, 300, 540, 300}, {300, -50, 300, 100}, {300, 530, 300, 380}};
    for (const Case& c : cases) {
        LineEntryFly fly(2, c.x, c.y);
        const FlyMoveToCommand* move = FrontMoveTo(fly);
        ASSERT_NE(move, nullptr) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(move->GetTargetX(), c.tx);
        EXPECT_FLOAT_EQ(move->GetTargetY(), c.ty);
    }
}

TEST(FlyTypesTest, EdgeEntryDrawsYBeforeXForItsFirstTarget) {
    // Edge 0 (left), y 100; then the target: y = 200, x = 300.
    TovScriptedRandom random({0, 100, 200, 300});
    TovRandom::Scoped scoped(random);
    EdgeWanderFly fly;
    static_cast<void>(fly.Init());
    EXPECT_FLOAT_EQ(fly.GetMotion().x, -50.0f);
    EXPECT_FLOAT_EQ(fly.GetMotion().y, 100.0f);
    ASSERT_NE(FrontMoveTo(fly), nullptr);
    EXPECT_FLOAT_EQ(FrontMoveTo(fly)->GetTargetX(), 300.0f);
    EXPECT_FLOAT_EQ(FrontMoveTo(fly)->GetTargetY(), 200.0f);
    EdgeDartFly dart; // edge 0 again (the script restarts at 4 draws), x drawn first
    TovScriptedRandom random2({2, 100, 200, 300});
    TovRandom::Scoped scoped2(random2);
    static_cast<void>(dart.Init());
    EXPECT_FLOAT_EQ(dart.GetMotion().x, 690.0f);
    EXPECT_FLOAT_EQ(FrontMoveTo(dart)->GetTargetX(), 200.0f);
    EXPECT_FLOAT_EQ(FrontMoveTo(dart)->GetTargetY(), 300.0f);
}

TEST(FlyTypesTest, DodgesWithScriptedRandom) {
    struct Case {
        int dodges;
        std::uint32_t draw;
        bool counted;
        int draws;
    };
    const Case cases[] = {
        {3, 1, false, 1}, // 1 % 3: dodge
        {3, 3, true, 1},  // 3 % 3 = 0: struck
        {1, 1, true, 1},  // x % 1 is always 0
        {0, 1, true, 0},  // no dodges: no draw
        {-4, 1, true, 0}, // negative reads as 0
    };
    for (const Case& c : cases) {
        TovScriptedRandom random({c.draw});
        TovRandom::Scoped scoped(random);
        DodgeFly fly(2, 300, 300, 300, 300, c.dodges);
        EXPECT_EQ(fly.OnHit(300, 300), c.counted) << c.dodges << " " << c.draw;
        EXPECT_EQ(random.Drawn(), std::size_t(c.draws));
        EXPECT_FALSE(fly.IsHittable());
        if (!c.counted) {
            EXPECT_EQ(fly.GetDodges(), c.dodges - 1);
            EXPECT_FLOAT_EQ(fly.GetMotion().speed, 10.0f);
            // Eight steps of 10 along its heading (up: its first target was where it stood), then the
            // old speed and hittable again.
            for (int i = 0; i < 9; ++i)
                fly.Move();
            EXPECT_NEAR(fly.GetMotion().x, 300.0f, 1e-3f);
            EXPECT_NEAR(fly.GetMotion().y, 220.0f, 1e-3f);
            EXPECT_FLOAT_EQ(fly.GetMotion().speed, 2.0f);
            EXPECT_TRUE(fly.IsHittable());
        }
    }
}

TEST(FlyTypesTest, TrailFlySurvivesItsFirstStrikeOnly) {
    TovScriptedRandom random({100, 100});
    TovRandom::Scoped scoped(random);
    TrailFly fly(5, 300, 300, 300, 300, 2, 3);
    EXPECT_TRUE(fly.OnHit(0, 0));
    EXPECT_EQ(fly.GetLives(), 0);
    EXPECT_FALSE(fly.IsHittable());
    // It falls out of the screen, flies back to a random point and is hittable again once there.
    float lowest = 0.0f;
    for (int i = 0; i < 200 && !fly.IsHittable(); ++i) {
        fly.Move();
        lowest = std::max(lowest, fly.GetMotion().y);
    }
    EXPECT_TRUE(fly.IsHittable());
    EXPECT_GE(lowest, 550.0f);
    EXPECT_NEAR(fly.GetMotion().x, 100.0f, 7.0f);
    EXPECT_NEAR(fly.GetMotion().y, 100.0f, 7.0f);
    EXPECT_FLOAT_EQ(fly.GetMotion().speed, 7.0f);
    EXPECT_EQ(fly.GetStatus(), FlyMotion::kAlive);
    EXPECT_LE(fly.GetAfterimages().size(), 3u);
    EXPECT_TRUE(fly.OnHit(0, 0));
    for (int i = 0; i < 60 && fly.GetStatus() == FlyMotion::kAlive; ++i)
        fly.Move();
    EXPECT_EQ(fly.GetStatus(), FlyMotion::kFallen);
}

TEST(FlyTypesTest, TrailFlyLeavesHittableOnlyInItsShow) {
    TrailFly fly(5, 320, 440, 320, 440, 1, 0);
    fly.Leave();
    EXPECT_EQ(fly.GetLives(), 0);
    EXPECT_EQ(fly.GetTrailLength(), 60);
    EXPECT_TRUE(fly.IsHittable());
    int frames = 0;
    while (fly.IsHittable() && frames < 1000) {
        fly.Move();
        ++frames;
    }
    EXPECT_GT(frames, 60); // two wanders of 30 frames ran hittable
    EXPECT_EQ(fly.GetStatus(), FlyMotion::kAlive);
    for (int i = 0; i < 200 && fly.GetStatus() == FlyMotion::kAlive; ++i)
        fly.Move();
    EXPECT_EQ(fly.GetStatus(), FlyMotion::kGone);
}

TEST(FlyTypesTest, TrailLengthZeroKeepsNoAfterimage) {
    TovScriptedRandom random({5});
    TovRandom::Scoped scoped(random);
    TrailFly fly(5, 300, 300, 300, 300, 0, 0);
    for (int i = 0; i < 5; ++i)
        fly.Move();
    EXPECT_TRUE(fly.GetAfterimages().empty());
    TrailFly every(5, 300, 300, 300, 300, 0, 4);
    for (int i = 0; i < 5; ++i)
        every.Move();
    ASSERT_EQ(every.GetAfterimages().size(), 4u);
    EXPECT_FLOAT_EQ(every.GetAfterimages().front().Alpha(), 0.0f); // interval 0: invisible
}

TEST(FlyTypesTest, TheLongestTrailFadesOverTheLongestRamp) {
    TovScriptedRandom random({5});
    TovRandom::Scoped scoped(random);
    // 50000 x 50000 frames of fade is more than an int holds: the fade is the longest an int holds.
    constexpr int kLong = 50000;
    TrailFly fly(5, 300, 300, 300, 300, kLong, kLong);
    for (int i = 0; i <= kLong; ++i)
        fly.Move();
    ASSERT_EQ(fly.GetAfterimages().size(), 1u);
    EXPECT_EQ(fly.GetAfterimages().front().alphaFrames, INT_MAX);
    EXPECT_FLOAT_EQ(fly.GetAfterimages().front().Alpha(), 0.5f);
}

TEST(FlyTypesTest, HopCoversExactlyItsDistance) {
    // c = 7 % 40; even: x + 33; odd: y - 7.
    TovScriptedRandom random({7, 0, 1});
    TovRandom::Scoped scoped(random);
    HopFly fly(5, 300, 300, 300, 300, 40);
    fly.Move();
    ASSERT_NE(FrontMoveTo(fly), nullptr);
    EXPECT_FLOAT_EQ(FrontMoveTo(fly)->GetTargetX(), 333.0f);
    EXPECT_FLOAT_EQ(FrontMoveTo(fly)->GetTargetY(), 293.0f);
    EXPECT_EQ(HopFly(5, 0, 0, 0, 0, -3).GetHop(), 0);
}

TEST(FlyTypesTest, HopThatCannotLandInsideGivesUpAfterItsBound) {
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    HopFly fly(0, -500, -500, -500, -500, 10);
    fly.Move();
    // Three draws a candidate, then a random point (x, y).
    EXPECT_EQ(random.Drawn(), std::size_t(HopFly::kHopTries * 3 + 2));
}

TEST(FlyTypesTest, FactoryByType) {
    for (int type = 0; type <= 8; ++type)
        EXPECT_NE(CreateFlyOfType(type, {}), nullptr) << type;
    EXPECT_EQ(CreateFlyOfType(9, {}), nullptr);
    EXPECT_EQ(CreateFlyOfType(-1, {}), nullptr);
    EXPECT_EQ(FlyArgumentCount(8), 8);
}

} // namespace
