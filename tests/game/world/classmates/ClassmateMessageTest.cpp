// The classmates' answers to story messages: the shared family (festival-eve seat and return, the two
// evening poses, the place-19 gathering, the chain icons) type by type, and the sequences that send a
// classmate about, run until it is idle.

#include "game/world/characters/RTChara007.h"
#include "tests/game/world/classmates/ClassmateSupport.h"

#include <gtest/gtest.h>

using behaviourtest::BehaviourWorld;
using behaviourtest::TravelTime;
using namespace classmatetest;

namespace {

// The expected state right after a message: place, tile, pose, icon and step.
struct SpotRow {
    int id;
    int message;
    int place, x, y, motion, direction, icon, step; // icon kKeep: unchanged
};

} // namespace

TEST(SharedMessageTest, FestivalEveSeatAndReturn) {
    // clang-format off
    const SpotRow rows[] = {
        {1, 809, 3, 14, 15, 0, 0, 1, 3},     {1, 815, 19, 2, 7, 2, 1, 0, 2},
        {3, 809, 8, 6, 34, 0, 0, kKeep, 4},  {3, 815, 11, 5, 33, 2, 3, kKeep, 3},
        {4, 809, 1, 62, 13, 2, 0, 5, 3},     {4, 815, 11, 9, 35, 2, 3, 0, 2},
        {5, 809, 5, 4, 36, 3, 0, 5, 6},      {5, 815, 19, 6, 10, 2, 1, 0, 5},
        {6, 815, 11, 7, 33, 2, 3, 0, 5},
        {7, 809, 13, 5, 11, 2, 3, 2, 11},    {7, 815, 11, 5, 35, 5, 3, 0, 8},
        {8, 809, 18, 2, 4, 0, 0, 1, 5},      {8, 815, 19, 6, 13, 2, 1, 0, 4},
        {8, 335, 19, 6, 13, 2, 1, 0, 4},
        {9, 809, 1, 18, 59, 0, 1, 1, 6},     {9, 815, 19, 2, 10, 2, 1, 0, 5},
        {10, 809, 2, 11, 15, 0, 2, 1, 3},    {10, 815, 11, 3, 43, 2, 3, 0, 2},
        {11, 809, 3, 17, 10, 0, 3, 1, 4},    {11, 815, 11, 11, 46, 2, 1, 0, 2},
        {12, 809, 1, 47, 11, 0, 3, 1, 4},    {12, 815, 19, 6, 7, 2, 1, 0, 3},
        {22, 809, 2, 15, 9, 0, 1, 5, 16},
    };
    // clang-format on
    for (const SpotRow& row : rows) {
        BehaviourWorld world({row.id});
        CharacterState& state = world.State(row.id);
        // Icon 9 and pose (7, 2) are values no row expects, so each row shows the answer wrote
        // them, and kKeep rows show icon 9 left alone.
        state.icon = 9;
        state.SetPose(7, 2);
        // A long wait keeps the queue busy; the answer is checked straight after Message, so it is
        // applied without waiting its turn.
        world.Object(row.id)->Wait(100);
        world.Message(row.id, row.message);
        const std::string name = "type " + std::to_string(row.id) + " message " + std::to_string(row.message);
        // Type 8 answers 335 the same as 815; type 6 has only an 815 row, and its 809 answer is
        // tested next.
        ExpectSpot(world, row.id, {row.place, row.x, row.y, row.motion, row.direction, row.icon, row.step}, name);
        EXPECT_TRUE(world.CheckInvariants().empty()) << name;
    }
}

TEST(SharedMessageTest, Type6LeavesTheMapsOn809And814) {
    for (const int message : {809, 814}) {
        BehaviourWorld world({6});
        world.Object(6)->Wait(100);
        world.Message(6, message);
        // Place 0 is off the maps.
        EXPECT_EQ(world.State(6).place, 0);
        EXPECT_EQ(world.State(6).step, 6);
        EXPECT_EQ(world.RunUntilIdle(6, 5), 1) << "cleared: only the finishing move is left";
    }
}

