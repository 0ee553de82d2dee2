// The minor characters' clock rules: the exact-frame leaves of 343, 344, 345 and 326, the ranges of 346,
// the walk boxes, and the seat rule of 320.

#include "game/world/actions/PathWalkActions.h"
#include "game/world/actions/TransferAction.h"
#include "game/world/characters/RTChara345.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using behaviourtest::BehaviourWorld;

namespace {

// Returns true as soon as one queued action satisfies the predicate; an empty queue gives false.
bool Queued(const RTChara* object, bool (*is)(const CharaAction*)) {
    for (const smart_ptr<CharaAction>& action : object->GetActions()) {
        if (is(action.Get())) {
            return true;
        }
    }
    return false;
}

// Matches any action whose dynamic type is TransferAction or derives from it.
bool IsTransfer(const CharaAction* action) {
    return dynamic_cast<const TransferAction*>(action) != nullptr;
}

// The target of the first walk in the queue.
std::optional<TilePoint> FirstWalk(const RTChara* object) {
    // Non-walk actions ahead of the first walk are skipped; the result is nullopt when no
    // WalkPathAction is queued.
    for (const smart_ptr<CharaAction>& action : object->GetActions()) {
        if (const auto* walk = dynamic_cast<const WalkPathAction*>(action.Get())) {
            return walk->GetTarget();
        }
    }
    return std::nullopt;
}

// Runs to `frame` with the object held busy, then lets its Think see exactly that frame: idle unless
// `busy`, which keeps a short wait queued.
void ThinkAt(BehaviourWorld& world, int id, int frame, bool busy) {
    // The 80000-frame wait outlasts every frame these tests run to (71000 at most), so Think takes
    // no decision on the way there.
    world.Object(id)->DropActions();
    world.Object(id)->Wait(80000);
    world.RunUntil(frame);
    // Dropping the long wait leaves the object idle for the one frame that follows, unless the
    // short wait is queued.
    world.Object(id)->DropActions();
    if (busy) {
        world.Object(id)->Wait(10);
    }
    // This single frame is the one whose schedule decision the callers inspect.
    world.RunFrames(1);
}

} // namespace

// 343 and 344 leave, shown by a queued TransferAction and step 3, only when Think runs idle at
// exactly frame 27000 with 845 played. 344 also leaves at exactly 36000 with 865 played, unless
// 1076 is played too.
TEST(MinorScheduleTest, Types343And344LeaveOnlyInTheirFrameAndOnlyWhenIdle) {
    struct Row {
        const char* name;
        int id;
        std::vector<int> played;
        int frame;
        bool busy;
        bool leaves;
    };
    // The rows bracket each trigger by one frame on either side. With 15:00 at 18000 and 16:00 at
    // 36000, an hour is 18000 frames, so 27000 is 15:30.
    const Row rows[] = {
        {"343 at F-1", 343, {845}, 26999, false, false},
        {"343 at F", 343, {845}, 27000, false, true},
        {"343 busy at F", 343, {845}, 27000, true, false},
        {"343 at F+1", 343, {845}, 27001, false, false},
        {"343 without 845", 343, {}, 27000, false, false},
        {"344 at F-1", 344, {845}, 26999, false, false},
        {"344 at F", 344, {845}, 27000, false, true},
        {"344 busy at F", 344, {845}, 27000, true, false},
        {"344, 865 at 16:00", 344, {865}, 36000, false, true},
        {"344, 865 at 16:00 less one", 344, {865}, 35999, false, false},
        {"344, 865 busy at 16:00", 344, {865}, 36000, true, false},
        {"344, 865 and 1076 at 16:00", 344, {865, 1076}, 36000, false, false},
        {"344, 845 at 16:00", 344, {845}, 36000, false, false},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({row.id});
        for (int adv : row.played) {
            world.SetAdvPlayed(adv);
        }
        world.StartDay(1);
        // In every row the day start puts the type at step 2, the state the trigger is measured
        // from.
        ASSERT_EQ(world.State(row.id).step, 2);
        ThinkAt(world, row.id, row.frame, row.busy);
        EXPECT_EQ(Queued(world.Object(row.id), IsTransfer), row.leaves) << row.name;
        // A leave moves the step from 2 to 3; otherwise the step stays at 2.
        EXPECT_EQ(world.State(row.id).step, row.leaves ? 3 : 2) << row.name;
    }
}

