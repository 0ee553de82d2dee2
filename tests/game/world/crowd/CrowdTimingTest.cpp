// The timing rules every behaviour shares, shown once on crowd members: a rule for the day's first frame,
// the length of a wait, exact-frame rules (fired in the tick from F to F + 1, missed when busy if they
// need to be idle) and "from frame F on" rules at the end of the day.

#include "game/world/characters/RTChara294.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

using behaviourtest::BehaviourWorld;

TEST(TimingTest, AnIdleRuleFiresOnTheFirstTickOfADay) {
    BehaviourWorld world({181});
    world.StartDay(1);
    const std::size_t drawn = world.Random().Drawn();
    EXPECT_EQ(world.Frame(), 0);
    world.RunFrames(1);
    EXPECT_EQ(world.Random().Drawn(), drawn + 2); // y, then x of the first random target
    EXPECT_TRUE(world.Object(181)->HasActions());
}

TEST(TimingTest, WaitNHoldsNPlusOneUpdates) {
    BehaviourWorld world({121}); // first wait 30, then motion 3
    world.StartDay(1);
    world.RunFrames(30);
    EXPECT_EQ(world.State(121).motion, 0);
    world.RunFrames(1);
    EXPECT_EQ(world.State(121).motion, 3);
}

TEST(TimingTest, AnExactFrameRuleFiresInTheTickFromFToFPlus1) {
    BehaviourWorld world({294});
    world.RunUntil(35999);
    world.RunFrames(1); // the tick from 35999 to 36000
    EXPECT_FALSE(world.Object(294)->HasActions());
    world.RunFrames(1); // from 36000 to 36001
    EXPECT_TRUE(world.Object(294)->HasActions());
    EXPECT_EQ(world.Frame(), 36001);
    ASSERT_EQ(world.RunUntilIdle(294, 5000) > 0, true);
    EXPECT_EQ(world.State(294).place, 0);
}

TEST(TimingTest, AnIdleOnlyExactFrameRuleIsMissedWhenBusy) {
    BehaviourWorld world({294});
    world.RunUntil(35995);
    world.Object(294)->Wait(10);
    world.RunUntil(72000);
    EXPECT_EQ(world.State(294).place, 18);
}

TEST(TimingTest, FromFrameOnRulesKeepFiringAtTheEndOfTheDay) {
    BehaviourWorld world({302});
    world.RunUntil(72000);
    EXPECT_TRUE(world.Game().GetClock().IsTimeUp());
    for (int i = 0; i < 200; ++i) {
        world.RunFrames(1);
        EXPECT_TRUE(world.Object(302)->HasActions()) << i;
    }
    EXPECT_EQ(world.State(302).motion, 2);
    EXPECT_EQ(world.Frame(), 72000);
}
