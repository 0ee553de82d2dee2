// The story's messages to the minor characters: the direct effects, and the queued sequences run to
// their end states.

#include "game/world/actions/PathWalkActions.h"
#include "game/world/actions/WaitActions.h"
#include "game/world/characters/RTChara320.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using behaviourtest::BehaviourWorld;

namespace {

// Sentinel for "not checked": ExpectFields skips any field still equal to it, so a real field
// value of -99 could never be asserted through Fields.
constexpr int kAny = -99;

// The fields a message writes at once; kAny is not checked.
struct Fields {
    // Every member starts at kAny, so a row written as {.icon = 0} asserts only the icon.
    // Designated initializers must name members in this declaration order, and the longer rows
    // below follow it.
    int place = kAny;
    // x and y are tile coordinates, compared against the pixel position divided by 16.
    int x = kAny;
    int y = kAny;
    int motion = kAny;
    int direction = kAny;
    int speed = kAny;
    int icon = kAny;
    int step = kAny;
};

// Mismatches are reported with EXPECT rather than ASSERT, so one call lists every wrong field of a
// row. Each report is tagged with the row's name and the field's label.
void ExpectFields(BehaviourWorld& world, int id, const Fields& f, const std::string& name) {
    const CharacterState& s = world.State(id);
    auto check = [&name](int expected, int actual, const char* what) {
        if (expected != kAny) {
            EXPECT_EQ(actual, expected) << name << ": " << what;
        }
    };
    check(f.place, s.place, "place");
    // Integer division truncates to the tile: a pixel x of 937 gives tile 58, as does any value
    // from 928 to 943.
    check(f.x, s.x / 16, "x");
    check(f.y, s.y / 16, "y");
    check(f.motion, s.motion, "motion");
    check(f.direction, s.direction, "direction");
    check(f.speed, s.speed, "speed");
    check(f.icon, s.icon, "icon");
    check(f.step, s.step, "step");
}

// Runs until the object's queue is empty; fails the test when it is still busy after `max` frames.
void RunToEnd(BehaviourWorld& world, int id, int max = 20000) {
    // RunUntilIdle returns a negative value when the queue is still busy after max frames. The
    // ASSERT returns only from this helper, so the calling test goes on with its later checks.
    ASSERT_GE(world.RunUntilIdle(id, max), 0) << id << " still busy";
}

} // namespace