// 343 leaves at 27000 and is still away at 45000, an hour later. By 48000 it is back in place 3 on
// (17, 24) at step 2, facing direction 3, with nothing queued.
TEST(MinorScheduleTest, Type343ComesBackAfterAnHour) {
    BehaviourWorld world({343});
    world.SetAdvPlayed(845);
    world.StartDay(1);
    // 27001 is one frame past the trigger, so the leave has already been taken.
    world.RunUntil(27001);
    EXPECT_EQ(world.State(343).step, 3);
    world.RunUntil(27000 + 18000);
    EXPECT_EQ(world.State(343).place, 0); // away for the hour and the travel times
    world.RunUntil(27000 + 18000 + 3000);
    EXPECT_EQ(world.State(343).place, 3);
    EXPECT_EQ(world.TileX(343), 17);
    EXPECT_EQ(world.TileY(343), 24);
    EXPECT_EQ(world.State(343).step, 2);
    EXPECT_EQ(world.State(343).direction, 3);
    EXPECT_FALSE(world.Object(343)->HasActions());
}

// Whether 345 leaves depends on sawEvent845, recorded at the day start, not on 845's flag during
// the day; a played 1076 blocks the leave.
TEST(MinorScheduleTest, Type345GoesAt1540AndComesBackAt1620OnlyOnADayThatBeganWith845) {
    struct Row {
        const char* name;
        bool before; // ADV 845 played before the day began
        bool after;  // played during the day
        bool block;  // ADV 1076 played
        bool leaves;
    };
    const Row rows[] = {
        {"845 before the day", true, false, false, true},
        {"845 during the day", false, true, false, false},
        {"845 before, 1076 played", true, false, true, false},
        {"never", false, false, false, false},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({345});
        world.SetAdvPlayed(845, row.before);
        world.SetAdvPlayed(1076, row.block);
        world.StartDay(1);
        // The day start records 1 only when 845 was already played.
        EXPECT_EQ(world.As<RTChara345>(345).SawEvent845(), row.before ? 1 : 0) << row.name;
        // Marking 845 during the day changes the flag but not the recorded value, so the "during
        // the day" row does not leave.
        world.SetAdvPlayed(845, row.before || row.after);
        // RunUntil(29999) plus one frame lets Think see 29999, one short of 15:40. 15:40 is 18000
        // + 40 x 300 = 30000, and the next frame sees it.
        world.RunUntil(29999);
        world.RunFrames(1);
        EXPECT_FALSE(Queued(world.Object(345), IsTransfer)) << row.name << ": 15:40 less one";
        world.RunFrames(1);
        EXPECT_EQ(Queued(world.Object(345), IsTransfer), row.leaves) << row.name;
        // 41999 is one short of 16:20 (36000 + 20 x 300 = 42000). By then a leaving 345 stands on
        // its post in place 4, where its talk event is 1076.
        world.RunUntil(41999);
        if (!row.leaves) {
            EXPECT_EQ(world.State(345).place, 3) << row.name;
            EXPECT_EQ(world.State(345).step, 0) << row.name;
            continue;
        }
        EXPECT_EQ(world.State(345).place, 4) << row.name;
        EXPECT_EQ(world.TileX(345), 16) << row.name;
        EXPECT_EQ(world.TileY(345), 15) << row.name;
        EXPECT_EQ(world.State(345).step, 2) << row.name;
        EXPECT_EQ(world.Talk(345), 1076);
        // Think at 41999 queues nothing; at 42000 it moves to step 1 for the way home.
        world.RunFrames(1);
        EXPECT_FALSE(world.Object(345)->HasActions()) << "16:20 less one";
        world.RunFrames(1);
        EXPECT_EQ(world.State(345).step, 1);
        // By 45000 it is home in place 3 on (1, 27), step 0, facing direction 2.
        world.RunUntil(45000);
        EXPECT_EQ(world.State(345).place, 3);
        EXPECT_EQ(world.TileX(345), 1);
        EXPECT_EQ(world.TileY(345), 27);
        EXPECT_EQ(world.State(345).step, 0);
        EXPECT_EQ(world.State(345).direction, 2);
    }
    // sawEvent845 is set again by the next day start.
    BehaviourWorld world({345});
    world.StartDay(1);
    // Without 845 played, day 1 records 0. Once 845 is played, starting day 2 records 1.
    EXPECT_EQ(world.As<RTChara345>(345).SawEvent845(), 0);
    world.SetAdvPlayed(845);
    world.StartDay(2);
    EXPECT_EQ(world.As<RTChara345>(345).SawEvent845(), 1);
}