TEST(SharedMessageTest, EveningPosesAndChainIcons) {
    struct Row {
        int id, message, motion, icon;
    };
    // clang-format off
    const Row rows[] = {
        {1, 912, 2, 9}, {1, 917, 0, 9}, {7, 912, 5, 9}, {7, 917, 3, 9}, {10, 917, 3, 9}, {11, 917, 3, 9},
        {22, 912, 6, 9}, {3, 714, 7, 6}, {3, 717, 7, 0}, {4, 733, 7, 0}, {6, 714, 7, 6}, {7, 714, 7, 6},
        {7, 733, 7, 0}, {2, 912, 7, 9}, {2, 714, 7, 9}, {1, 714, 7, 9}, {20, 912, 7, 9},
    };
    // clang-format on
    for (const Row& row : rows) {
        BehaviourWorld world({row.id});
        // Motion 7 and icon 9 are presets; a row expecting them shows the message left that field
        // alone, as for type 2 with 912 and 714.
        world.State(row.id).motion = 7;
        world.State(row.id).icon = 9;
        world.Message(row.id, row.message);
        // Chain icons: 714 sets icon 6, while 717 and 733 set 0; 912 and 917 change only the
        // motion.
        EXPECT_EQ(world.State(row.id).motion, row.motion) << row.id << " " << row.message;
        EXPECT_EQ(world.State(row.id).icon, row.icon) << row.id << " " << row.message;
    }
    BehaviourWorld world({7});
    world.State(7).step = 10;
    world.State(7).icon = 9;
    world.Message(7, 714);
    EXPECT_EQ(world.State(7).icon, 9) << "type 7 keeps its icon at step 10";
}

TEST(SharedMessageTest, Type22HasNoAnswerTo815) {
    BehaviourWorld world({22});
    world.State(22).step = 6;
    const Snapshot before = Snap(world.State(22));
    // The queue length is compared too, so the answer neither changes state nor queues an action.
    const std::size_t queued = world.Object(22)->GetActionCount();
    world.Message(22, 815, 30);
    EXPECT_EQ(Snap(world.State(22)), before);
    EXPECT_EQ(world.Object(22)->GetActionCount(), queued);
}

TEST(SharedMessageTest, GatheringInPlace19AndBack) {
    struct Row {
        // backStep is the step after 852; extraWait adds frames over which types 6 and 7 still
        // must not move.
        int id, step, endStep, x, y, motion, direction, backStep, extraWait;
    };
    const Row rows[] = {
        {3, 5, 6, 9, 23, 0, 2, 3, 0},
        {4, 4, 5, 11, 22, 0, 0, 2, 0},
        {6, 10, 11, 11, 23, 0, 0, 5, 24},
        {7, 12, 13, 10, 24, 3, 1, 8, 24},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({row.id});
        const int startX = world.TileX(row.id);
        // 848 with argument 40 sets the step and icon 5 at once; the classmate does not move for
        // the 40 frames.
        world.Message(row.id, 848, 40);
        EXPECT_EQ(world.State(row.id).step, row.step) << row.id;
        EXPECT_EQ(world.State(row.id).icon, 5) << row.id;
        world.RunFrames(40 + row.extraWait);
        EXPECT_EQ(world.TileX(row.id), startX) << "nothing moves during the wait, type " << row.id;
        ASSERT_GT(world.RunUntilIdle(row.id, 20000), 0) << row.id;
        // It then walks to place 19 and ends on the row's tile, pose and end step; type 3, for
        // example, ends on (9, 23) at step 6.
        EXPECT_EQ(world.State(row.id).place, 19) << row.id;
        EXPECT_EQ(world.TileX(row.id), row.x) << row.id;
        EXPECT_EQ(world.TileY(row.id), row.y) << row.id;
        EXPECT_EQ(world.State(row.id).motion, row.motion) << row.id;
        EXPECT_EQ(world.State(row.id).direction, row.direction) << row.id;
        EXPECT_EQ(world.State(row.id).step, row.endStep) << row.id;
        // 852 sends it back: the step drops to backStep and the icon clears to 0.
        world.Message(row.id, 852);
        EXPECT_EQ(world.State(row.id).step, row.backStep) << row.id;
        EXPECT_EQ(world.State(row.id).icon, 0) << row.id;
    }
}