// Each row sends one message to a fresh world and checks only what the message writes before any
// frame runs, plus whether it left actions queued.
TEST(MinorMessageTest, DirectEffects) {
    struct Row {
        const char* name;
        int id;
        // The step written into the state before the message; the rows pair each message with the
        // step it is sent at, such as 804 at step 1 and 815 at step 3 for 182.
        int step;
        int message;
        Fields expected;
        bool queues; // whether anything is left queued
    };
    const Row rows[] = {
        {"131 607", 131, 0, 607, {.icon = 0}, false},
        {"131 -1 (36 joins)", 131, 0, -1, {.icon = 1}, false},
        {"131 614", 131, 0, 614, {.icon = 1}, false},
        {"182 183", 182, 0, 183, {.icon = 5}, false},
        {"182 727", 182, 0, 727, {.place = 7, .x = 58, .y = 9, .icon = 4, .step = 1}, false},
        {"182 804", 182, 1, 804, {.place = 2, .x = 15, .y = 8, .icon = 0, .step = 0}, true},
        {"182 809", 182, 0, 809, {.motion = 0, .direction = 3, .step = 3}, false},
        {"182 815", 182, 3, 815, {.step = 0}, false},
        {"279 177", 279, 1, 177, {.icon = 7, .step = 2}, false},
        {"301 1083", 301, 0, 1083, {.icon = 0}, false},
        {"320 1077", 320, 2, 1077, {.icon = 0}, false},
        {"337 624", 337, 0, 624, {.step = 1}, false},
        {"337 627", 337, 1, 627, {.place = 0, .step = 5}, false},
        {"337 629", 337, 1, 629, {.place = 4, .x = 8, .y = 3, .motion = 0, .direction = 2, .icon = 5, .step = 6}, true},
        {"337 631", 337, 1, 631, {.place = 15, .x = 11, .y = 67, .motion = 0, .direction = 0, .step = 4}, true},
        {"337 817", 337, 1, 817, {.place = 14, .x = 17, .y = 19, .speed = 20, .icon = 0, .step = 7}, true},
        {"338 629", 338, 0, 629, {.place = 4, .x = 9, .y = 2, .motion = 1, .direction = 3, .icon = 4, .step = 1}, true},
        {"338 817", 338, 0, 817, {.place = 14, .x = 17, .y = 17, .speed = 26, .icon = 0, .step = 2}, true},
        {"339 629", 339, 0, 629, {.place = 4, .x = 8, .y = 2, .motion = 1, .direction = 3, .icon = 1, .step = 5}, true},
        {"339 817", 339, 0, 817, {.place = 14, .x = 17, .y = 18, .speed = 24, .icon = 0, .step = 6}, true},
        {"339 859",
         339,
         0,
         859,
         {.place = 11, .x = 19, .y = 37, .motion = 0, .direction = 0, .icon = 1, .step = 1},
         false},
        {"339 864", 339, 4, 864, {.place = 0}, true},
        {"340 639", 340, 1, 639, {.place = 0, .step = 2}, false},
        {"343 914", 343, 2, 914, {.place = 0, .step = 4}, false},
        {"343 844", 343, 2, 844, {.step = 1}, false},
        {"344 845", 344, 1, 845, {.step = 2}, false},
        {"346 949", 346, 0, 949, {.place = 13, .x = 10, .y = 12, .step = 1}, false},
        {"346 951", 346, 1, 951, {.place = 0, .step = 0}, false},
        {"347 972", 347, 0, 972, {.step = 1}, true},
        {"347 973", 347, 1, 973, {.place = 0, .step = 0}, true},
        {"347 975", 347, 0, 975, {.place = 1, .x = 61, .y = 10, .motion = 0, .direction = 3}, true},
        {"347 976", 347, 0, 976, {.place = 12, .x = 19, .y = 63, .motion = 0, .direction = 3}, true},
        {"347 978", 347, 0, 978, {.place = 14, .x = 17, .y = 5, .motion = 0, .direction = 3}, true},
        {"347 979", 347, 0, 979, {.place = 15, .x = 18, .y = 29, .motion = 0, .direction = 3}, true},
        {"347 980", 347, 0, 980, {.place = 11, .x = 18, .y = 7, .motion = 0, .direction = 3}, true},
        {"347 992", 347, 0, 992, {.place = 16, .x = 18, .y = 9, .motion = 0, .direction = 3}, true},
        {"347 996", 347, 0, 996, {.place = 12, .x = 21, .y = 62, .motion = 0, .direction = 0}, true},
        {"503 943", 503, 1, 943, {.motion = 0, .direction = 2, .step = 4}, false},
        {"503 963", 503, 0, 963, {.motion = 0, .direction = 2, .step = 3}, false},
        {"503 985", 503, 0, 985, {.motion = 2, .direction = 2, .step = 2}, false},
        {"503 983", 503, 0, 983, {.motion = 0, .direction = 2, .step = 5}, false},
    };
    // A new BehaviourWorld per row keeps the rows independent: nothing written by one message
    // carries into the next.
    for (const Row& row : rows) {
        BehaviourWorld world({row.id});
        world.State(row.id).step = row.step;
        // The queue is emptied before the message, so HasActions afterwards sees only what the
        // message itself queued.
        world.Object(row.id)->DropActions();
        // The last argument is 0 here. Tests below pass 400 or 500 and then see the character hold
        // still for that many frames.
        world.Message(row.id, row.message, 0);
        // No frame runs before this check, so only fields the message writes at once can match.
        ExpectFields(world, row.id, row.expected, row.name);
        // "Clear" leaves the finishing step queued; the plain writes queue nothing.
        EXPECT_EQ(world.Object(row.id)->HasActions(), row.queues) << row.name;
        // CheckInvariants returns a collection of violations; an empty one is the pass condition
        // here and in the tests below.
        EXPECT_TRUE(world.CheckInvariants().empty()) << row.name;
    }
}