// In each row 346 thinks once, idle, at one frame in one place. It either queues a TransferAction
// and later appears in leavesFor, or queues a walk and stays.
TEST(MinorScheduleTest, Type346LeavesByRangesAndWalksInItsBoxes) {
    struct Row {
        int place;
        int frame;
        int leavesFor; // 0: walks
    };
    // In place 13 it leaves for 18 during frames 18000 to 53999. In 18 it stays from 18000 to
    // 35999 and otherwise leaves for 16. In 16 it stays from 36000 to 53999 and otherwise leaves
    // for 13.
    const Row rows[] = {
        {13, 0, 0},  {13, 17999, 0},  {13, 18000, 18}, {13, 30000, 18}, {13, 53999, 18}, {13, 54000, 0},
        {18, 0, 16}, {18, 17999, 16}, {18, 18000, 0},  {18, 35999, 0},  {18, 36000, 16}, {18, 71000, 16},
        {16, 0, 13}, {16, 35999, 13}, {16, 36000, 0},  {16, 53999, 0},  {16, 54000, 13}, {16, 71000, 13},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({346});
        world.State(346).step = 1;
        world.StartDay(1);
        world.Game().MoveToPlace(world.Object(346), row.place, true);
        ThinkAt(world, 346, row.frame, false);
        const std::string name = "place " + std::to_string(row.place) + " frame " + std::to_string(row.frame);
        // Exactly one of the two holds in each row: a transfer when it leaves, a walk when it
        // stays.
        EXPECT_EQ(Queued(world.Object(346), IsTransfer), row.leavesFor != 0) << name;
        EXPECT_EQ(FirstWalk(world.Object(346)).has_value(), row.leavesFor == 0) << name;
        // The first place it then appears in.
        int next = row.place;
        // Frames run while it is still in the old place or in transit (place 0), for at most 3000
        // frames, so next ends as the first new place it enters.
        for (int i = 0; i < 3000 && row.leavesFor != 0 && (next == row.place || next == 0); ++i) {
            world.RunFrames(1);
            next = world.State(346).place;
        }
        if (row.leavesFor != 0) {
            EXPECT_EQ(next, row.leavesFor) << name;
        }
    }
}

// The first scripted draw sets y and the second sets x, each counted from the box's lower corner.
// In place 13, {0, 0} gives (8, 11) and {17, 6} gives (14, 28). {18, 7} gives (8, 11) again, so 18
// and 7 wrap to the lower bound.
TEST(MinorScheduleTest, Type346WalkTargetsAreTheCornersOfItsBoxes) {
    struct Row {
        int place;
        int frame;                        // one at which it stays
        std::vector<std::uint32_t> draws; // a, then b
        TilePoint target;
    };
    const Row rows[] = {
        {13, 0, {0, 0}, {8, 11}},       {13, 0, {17, 6}, {14, 28}},     {13, 60000, {18, 7}, {8, 11}},
        {18, 18000, {0, 0}, {2, 4}},    {18, 30000, {7, 19}, {21, 11}}, {16, 36000, {0, 0}, {1, 7}},
        {16, 50000, {3, 19}, {20, 10}},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({346});
        world.State(346).step = 1;
        world.StartDay(1);
        world.Game().MoveToPlace(world.Object(346), row.place, true);
        // This is the same hold as ThinkAt, but the draws are scripted after the queue is dropped
        // and before the deciding frame, so they feed that decision.
        world.Object(346)->Wait(80000);
        world.RunUntil(row.frame);
        world.Object(346)->DropActions();
        std::vector<std::uint32_t> draws = row.draws;
        // One more draw, 0, is consumed by the wait the walker queues along with its walk.
        draws.push_back(0); // the wait
        world.Random().Script(draws);
        world.RunFrames(1);
        const std::optional<TilePoint> target = FirstWalk(world.Object(346));
        ASSERT_TRUE(target.has_value()) << row.place;
        EXPECT_EQ(*target, row.target) << "place " << row.place << " draws " << row.draws[0] << ", " << row.draws[1];
    }
}