TEST(MessageSequenceTest, Type3TourIsAwayAnHourPlusBothTransfers) {
    // Object 348 is the desk whose motion the tour changes; type 3 starts in place 8.
    BehaviourWorld world({3, 348});
    world.State(348).motion = 5;
    ASSERT_EQ(world.State(3).place, 8);
    world.RunFrames(5);
    const int argument = 120;
    // 154 takes the waiting time as its argument; step 1, icon 6 and speed 10 are set at once,
    // then 120 frames pass with no movement.
    world.Message(3, 154, argument);
    EXPECT_EQ(world.State(3).step, 1);
    EXPECT_EQ(world.State(3).icon, 6);
    EXPECT_EQ(world.State(3).speed, 10);
    const int x = world.State(3).x;
    const int y = world.State(3).y;
    world.RunFrames(argument);
    EXPECT_EQ(world.State(348).motion, 0) << "the desk shows the tour from its start";
    EXPECT_EQ(world.State(3).x, x) << "nothing moves during the argument's frames";
    EXPECT_EQ(world.State(3).y, y);
    int away = 0;
    int frames = 0;
    // Counts the frames spent in place 0 until the queue empties, capped at 40000.
    while (world.Object(3)->HasActions() && frames < 40000) {
        world.RunFrames(1);
        ++frames;
        away += world.State(3).place == 0 ? 1 : 0;
    }
    // The fixture's configuration has no times to and from place 0 (off the maps); the game's own answer
    // is what the character spends.
    const GameConfig& config = world.Game().GetConfig();
    // 18000 frames off the maps, the hour in the test's name, plus the travel there and back; a
    // slack of 4 frames is allowed.
    const int expected = 18000 + config.GetTravelTime(8, 0) + config.GetTravelTime(0, 8);
    EXPECT_GE(away, expected);
    EXPECT_LE(away, expected + 4);
    // Back home on (6, 34) with speed 24 restored and the desk at motion -1.
    EXPECT_EQ(world.State(3).place, 8);
    EXPECT_EQ(world.TileX(3), 6);
    EXPECT_EQ(world.TileY(3), 34);
    EXPECT_EQ(world.State(3).motion, 3);
    EXPECT_EQ(world.State(3).direction, 3);
    EXPECT_EQ(world.State(3).step, 0);
    EXPECT_EQ(world.State(3).icon, 1);
    EXPECT_EQ(world.State(3).speed, 24);
    EXPECT_EQ(world.State(348).motion, -1);
}

TEST(MessageSequenceTest, Type7ErrandThroughObject505) {
    BehaviourWorld world({7, 505});
    // Parameter 6 starts at 3 so that QueueErrand's reset to 0 is visible; speed 4 shows the
    // errand restores 24 at its end.
    world.SetParam(6, 3);
    world.State(7).SetSpeed(4);
    ASSERT_EQ(world.State(7).place, 13);
    // The errand is queued directly with a 50-frame wait; its step 6 and the parameter reset
    // happen at queue time.
    RTChara007::QueueErrand(*world.Object(7), 50);
    EXPECT_EQ(world.Block().GetParam(6), 0);
    EXPECT_EQ(world.State(7).step, 6);
    world.RunFrames(50);
    EXPECT_EQ(world.State(7).place, 13) << "nothing moves during the wait";
    int leftAt = -1;
    int arrivedAt = -1;
    int hidden = 0;
    for (int frame = 0; frame < 20000 && world.Object(7)->HasActions(); ++frame) {
        world.RunFrames(1);
        const CharacterState& s = world.State(7);
        // leftAt and arrivedAt are the first frames in place 0 and in place 7; their gap must be
        // the 13-to-7 travel time, with up to 2 frames of slack.
        if (leftAt < 0 && s.place == 0) {
            leftAt = frame;
        }
        if (arrivedAt < 0 && s.place == 7) {
            arrivedAt = frame;
        }
        // Step 14 is the hidden stretch: the classmate has motion -1 while object 505 has motion 1
        // and icon 1, for 600 to 602 frames.
        if (s.step == 14) {
            ++hidden;
            EXPECT_EQ(s.motion, -1);
            EXPECT_EQ(world.State(505).motion, 1);
            EXPECT_EQ(world.State(505).icon, 1);
        }
    }
    EXPECT_GE(arrivedAt - leftAt, TravelTime(13, 7));
    EXPECT_LE(arrivedAt - leftAt, TravelTime(13, 7) + 2);
    EXPECT_GE(hidden, 600);
    EXPECT_LE(hidden, 602);
    const CharacterState& s = world.State(7);
    // Home on (5, 11) at step 1 and icon 6, with speed back to 24 and object 505 reset to motion 0
    // and icon 0.
    EXPECT_EQ(s.place, 13);
    EXPECT_EQ(world.TileX(7), 5);
    EXPECT_EQ(world.TileY(7), 11);
    EXPECT_EQ(s.step, 1);
    EXPECT_EQ(s.icon, 6);
    EXPECT_EQ(s.motion, 2);
    EXPECT_EQ(s.direction, 3);
    EXPECT_EQ(s.speed, 24);
    EXPECT_EQ(world.State(505).motion, 0);
    EXPECT_EQ(world.State(505).icon, 0);
}

