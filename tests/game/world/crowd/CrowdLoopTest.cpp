// The looping crowd: random targets and their draws, the weekday leave of place 15, companions that stop a
// loop for the day, the vanishing pauses and the corner runners.

#include "game/world/actions/PathWalkActions.h"
#include "game/world/actions/TransferAction.h"
#include "game/world/characters/RTChara142.h"
#include "game/world/characters/RTChara148.h"
#include "game/world/characters/RTChara248.h"
#include "game/world/characters/RTChara288.h"
#include "game/world/characters/RTChara290.h"
#include "game/world/characters/RTChara304.h"
#include "game/world/characters/RTChara402.h"
#include "game/world/characters/RTChara405.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

using behaviourtest::BehaviourWorld;

namespace {

// The target of the first walk by path search in the object's queue; (-1, -1) without one.
TilePoint FirstWalkTarget(const RTChara& object) {
    for (const smart_ptr<CharaAction>& action : object.GetActions()) {
        if (const auto* walk = dynamic_cast<const WalkPathAction*>(action.Get())) {
            return walk->GetTarget();
        }
    }
    return {-1, -1};
}

} // namespace

TEST(RadiusWalkTest, TargetsAtTheRadiusInDrawOrderBThenXSignThenYSign) {
    BehaviourWorld world({248}); // home (15, 32), radius 2, pause base 5
    struct Case {
        std::uint32_t b, xSign, ySign;
        int x, y;
    };
    for (const Case& c : {Case{1, 1, 0, 14, 33}, Case{0, 0, 1, 15, 30}, Case{3, 0, 0, 16, 33}, Case{2, 1, 1, 15, 30}}) {
        // The day start draws the walk counter; the first idle frame draws b and the two signs.
        world.Random().Script({0, c.b, c.xSign, c.ySign});
        world.StartDay(1);
        world.RunFrames(1);
        const TilePoint target = FirstWalkTarget(*world.Object(248));
        EXPECT_EQ(target.x, c.x) << c.b << c.xSign << c.ySign;
        EXPECT_EQ(target.y, c.y) << c.b << c.xSign << c.ySign;
        EXPECT_EQ(std::abs(target.x - 15) + std::abs(target.y - 32), 2);
        EXPECT_EQ(world.As<RTChara248>(248).GetWalkCounter(), 4);
    }
}

TEST(RadiusWalkTest, RadiusZeroWalksHomeDrawingOnlyTheSignsThenPauses) {
    BehaviourWorld world({249});
    const int home[] = {30, 30, 0, 12, 5};
    KeepWords(world.State(249), home);
    world.Random().Script({0}); // counter 5
    world.StartDay(1);
    const std::size_t drawn = world.Random().Drawn();
    world.RunFrames(5);
    EXPECT_EQ(world.Random().Drawn(), drawn + 10);
    EXPECT_EQ(world.TileX(249), 30);
    EXPECT_EQ(world.TileY(249), 30);
    world.RunFrames(1); // counter 0: the pause and a new counter
    EXPECT_EQ(world.State(249).motion, 2);
    EXPECT_EQ(world.Random().Drawn(), drawn + 11);
}

TEST(AreaWalkTest, EqualBoundsDrawNothingForThatAxis) {
    BehaviourWorld world({181});
    const int line[] = {3, 40, 38, 35, 38, 45, 38, 1, 24, 300, 0};
    KeepWords(world.State(181), line);
    world.Random().Script({7});
    world.StartDay(1);
    const std::size_t drawn = world.Random().Drawn();
    world.RunFrames(1);
    EXPECT_EQ(world.Random().Drawn(), drawn + 1);
    const TilePoint target = FirstWalkTarget(*world.Object(181));
    EXPECT_EQ(target.x, 35 + 7);
    EXPECT_EQ(target.y, 38);
}

TEST(WeekdayLeaveTest, LeaveFramesByWeekday) {
    const int expected[] = {9000, 9000, 42000, 42000, 54000, 54000, -1};
    for (int weekday = 0; weekday < 7; ++weekday) {
        EXPECT_EQ(RTChara288::LeaveFrame(weekday), expected[weekday]) << weekday;
    }
}

TEST(WeekdayLeaveTest, ClearedMidWalkAndAwayForTheWaitPlusTravel) {
    BehaviourWorld world({288, 290});
    world.StartDay(2); // leaves at 42000
    world.RunUntil(41999);
    // Both are sent on a long walk that the leave time must cut short.
    for (int id : {288, 290}) {
        world.Object(id)->DropActions();
        world.Object(id)->WalkTo(11, 37, 1);
        world.Object(id)->WalkTo(2, 29, 1);
    }
    world.RunFrames(1);
    world.RunFrames(1); // the tick at 42000
    // The walks are gone; 290 walks back to (2, 29) only once it has returned.
    EXPECT_EQ(FirstWalkTarget(*world.Object(288)).x, -1);
    EXPECT_EQ(FirstWalkTarget(*world.Object(290)).x, 2);
    EXPECT_EQ(FirstWalkTarget(*world.Object(290)).y, 29);
    world.RunFrames(30); // the tile step in progress ends first
    EXPECT_EQ(world.State(290).step, 1);
    EXPECT_EQ(world.State(290).icon, 0);
    EXPECT_EQ(world.Talk(290), -1);
    int left = -1;
    int back = -1;
    for (int frame = 0; frame < 12000 && back < 0; ++frame) {
        const int before = world.State(288).place;
        world.RunFrames(1);
        if (before == 15 && world.State(288).place == 0) {
            left = world.Frame();
        }
        if (before == 0 && world.State(288).place == 15) {
            back = world.Frame();
        }
    }
    ASSERT_GT(left, 0);
    EXPECT_EQ(back - left, 9000 + world.Game().GetConfig().GetTravelTime(0, 15));
    // Back at (2, 29) it takes up its step, its icon and its walks again.
    for (int frame = 0; frame < 2000 && world.State(290).step != 0; ++frame) {
        world.RunFrames(1);
    }
    EXPECT_EQ(world.State(290).place, 15);
    EXPECT_EQ(world.TileX(290), 2);
    EXPECT_EQ(world.TileY(290), 29);
    EXPECT_EQ(world.State(290).icon, 7);
    EXPECT_EQ(world.Talk(290), 90);
}