// In place 5, 346 queues nothing at frames 0, 18000, 36000 and 54000, draws no random number, and
// stays put.
TEST(MinorScheduleTest, Type346StandsStillInOtherPlaces) {
    BehaviourWorld world({346});
    world.State(346).step = 1;
    world.StartDay(1);
    world.Game().MoveToPlace(world.Object(346), 5, true);
    // Drawn counts the numbers taken so far, so an unchanged count proves that no random decision
    // ran.
    const std::size_t drawn = world.Random().Drawn();
    for (int frame : {0, 18000, 36000, 54000}) {
        world.RunUntil(frame);
        world.RunFrames(1);
        EXPECT_FALSE(world.Object(346)->HasActions()) << frame;
    }
    EXPECT_EQ(world.Random().Drawn(), drawn);
    EXPECT_EQ(world.State(346).place, 5);
}

// With parameter 9 at 2, 326 stays in place 0 with an empty queue all day, sampled every 60 frames
// until the clock runs out.
TEST(MinorScheduleTest, Type326StaysOffTheMapsUnlessParameter9Is3) {
    BehaviourWorld world({326});
    world.SetParam(9, 2);
    world.StartDay(1);
    while (!world.Game().GetClock().IsTimeUp()) {
        world.RunFrames(60);
        ASSERT_EQ(world.State(326).place, 0) << world.Frame();
        ASSERT_FALSE(world.Object(326)->HasActions()) << world.Frame();
    }
    // Parameter 45 = 2 keeps it away as well.
    world.SetParam(9, 3);
    world.SetParam(45, 2);
    world.StartDay(2);
    EXPECT_EQ(world.State(326).place, 0);
    EXPECT_EQ(world.State(326).step, 0);
}

// The 15:00 move is appended behind a walk already under way. The transfer appears one frame after
// 18000 while the walk stays at the front, and places 0 and 9 are reached only after the walk
// ends.
TEST(MinorScheduleTest, Type326AppendsTheMoveAt15MidWalkAndArrivesAfterTheWalkAndTheTravel) {
    BehaviourWorld world({326});
    world.SetParam(9, 3);
    world.StartDay(1);
    ASSERT_EQ(world.State(326).place, 4);
    // At 17900 the queue is replaced by a single walk to (40, 30), so the walk is still running
    // when 18000 comes.
    world.RunUntil(17900);
    world.Object(326)->DropActions();
    world.Object(326)->WalkTo(40, 30, 1);
    world.RunUntil(18000);
    // At RunUntil(18000) no transfer is queued yet; one frame later there is one.
    EXPECT_FALSE(Queued(world.Object(326), IsTransfer));
    world.RunFrames(1);
    ASSERT_TRUE(Queued(world.Object(326), IsTransfer));
    const CharaAction* front = world.Object(326)->GetActions().front().Get();
    ASSERT_NE(dynamic_cast<const WalkPathAction*>(front), nullptr) << "the walk goes on";
    // The walk ends first, then it walks to the exit and travels.
    int reached = -1;
    int left = -1;
    int arrived = -1;
    // Records the frame the walk's target is reached, the frame it enters place 0 and the frame it
    // appears in place 9, giving up at frame 30000.
    while (arrived < 0 && world.Frame() < 30000) {
        world.RunFrames(1);
        if (reached < 0 && world.TileX(326) == 40 && world.TileY(326) == 30) {
            reached = world.Frame();
        }
        if (left < 0 && world.State(326).place == 0) {
            left = world.Frame();
        }
        if (world.State(326).place == 9) {
            arrived = world.Frame();
        }
    }
    ASSERT_GT(reached, 18000);
    ASSERT_GT(left, reached);
    ASSERT_GT(arrived, left);
    // TravelTime gives the travel frames from place 4 to place 9; arrival may come up to two
    // frames later than that.
    const int travel = behaviourtest::TravelTime(4, 9);
    EXPECT_GE(arrived - left, travel);
    EXPECT_LE(arrived - left, travel + 2);
    // The 16:00 and 17:00 moves follow.
    world.RunUntil(60000);
    EXPECT_EQ(world.State(326).place, 18);
}