TEST(MessageSequenceTest, Type7AbsenceAtT1AndWaitInPlace15) {
    BehaviourWorld world({7, 505});
    world.SetParam(5, 1);
    world.SetAdvPlayed(189);
    world.StartDay(1); // T1 6000, T2 9000, T3 18000
    world.RunUntil(6000);
    // One frame past T1 the classmate has taken step 15.
    world.RunFrames(1);
    ASSERT_EQ(world.State(7).step, 15);
    ASSERT_GT(world.RunUntilIdle(7, 3000), 0);
    // Once idle it is in place 7 at step 2, inactive with motion -1, and object 505's icon is on.
    EXPECT_EQ(world.State(7).place, 7);
    EXPECT_EQ(world.State(7).step, 2);
    EXPECT_EQ(world.State(7).active, 0);
    EXPECT_EQ(world.State(7).motion, -1);
    EXPECT_EQ(world.State(505).icon, 1);
    world.RunUntil(9000);
    world.RunFrames(1);
    // At T2 it moves on to step 3 and 505's icon goes off; the loop then counts frames until it
    // reaches place 15, at least the 7-to-15 travel time.
    EXPECT_EQ(world.State(7).step, 3);
    EXPECT_EQ(world.State(505).icon, 0);
    int frames = 0;
    while (world.State(7).place != 15 && frames < 2000) {
        world.RunFrames(1);
        ++frames;
    }
    EXPECT_GE(frames, TravelTime(7, 15));
    ASSERT_GT(world.RunUntilIdle(7, 3000), 0);
    // After the first queue drains, two frames let more work be queued, which is then run to idle.
    world.RunFrames(2);
    ASSERT_GT(world.RunUntilIdle(7, 3000), 0);
    EXPECT_EQ(world.TileX(7), 9);
    EXPECT_EQ(world.TileY(7), 29);
    EXPECT_EQ(world.State(7).speed, 4) << "keeps speed 4 until its next errand";
    EXPECT_EQ(world.State(7).step, 5);
    EXPECT_EQ(world.State(7).icon, 5);
    // Parameter 6 ends at 1, while QueueErrand sets it to 0.
    EXPECT_EQ(world.Block().GetParam(6), 1);
}

TEST(MessageSequenceTest, Type7MovesKeepingTheTile) {
    for (const int message : {855, 867, 868}) {
        BehaviourWorld world({7});
        // A tile away from the targets, so the two answers are told apart: 855 moves it to (13,
        // 36) with step 10, while 867 and 868 keep (20, 21) with step 8.
        world.State(7).SetTile(20, 21);
        world.Message(7, message);
        EXPECT_EQ(world.State(7).place, 11);
        EXPECT_EQ(world.TileX(7), message == 855 ? 13 : 20) << message;
        EXPECT_EQ(world.TileY(7), message == 855 ? 36 : 21) << message;
        EXPECT_EQ(world.State(7).step, message == 855 ? 10 : 8) << message;
        EXPECT_TRUE(world.CheckInvariants().empty()) << message;
    }
}

TEST(MessageSequenceTest, Type7AtStep12IsFiledUnderPlace19) {
    BehaviourWorld world({7});
    // Step 12 needs no message: the first frame files it under place 19 with step 13.
    world.State(7).step = 12;
    world.RunFrames(1);
    EXPECT_EQ(world.State(7).place, 19);
    EXPECT_EQ(world.State(7).step, 13);
    EXPECT_TRUE(world.CheckInvariants().empty());
}