// ADV 859 raises classFlag to 1, and a save-and-load round trip must keep that value. ADV 860 then
// lowers it to 0 and moves the step to 2.
TEST(MinorMessageTest, Type339StandFlagIsStoredAndSaved) {
    BehaviourWorld world({339});
    world.Message(339, 859);
    EXPECT_EQ(world.State(339).classFlag, 1);
    // If classFlag were not carried through the saved state, the check after this line would read
    // 0.
    world.SaveAndLoad();
    EXPECT_EQ(world.State(339).classFlag, 1);
    world.Message(339, 860);
    EXPECT_EQ(world.State(339).classFlag, 0);
    EXPECT_EQ(world.State(339).step, 2);
}

// Type 339's ADV 863: a pause at (18, 33) of (18 - distance) x 10 frames, measured from where it stood.
TEST(MinorMessageTest, Type339Message863PausesByTheDistanceItStoodAt) {
    // x and y are the tile it is put on before 863; pause is the expected dwell in frames on (18,
    // 33).
    struct Row {
        int x, y;
        int pause;
    };
    // The distance is the sum of the tile offsets from (18, 33). (20, 36) is 2 + 3 = 5 away,
    // giving (18 - 5) x 10 = 130. (12, 45) is 6 + 12 = 18 away, giving 0.
    const Row rows[] = {{18, 33, 180}, {20, 36, 130}, {12, 45, 0}};
    // Only rows with a nonzero pause push a value, so dwell[0] and dwell[1] belong to the first
    // two rows.
    std::vector<int> dwell;
    for (const Row& row : rows) {
        BehaviourWorld world({339});
        // 859 first puts 339 on its post in place 11, as the DirectEffects row for 339 859 shows.
        // SetTile then moves it to the row's tile.
        world.Message(339, 859);
        world.State(339).SetTile(row.x, row.y);
        // No wait action for a pause of 0.
        world.Message(339, 863, 0);
        // The queue holds one WaitAction in every row, and a second one only when the pause is
        // nonzero; a wait of 0 frames is never queued.
        int waits = 0;
        for (const smart_ptr<CharaAction>& action : world.Object(339)->GetActions()) {
            waits += dynamic_cast<const WaitAction*>(action.Get()) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(waits, row.pause > 0 ? 2 : 1) << row.x << ", " << row.y;
        if (row.pause == 0) {
            continue; // it passes (18, 33) without stopping
        }
        // The frames it stands on (18, 33) at step 3 before it sets out for (6, 6).
        int arrived = -1;
        int left = -1;
        // The position is sampled each frame. The 5000-frame bound ends the search if it never
        // leaves, which the ASSERT below then reports.
        for (int i = 0; i < 5000 && left < 0; ++i) {
            world.RunFrames(1);
            // Requiring IsStepFinished keeps frames in which it only walks across (18, 33) from
            // counting as standing there.
            const bool there = world.TileX(339) == 18 && world.TileY(339) == 33 && world.State(339).IsStepFinished();
            // arrived is taken once and only at step 3, so an earlier pass over the tile at
            // another step does not start the count.
            if (arrived < 0 && there && world.State(339).step == 3) {
                arrived = world.Frame();
            }
            // left is the first frame after arrival at which it no longer stands finished on (18,
            // 33), so left - arrived is the dwell.
            if (arrived >= 0 && !there) {
                left = world.Frame();
            }
        }
        ASSERT_GE(left, 0) << row.x << ", " << row.y;
        dwell.push_back(left - arrived);
    }
    // From the frame it stands there to the frame it steps off toward (6, 6).
    EXPECT_EQ(dwell[0], 180);
    EXPECT_EQ(dwell[1], 130);
}

// The branch is fixed by whether 863 counts as played when the message arrives. A first play parks
// it at step 2 in place 11, while a replay ends it in place 0.
TEST(MinorMessageTest, Type339FirstPlayEndsAtStep2AndTheSecondLeavesTheMap) {
    for (bool second : {false, true}) {
        BehaviourWorld world({339});
        world.Message(339, 859);
        // For the first pass, false leaves 863 unplayed when the message is sent.
        world.SetAdvPlayed(863, second);
        // The pixel x is kept, so any movement, even within a tile, fails the next loop.
        const int x = world.State(339).x;
        // With 500 as the argument it must not move for 500 frames, which the loop below checks
        // frame by frame.
        world.Message(339, 863, 500);
        // The story raises the play count after the message: the branch was chosen already.
        world.SetAdvPlayed(863, true);
        for (int i = 0; i < 500; ++i) {
            world.RunFrames(1);
            ASSERT_EQ(world.State(339).x, x) << "moved " << i << " frames after the message";
        }
        // atStep4 is the first frame at step 4, and end is the first later frame at another step,
        // so end - atStep4 is the length of step 4.
        int atStep4 = -1;
        int end = -1;
        for (int i = 0; i < 20000 && end < 0; ++i) {
            world.RunFrames(1);
            const int step = world.State(339).step;
            if (atStep4 < 0 && step == 4) {
                atStep4 = world.Frame();
                // At the start of step 4 it stands on (6, 6) with speed 24.
                EXPECT_EQ(world.TileX(339), 6);
                EXPECT_EQ(world.TileY(339), 6);
                EXPECT_EQ(world.State(339).speed, 24);
            }
            if (atStep4 >= 0 && step != 4) {
                end = world.Frame();
            }
        }
        ASSERT_GE(end, 0);
        // On a first play, step 4 lasts 2850 to 2852 frames and ends at step 2, back in place 11.
        if (!second) {
            EXPECT_EQ(world.State(339).step, 2);
            EXPECT_GE(end - atStep4, 2850);
            EXPECT_LE(end - atStep4, 2852);
            EXPECT_EQ(world.State(339).place, 11);
        } else {
            // On a replay, step 4 lasts 3000 to 3002 frames and ends at step 0. The rest of the
            // queue is then drained and it ends in place 0.
            EXPECT_EQ(world.State(339).step, 0);
            EXPECT_GE(end - atStep4, 3000);
            EXPECT_LE(end - atStep4, 3002);
            RunToEnd(world, 339);
            EXPECT_EQ(world.State(339).place, 0);
        }
        EXPECT_TRUE(world.CheckInvariants().empty());
    }
}

// 863 records the home call at once (HomeCalled 1, HomeDone 0). The per-frame rule acts on the
// next frame, setting step 3 and queueing a second walk to (15, 10). The loop then checks that no
// third walk appears before arrival.
TEST(MinorMessageTest, Type320Message863RunsTheReturnHomeAndTheEveryFrameRuleOnce) {
    BehaviourWorld world({320});
    world.StartDay(1);
    world.RunFrames(10);
    // It is put on (20, 14), away from the home tile, so the walks have ground to cover.
    world.State(320).SetTile(20, 14);
    world.Object(320)->DropActions();
    world.Message(320, 863);
    const auto& object = world.As<RTChara320>(320);
    EXPECT_EQ(object.HomeCalled(), 1);
    EXPECT_EQ(object.HomeDone(), 0);
    // Counts queued WalkPathActions whose target is exactly (15, 10); all other actions are
    // ignored.
    auto homeWalks = [&world] {
        int n = 0;
        for (const smart_ptr<CharaAction>& action : world.Object(320)->GetActions()) {
            const auto* walk = dynamic_cast<const WalkPathAction*>(action.Get());
            n += walk != nullptr && walk->GetTarget() == TilePoint{15, 10} ? 1 : 0;
        }
        return n;
    };
    world.RunFrames(1);
    EXPECT_EQ(world.State(320).step, 3);
    EXPECT_EQ(object.HomeDone(), 1);
    EXPECT_EQ(homeWalks(), 2); // the message's and the rule's
    // For up to 3000 frames the count must never pass 2. The loop stops once it is home at step 0
    // with no home walk left.
    for (int i = 0; i < 3000; ++i) {
        world.RunFrames(1);
        ASSERT_LE(homeWalks(), 2);
        if (world.State(320).step == 0 && world.TileX(320) == 15 && world.TileY(320) == 10 && homeWalks() == 0) {
            break;
        }
    }
    EXPECT_EQ(world.TileX(320), 15);
    EXPECT_EQ(world.TileY(320), 10);
    EXPECT_EQ(world.State(320).step, 0);
    EXPECT_EQ(world.State(320).icon, 1);
    EXPECT_EQ(world.State(320).direction, 3);
    // A new day start resets both counters to 0.
    world.StartDay(2);
    EXPECT_EQ(object.HomeCalled(), 0);
    EXPECT_EQ(object.HomeDone(), 0);
}

// In place 11, none of 863, 970 or 971 queues anything or counts a home call. In place 12, 970
// sets step 3 without raising HomeCalled.
TEST(MinorMessageTest, Type320IsCalledHomeOnlyInPlace12) {
    BehaviourWorld world({320});
    world.Game().MoveToPlace(world.Object(320), 11, true);
    world.Object(320)->DropActions();
    // The queue was emptied first, so a false HasActions proves the message queued nothing.
    for (int message : {863, 970, 971}) {
        world.Message(320, message);
        EXPECT_FALSE(world.Object(320)->HasActions()) << message;
    }
    EXPECT_EQ(world.As<RTChara320>(320).HomeCalled(), 0);
    world.Game().MoveToPlace(world.Object(320), 12, true);
    world.Message(320, 970);
    EXPECT_EQ(world.State(320).step, 3);
    EXPECT_EQ(world.As<RTChara320>(320).HomeCalled(), 0);
}

// 608 puts 131 one tile right of the hero in place 19, facing direction 3 at step 1. It holds
// there for the 400 frames given as the argument, and its queue then takes it back to (19, 9) in
// place 1.
TEST(MinorMessageTest, Type131Message608PutsItBesideTheHeroInPlace19ThenItWalksHome) {
    BehaviourWorld world({131});
    world.StartDay(1);
    const CharacterState& hero = world.State(0);
    // Object 0's tile is read before the message, from its pixel position divided by 16.
    const int hx = hero.x / 16;
    const int hy = hero.y / 16;
    world.Message(131, 608, 400);
    EXPECT_EQ(world.State(131).place, 19);
    EXPECT_EQ(world.TileX(131), hx + 1);
    EXPECT_EQ(world.TileY(131), hy);
    EXPECT_EQ(world.State(131).direction, 3);
    EXPECT_EQ(world.State(131).step, 1);
    EXPECT_EQ(world.State(131).icon, 0);
    // Talk gives -1 while it stands there, the value the talk tables use when no event is due.
    EXPECT_EQ(world.Talk(131), -1);
    EXPECT_TRUE(world.CheckInvariants().empty());
    const int x = world.State(131).x;
    // Both x and place must hold on each of the 400 frames; the ASSERT stops at the first frame
    // that differs.
    for (int i = 0; i < 400; ++i) {
        world.RunFrames(1);
        ASSERT_EQ(world.State(131).x, x) << "moved " << i << " frames after the message";
        ASSERT_EQ(world.State(131).place, 19);
    }
    RunToEnd(world, 131);
    EXPECT_EQ(world.State(131).place, 1);
    EXPECT_EQ(world.TileX(131), 19);
    EXPECT_EQ(world.TileY(131), 9);
    EXPECT_EQ(world.State(131).icon, 1);
    EXPECT_EQ(world.State(131).step, 0);
    EXPECT_EQ(world.State(131).motion, 0);
    EXPECT_EQ(world.State(131).direction, 3);
    EXPECT_TRUE(world.CheckInvariants().empty());
}

// The icon tracks the talk event that is due: it is 1 while the event is 53 and 0 while it is -1.
TEST(MinorMessageTest, Type131IconFollowsItsTalkEvent) {
    BehaviourWorld world({131});
    EXPECT_EQ(world.State(131).icon, 1); // 53: nothing played
    world.SetAdvPlayed(809);
    world.StartDay(1);
    EXPECT_EQ(world.State(131).icon, 0); // -1 between 809 and 815
    // Sending 815 while 815 is unplayed leaves the icon at 0. Once 815 is marked played, the same
    // message raises it to 1, and 1079 lowers it again.
    world.Message(131, 815);
    EXPECT_EQ(world.State(131).icon, 0);
    world.SetAdvPlayed(815);
    world.Message(131, 815);
    EXPECT_EQ(world.State(131).icon, 1);
    world.Message(131, 1079);
    EXPECT_EQ(world.State(131).icon, 0);
}

// Each row sends one message with its argument, runs the queue until it is empty, and checks only
// the final post, not the path taken.
TEST(MinorMessageTest, QueuedSequencesReachTheirPosts) {
    struct Row {
        const char* name;
        int id;
        int step;
        int message;
        int argument;
        Fields end;
    };
    const Row rows[] = {
        {"247 869", 247, 0, 869, 100, {.place = 6, .x = 17, .y = 5, .motion = 0, .direction = 0, .step = 2}},
        {"247 877", 247, 0, 877, 100, {.place = 6, .x = 17, .y = 5, .direction = 0, .icon = 7, .step = 4}},
        {"280 877", 280, 0, 877, 100, {.place = 6, .x = 16, .y = 5, .direction = 2, .icon = 1, .step = 3}},
        {"280 917", 280, 3, 917, 100, {.place = 12, .x = 12, .y = 52, .direction = 3, .icon = 0, .step = 1}},
        {"280 171", 280, 0, 171, 0, {.place = 12, .x = 12, .y = 52, .direction = 3, .step = 1}},
        {"340 637",
         340,
         0,
         637,
         100,
         {.place = 2, .x = 25, .y = 28, .motion = 0, .direction = 0, .icon = 5, .step = 1}},
        {"343 915", 343, 2, 915, 0, {.place = 17, .x = 26, .y = 5, .direction = 2, .step = 5}},
        {"345 1076", 345, 2, 1076, 0, {.place = 3, .x = 1, .y = 27, .direction = 2, .step = 0}},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({row.id});
        // The day is started before the step is written and the queue cleared, so the row's step
        // and an empty queue are what the message meets.
        world.StartDay(1);
        world.State(row.id).step = row.step;
        world.Object(row.id)->DropActions();
        // Only 345 is first moved to place 4; its 1076 sequence then ends at (1, 27) in place 3.
        if (row.id == 345) {
            world.Game().MoveToPlace(world.Object(row.id), 4, true);
        }
        world.Message(row.id, row.message, row.argument);
        // RunToEnd fails the row if the queue is not empty within its default 20000 frames.
        RunToEnd(world, row.id);
        ExpectFields(world, row.id, row.end, row.name);
        EXPECT_TRUE(world.CheckInvariants().empty()) << row.name;
    }
}

// 976 puts 347 in place 12 and 972 moves it to step 1. After 1500 frames it must be within two
// tiles, x distance plus y distance, of object 20 on (30, 60). 981 then takes it to place 0 at
// step 0.
TEST(MinorMessageTest, Type347FollowsItsLeader) {
    BehaviourWorld world({347, 20});
    world.Game().MoveToPlace(world.Object(20), 12, true);
    world.State(20).SetTile(30, 60);
    // With its queue emptied, object 20 stays on (30, 60), giving a fixed target.
    world.Object(20)->DropActions();
    world.Message(347, 976);
    world.Message(347, 972);
    world.RunFrames(1500);
    const int dx = std::abs(world.TileX(347) - 30);
    const int dy = std::abs(world.TileY(347) - 60);
    EXPECT_LE(dx + dy, 2);
    EXPECT_EQ(world.State(347).place, 12);
    world.Message(347, 981);
    EXPECT_EQ(world.State(347).place, 0);
    EXPECT_EQ(world.State(347).step, 0);
}

// After 817, both 337 and 338 must come within two tiles of the hero, who is held on (30, 30) in
// place 14. 818 with 300 then puts 337 back on (17, 19) at once.
TEST(MinorMessageTest, Type337And338FollowTheHeroAfter817AndPauseFor818) {
    BehaviourWorld world({337, 338});
    world.Game().MoveToPlace(world.Object(0), 14, true);
    world.State(0).SetTile(30, 30);
    world.Object(0)->DropActions();
    world.Message(337, 817);
    world.Message(338, 817);
    world.RunFrames(2000);
    for (int id : {337, 338}) {
        EXPECT_LE(std::abs(world.TileX(id) - 30) + std::abs(world.TileY(id) - 30), 2) << id;
    }
    world.Message(337, 818, 300);
    EXPECT_EQ(world.TileX(337), 17);
    EXPECT_EQ(world.TileY(337), 19);
    // 250 frames fall within the 300 given to 818, so 337 must still be on its post.
    world.RunFrames(250);
    EXPECT_EQ(world.TileX(337), 17);
    EXPECT_EQ(world.TileY(337), 19);
}