TEST(CompanionStopTest, StoppedForTheWholeDayByTheirCompanion) {
    BehaviourWorld world({142, 304, 402, 405});
    world.SetCompanion(12);
    world.SetCompanion(23);
    world.StartDay(1);
    struct Expect {
        int id;
        int motion;
    };
    const Expect expects[] = {{142, 0}, {304, 0}, {402, -1}, {405, -1}};
    int tiles[4][2];
    for (int i = 0; i < 4; ++i) {
        tiles[i][0] = world.TileX(expects[i].id);
        tiles[i][1] = world.TileY(expects[i].id);
    }
    world.RunUntil(50000);
    for (int i = 0; i < 4; ++i) {
        const Expect& e = expects[i];
        EXPECT_EQ(world.State(e.id).step, 1) << e.id;
        EXPECT_EQ(world.State(e.id).motion, e.motion) << e.id;
        EXPECT_FALSE(world.Object(e.id)->HasActions()) << e.id;
        EXPECT_EQ(world.TileX(e.id), tiles[i][0]) << e.id;
        EXPECT_EQ(world.TileY(e.id), tiles[i][1]) << e.id;
    }
}

TEST(CompanionStopTest, ClassmatesStopAndHideCrowdMembers) {
    BehaviourWorld world({142, 304, 402, 405});
    world.RunUntil(1000);
    RTChara142::Stop(world.Object(142));
    RTChara402::Hide(world.Object(402));
    RTChara304::StopBefore16(world.Object(304));
    RTChara405::HideBefore16(world.Object(405));
    world.RunFrames(100);
    EXPECT_EQ(world.State(142).motion, 0);
    EXPECT_EQ(world.State(304).motion, 0);
    EXPECT_EQ(world.State(402).motion, -1);
    EXPECT_EQ(world.State(405).motion, -1);
    for (int id : {142, 304, 402, 405}) {
        EXPECT_EQ(world.State(id).step, 1) << id;
    }
}

TEST(CompanionStopTest, After16StopBefore16OnlySetsTheStep) {
    BehaviourWorld world({304, 302});
    world.RunUntil(36100);
    ASSERT_TRUE(world.Object(304)->HasActions());
    const std::size_t queued = world.Object(304)->GetActionCount();
    RTChara304::StopBefore16(world.Object(304));
    EXPECT_EQ(world.State(304).step, 1);
    EXPECT_EQ(world.Object(304)->GetActionCount(), queued);
    RTChara304::StopBefore16(nullptr);
}

TEST(VanishingTest, Type410IsHiddenInItsPauses) {
    BehaviourWorld world({410}); // (10, 20) to (40, 20), pause 120, first wait 0
    world.StartDay(1);
    EXPECT_EQ(world.State(410).motion, -1);
    // Walking out with motion 0, then hidden for the pause at the far end.
    world.RunFrames(30);
    EXPECT_EQ(world.State(410).motion, 0);
    for (int frame = 0; frame < 2000 && world.TileX(410) != 40; ++frame) {
        world.RunFrames(1);
    }
    world.RunFrames(20);
    EXPECT_EQ(world.TileX(410), 40);
    EXPECT_EQ(world.State(410).motion, -1);
}

TEST(VanishingTest, Type403IsHiddenInItsPauses) {
    BehaviourWorld world({403}); // from (16, 21) to row 28 along y, pause 60, speed 5
    world.StartDay(1);
    world.RunFrames(3);
    EXPECT_EQ(world.State(403).motion, 0);
    EXPECT_EQ(world.State(403).direction, 3);
    for (int frame = 0; frame < 2000 && world.TileY(403) != 28; ++frame) {
        world.RunFrames(1);
    }
    world.RunFrames(8);
    EXPECT_EQ(world.State(403).motion, -1);
    EXPECT_EQ(world.State(403).direction, 1);
    EXPECT_EQ(world.TileX(403), 16);
}

TEST(CornerRunnerTest, WalksTheFourCornersInTurn) {
    BehaviourWorld world({148});
    auto& runner = world.As<RTChara148>(148);
    // Each walk is queued in the frame the previous one ends.
    std::vector<std::pair<int, int>> targets;
    for (int frame = 0; frame < 40000 && targets.size() < 5; ++frame) {
        world.RunFrames(1);
        const TilePoint target = FirstWalkTarget(runner);
        if (target.x >= 0 && (targets.empty() || targets.back() != std::pair{target.x, target.y})) {
            targets.emplace_back(target.x, target.y);
        }
    }
    EXPECT_EQ(targets, (std::vector<std::pair<int, int>>{{3, 5}, {3, 70}, {70, 70}, {70, 5}, {3, 5}}));
}