TEST(MessageSequenceTest, Type6StaysAtFourTilesAndFleesAtThree) {
    struct Row {
        int heroX, heroY;
        bool flees;
        int targetX;
    };
    // Type 6 sits on (11, 8); a hero 4 tiles away in x or y leaves it be, and 3 tiles away makes
    // it flee. It flees to x 4 from a hero to its east or straight below, and to x 33 from a hero
    // to its west.
    for (const Row& row : {Row{15, 8, false, 0}, Row{11, 12, false, 0}, Row{14, 8, true, 4}, Row{8, 8, true, 33},
                           Row{11, 11, true, 4}}) {
        BehaviourWorld world({6});
        world.State(6).step = 2;
        world.Game().MoveToPlace(world.Object(6), 7, false);
        world.State(6).SetTile(11, 8);
        world.Object(6)->Wait(500); // busy: the rule looks past the queue
        world.State(0).SetTile(row.heroX, row.heroY);
        world.RunFrames(1);
        const std::string name = "hero at (" + std::to_string(row.heroX) + ", " + std::to_string(row.heroY) + ")";
        if (!row.flees) {
            EXPECT_EQ(world.State(6).step, 2) << name;
            continue;
        }
        EXPECT_EQ(world.State(6).step, 12) << name;
        ASSERT_FALSE(WalkTargets(*world.Object(6)).empty()) << name;
        EXPECT_EQ(WalkTargets(*world.Object(6)).front(), (TilePoint{row.targetX, 8})) << name;
        int frames = 0;
        // While more than the final action is queued, the flee walk runs at speed 4; the last
        // action restores 24 and leaves it in place 2 on (15, 4).
        while (world.Object(6)->GetActionCount() > 1 && frames < 20000) {
            EXPECT_EQ(world.State(6).speed, 4) << name << " at " << frames;
            world.RunFrames(1);
            ++frames;
        }
        ASSERT_GT(world.RunUntilIdle(6, 10), 0);
        EXPECT_EQ(world.State(6).speed, 24) << name;
        EXPECT_EQ(world.State(6).place, 2) << name;
        EXPECT_EQ(world.TileX(6), 15) << name;
        EXPECT_EQ(world.TileY(6), 4) << name;
        EXPECT_EQ(world.State(6).step, 0) << name;
        EXPECT_EQ(world.State(6).icon, 1) << name;
    }
}

TEST(MessageSequenceTest, Type6At1740ResetsTheHitRectangleBeforeItClears) {
    BehaviourWorld world({6});
    world.State(6).step = 1;
    world.State(6).hitRect = {-20, -100, 20, 10};
    world.RunUntil(66000);
    world.RunFrames(1);
    // One frame past 66000, the rectangle is back to the default and the step is 12.
    EXPECT_EQ(world.State(6).hitRect, CharacterState::kDefaultHitRect);
    EXPECT_EQ(world.State(6).step, 12);
}

TEST(MessageSequenceTest, Type11SitsByObject464WhereItIsWhenTheMessageArrives) {
    BehaviourWorld world({11, 464});
    // The seat is read from object 464's tile when 287 arrives, here (30, 20).
    world.State(464).SetTile(30, 20);
    world.Message(11, 287, 60);
    world.State(464).SetTile(40, 50); // moved afterwards: the seat stays where it was read
    ASSERT_GT(world.RunUntilIdle(11, 20000), 0);
    EXPECT_EQ(world.State(11).place, 11);
    EXPECT_EQ(world.TileX(11), 30);
    // It sits one tile below the position read, on (30, 21), not near (40, 50).
    EXPECT_EQ(world.TileY(11), 21);
    EXPECT_EQ(world.State(11).motion, 2);
    EXPECT_EQ(world.State(11).direction, 1);
    EXPECT_EQ(world.State(11).step, 2);
}