// Type 320 sets out for its seat between 15:00 and 15:30 (both excluded) once ADV 171 was played.
TEST(MinorScheduleTest, Type320SetsOutOnlyInsideTheWholeCondition) {
    // The walk to (12, 53) is queued and step 3 set only when every condition holds. Otherwise the
    // pose loop runs and the step stays 0.
    struct Row {
        const char* name;
        std::vector<int> played;
        int frame;
        bool called; // after ADV 863 in another place: homeCalled stays 0, so set by hand below
        bool setsOut;
    };
    // The rows bracket each condition: 18000 and 27000 fail while 18001 and 26999 pass. 866
    // without 912 blocks, and a home call blocks unless 866 and 912 are both played.
    const Row rows[] = {
        {"inside", {171}, 18001, false, true},
        {"at 15:00", {171}, 18000, false, false},
        {"last frame", {171}, 26999, false, true},
        {"at 15:30", {171}, 27000, false, false},
        {"171 not played", {}, 20000, false, false},
        {"called home", {171}, 20000, true, false},
        {"866 without 912", {171, 866}, 20000, false, false},
        {"866 and 912, called home", {171, 866, 912}, 20000, true, true},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({320});
        for (int adv : row.played) {
            world.SetAdvPlayed(adv);
        }
        world.StartDay(1);
        if (row.called) {
            // 863 is sent, then its queue and step are undone, so only what 863 itself records
            // remains.
            world.Message(320, 863);
            world.Object(320)->DropActions();
            world.State(320).step = 0;
        }
        ThinkAt(world, 320, row.frame, false);
        const std::optional<TilePoint> walk = FirstWalk(world.Object(320));
        EXPECT_EQ(walk.has_value(), row.setsOut) << row.name;
        if (row.setsOut) {
            EXPECT_EQ(*walk, (TilePoint{12, 53})) << row.name;
            EXPECT_EQ(world.State(320).step, 3) << row.name;
        } else {
            // The pose loop: motion 2 for 60 frames, then 0 for 120.
            EXPECT_EQ(world.State(320).motion, 2) << row.name;
            EXPECT_EQ(world.State(320).step, 0) << row.name;
        }
    }
}

// The random walkers: the draws in the written order give the walk target; a draw as large as the range
// wraps to the lower bound (upper bounds excluded).
TEST(MinorScheduleTest, RandomWalkTargetsFollowTheDrawOrder) {
    struct Row {
        const char* name;
        int id;
        int step;
        std::vector<int> messages;
        std::vector<std::uint32_t> draws;
        TilePoint target;
    };
    // For 279, {3, 10} gives (12, 27) and {4, 11} gives (2, 24): y runs from 24 over 4 values, and
    // x runs from 2 over 11 values. For 339, {5, 1} gives (18, 37) and {6, 2} gives (17, 32).
    const Row rows[] = {
        {"247 first spot", 247, 0, {}, {0}, {8, 6}},
        {"247 last spot", 247, 0, {}, {5}, {28, 6}},
        {"279 y then x, highest", 279, 0, {}, {3, 10}, {12, 27}},
        {"279 y then x, lowest", 279, 0, {}, {4, 11}, {2, 24}},
        {"339 y then x", 339, 2, {859, 860}, {5, 1}, {18, 37}},
        {"339 lowest", 339, 2, {859, 860}, {6, 2}, {17, 32}},
        {"340 strip 0, highest", 340, 3, {}, {0, 2, 32}, {33, 5}},
        {"340 strip 0, bounds excluded", 340, 3, {}, {0, 3, 33}, {1, 3}},
        {"340 strip 1, highest", 340, 3, {}, {1, 32, 31}, {33, 38}},
        {"340 strip 2, highest", 340, 3, {}, {2, 1, 32}, {33, 38}},
        {"340 strip 3, highest", 340, 3, {}, {3, 34, 2}, {3, 37}},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({row.id});
        world.State(row.id).step = row.step;
        world.StartDay(1);
        // For 339, 859 and 860 are sent first; 860 sets step 2, matching the row's step.
        for (int message : row.messages) {
            world.Message(row.id, message);
        }
        // The queue is emptied so that the next frame's Think must pick a new target from the
        // scripted draws.
        world.Object(row.id)->DropActions();
        std::vector<std::uint32_t> draws = row.draws;
        draws.push_back(0); // a wait, if any
        world.Random().Script(draws);
        world.RunFrames(1);
        const std::optional<TilePoint> target = FirstWalk(world.Object(row.id));
        ASSERT_TRUE(target.has_value()) << row.name;
        EXPECT_EQ(*target, row.target) << row.name;
    }
}