TEST(MessageSequenceTest, Type10SetsTheMotionsOfProp455) {
    BehaviourWorld world({10, 455});
    // 215 with argument 10 sets step 1 at once; the walk then ends in place 11 on (3, 43) with
    // prop 455 at motion 1.
    world.Message(10, 215, 10);
    EXPECT_EQ(world.State(10).step, 1);
    ASSERT_GT(world.RunUntilIdle(10, 20000), 0);
    EXPECT_EQ(world.State(455).motion, 1);
    EXPECT_EQ(world.State(10).place, 11);
    EXPECT_EQ(world.TileX(10), 3);
    EXPECT_EQ(world.TileY(10), 43);
    EXPECT_EQ(world.State(10).step, 2);
    world.StartDay(1);
    EXPECT_EQ(world.State(455).motion, 1) << "the day motion is kept";

    // 809 sets 455 to motion 0 and step 3, and 815 sets it back to 1; each survives the next day
    // start.
    world.Message(10, 809);
    EXPECT_EQ(world.State(455).motion, 0);
    EXPECT_EQ(world.State(10).step, 3);
    world.StartDay(2);
    EXPECT_EQ(world.State(455).motion, 0);
    EXPECT_EQ(world.State(10).place, 2) << "step 3 stays where 809 put it";

    world.Message(10, 815);
    EXPECT_EQ(world.State(455).motion, 1);
    world.StartDay(3);
    EXPECT_EQ(world.State(455).motion, 1);
}

TEST(MessageSequenceTest, Type12ReassertsItsPoseEvery162FramesThenTurnsOnceAt16) {
    BehaviourWorld world({12});
    std::vector<int> asserted;
    // Forces motion 9 each frame and records the frames where the classmate restores motion 3; the
    // gaps must all be 162.
    for (int i = 0; i < 700; ++i) {
        world.State(12).motion = 9;
        world.RunFrames(1);
        if (world.State(12).motion == 3) {
            asserted.push_back(world.Frame());
        }
    }
    ASSERT_GE(asserted.size(), 4u);
    for (std::size_t i = 1; i < asserted.size(); ++i) {
        EXPECT_EQ(asserted[i] - asserted[i - 1], 162);
    }
    // 200 frames past 36000 it has turned to pose (2, 3) at step 1; after dirty is cleared, 500
    // more frames leave it unmarked with an empty queue.
    world.RunUntil(36000);
    world.RunFrames(200);
    EXPECT_EQ(world.State(12).motion, 2);
    EXPECT_EQ(world.State(12).direction, 3);
    EXPECT_EQ(world.State(12).step, 1);
    world.State(12).dirty = false;
    world.RunFrames(500);
    EXPECT_FALSE(world.State(12).dirty) << "the pose changes once";
    EXPECT_FALSE(world.Object(12)->HasActions());
}

TEST(MessageSequenceTest, Type5AppendsTheWalkToPlace12OnceWhilePacing) {
    BehaviourWorld world({5});
    // With event 173 played, the classmate is pacing with a queue one frame past 18000.
    world.SetAdvPlayed(173);
    world.RunUntil(18001);
    ASSERT_TRUE(world.Object(5)->HasActions()) << "pacing";
    world.RunFrames(1);
    EXPECT_EQ(world.State(5).step, 1);
    // A second frame keeps step 1, so the walk to place 12 was appended once rather than each
    // frame.
    world.RunFrames(1);
    EXPECT_EQ(world.State(5).step, 1);
    ASSERT_GT(world.RunUntilIdle(5, 20000), 0);
    EXPECT_EQ(world.State(5).place, 12);
    // It ends in place 12 on (4, 26), step 2, icon 5, and at step 2 no pacing is queued.
    EXPECT_EQ(world.TileX(5), 4);
    EXPECT_EQ(world.TileY(5), 26);
    EXPECT_EQ(world.State(5).step, 2);
    EXPECT_EQ(world.State(5).icon, 5);
    world.RunFrames(100);
    EXPECT_FALSE(world.Object(5)->HasActions()) << "step 2 does not pace";
}

TEST(MessageSequenceTest, Type11WithoutObject464LogsAndOnlyWaits) {
    BehaviourWorld world({11});
    const int x = world.TileX(11);
    // With object 464 absent, message 287 still sets step 1 and waits. The classmate stays on its
    // tile in place 3, and the log names the absent object.
    world.Message(11, 287, 20);
    EXPECT_EQ(world.State(11).step, 1);
    ASSERT_GT(world.RunUntilIdle(11, 100), 0);
    EXPECT_EQ(world.State(11).place, 3);
    EXPECT_EQ(world.TileX(11), x);
    EXPECT_NE(world.LogText().find("no object 464"), std::string::npos);
}
