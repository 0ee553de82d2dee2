// The classmates' clock rules, each row checked three ways: nothing in the tick at F - 1, the rule fires
// in the tick at F, and with the object busy at F the rule is missed (it needs an empty queue) or, for the
// rules that look past the queue, still fires.

#include "game/world/characters/RTChara007.h"
#include "tests/game/world/classmates/ClassmateSupport.h"

#include <gtest/gtest.h>

#include <functional>

using behaviourtest::BehaviourWorld;
using namespace classmatetest;

namespace {

// One clock rule under test: the classmate id (also the object id in the world), the step it is
// put in, the frame F of the firing tick, and any story setup the rule needs.
struct ClockRule {
    const char* name;
    int id;
    int step;
    // Frames count from the day start; the row names follow 300 frames a minute from 14:00, so
    // "15:30" is 90 × 300 = 27000.
    int frame;
    std::function<void(BehaviourWorld&)> setUp;
    int stepAfter;   // the step right after the firing tick
    bool idleOnly;   // missed when busy at F; otherwise appended behind what is queued
    // For example, the "15:50" row starts at 20000, so the 15:00 time of the same rule (18000) has
    // already passed before step 3 is set, and only the 33000 time remains to fire.
    int startAt = 0; // the frame at which the step is set (after an earlier time of the same rule)
};

// The order matters: StartDay places the character and sets its step, then the setup runs, then
// the world runs to startAt, and only after that is the step forced, so neither the day start nor
// the earlier ticks can change the step the row asks for.
void Prepare(BehaviourWorld& world, const ClockRule& rule) {
    world.StartDay(1); // weekday 1: type 7's times are 6000, 9000 and 18000
    rule.setUp(world);
    world.RunUntil(rule.startAt);
    world.State(rule.id).step = rule.step;
}

// The table is a function-local static, so it is built on the first call and every later call
// returns the same vector by reference.
const std::vector<ClockRule>& Rules() {
    auto none = [](BehaviourWorld&) {};
    // adv(n) returns a setup that marks ADV n as played; param(i, v) returns one that writes v
    // into parameter i.
    auto adv = [](int n) { return [n](BehaviourWorld& w) { w.SetAdvPlayed(n); }; };
    auto param = [](int i, int v) { return [i, v](BehaviourWorld& w) { w.SetParam(i, v); }; };
    // clang-format off
    static const std::vector<ClockRule> rules = {
        {"type 5 leaves after 15:00", 5, 0, 18001, adv(173), 1, false},
        {"type 6 sits down at 14:10", 6, 0, 3000, none, 12, true},
        {"type 6 sits down at 16:50", 6, 0, 51000, none, 12, true},
        {"type 6 outing at 15:30", 6, 0, 27000, adv(182), 12, true},
        {"type 6 stands up at 14:40", 6, 1, 12000, none, 12, true},
        {"type 6 stands up at 17:40", 6, 1, 66000, none, 12, true},
        {"type 6 back from the outing at 15:00", 6, 3, 18000, none, 12, true},
        {"type 6 back from the outing at 15:50", 6, 3, 33000, none, 12, true, 20000},
        {"type 7 leaves at T1", 7, 1, 6000, adv(189), 15, true},
        {"type 7 comes out at T2", 7, 2, 9000, none, 3, true},
        {"type 7 errand at T3", 7, 5, 18000, none, 6, true},
        {"type 8 to place 18 at 16:00", 8, 0, 36000, none, 0, true},
        {"type 9 out at 15:00", 9, 0, 18000, none, 1, true},
        {"type 9 out at 16:10", 9, 0, 39000, none, 1, true},
        {"type 9 out at 17:20", 9, 0, 60000, none, 1, true},
        {"type 9 back at 14:30", 9, 2, 9000, none, 3, true},
        {"type 9 back at 15:20", 9, 2, 24000, none, 3, true},
        {"type 9 back at 16:50", 9, 2, 51000, none, 3, true},
        {"type 11 leaves at 14:30", 11, 0, 9000, none, 0, true},
        {"type 20 off the bench at 14:15", 20, 1, 4500, param(56, 2), 18, true},
        {"type 20 back on the bench at 15:00", 20, 2, 18000, none, 18, true},
        {"type 20 to place 13 at 14:50", 20, 5, 15000, param(57, 5), 18, true},
        {"type 20 back to place 11 at 16:00", 20, 6, 36000, param(57, 2), 18, true},
        {"type 21 tour at 15:00", 21, 1, 18000, adv(140), 2, true},
        {"type 22 to place 11 at 15:00", 22, 2, 18000, none, 21, true},
    };
    // clang-format on
    return rules;
}

} // namespace

// Each rule is run in two fresh worlds: one left idle around F and one kept busy across F by a
// long wait.
TEST(ClassmateClockTest, NothingAtFMinus1FiresAtFAndMissedOrAppendedWhenBusy) {
    for (const ClockRule& rule : Rules()) {
        SCOPED_TRACE(rule.name);
        {
            BehaviourWorld world({rule.id});
            Prepare(world, rule);
            // After RunUntil(F - 1), the first single frame runs the tick at F - 1 and the second
            // runs the tick at F, which is how the header's F - 1 and F are reached.
            world.RunUntil(rule.frame - 1);
            world.RunFrames(1);
            EXPECT_EQ(world.State(rule.id).step, rule.step) << "at F - 1";
            if (rule.idleOnly) {
                // Idle-only rules need an empty queue, so the queue must still be empty here;
                // otherwise a miss at F could come from the queue rather than from the clock.
                EXPECT_FALSE(world.Object(rule.id)->HasActions()) << "at F - 1";
            }
            world.RunFrames(1);
            // The firing tick must both change the step and queue at least one action.
            EXPECT_EQ(world.State(rule.id).step, rule.stepAfter) << "at F";
            EXPECT_TRUE(world.Object(rule.id)->HasActions()) << "at F";
        }
        {
            BehaviourWorld world({rule.id});
            Prepare(world, rule);
            // Wait(20) is queued at F - 5, so it still holds at F; RunFrames(6) then runs the
            // ticks F - 5 through F.
            world.RunUntil(rule.frame - 5);
            world.Object(rule.id)->Wait(20);
            world.RunFrames(6);
            if (rule.idleOnly) {
                EXPECT_EQ(world.State(rule.id).step, rule.step) << "busy at F";
                // The 30 extra frames outlast the wait, and the step must stay the same, so an
                // idle-only rule missed at F is not taken up again once the object is free.
                world.RunFrames(30);
                EXPECT_EQ(world.State(rule.id).step, rule.step) << "after the wait";
            } else {
                EXPECT_EQ(world.State(rule.id).step, rule.stepAfter) << "busy at F";
                // A count above 1 means the wait is still queued and the rule's actions were added
                // behind it.
                EXPECT_GT(world.Object(rule.id)->GetActionCount(), 1u) << "appended behind the wait";
            }
        }
    }
}

// The day start alone leaves frame 0 and step 0; only the first tick sets step 1 and queues the
// walk to tile (49, 61).
TEST(ClassmateClockTest, Type9StartsItsFirstWalkOnTheFirstTickOfTheDay) {
    BehaviourWorld world({9});
    world.StartDay(1);
    EXPECT_EQ(world.Frame(), 0);
    EXPECT_EQ(world.State(9).step, 0);
    world.RunFrames(1);
    EXPECT_EQ(world.State(9).step, 1);
    EXPECT_EQ(WalkTargets(*world.Object(9)), (std::vector<TilePoint>{{49, 61}}));
}

// At 300 frames a minute from 14:00, 16:50 is frame 170 × 300 = 51000; the tick at that frame
// decides between step 15 (leaves) and step 1 (stays).
TEST(ClassmateClockTest, Type7LeavesAt1650OnWeekdays4And5OnlyAfterADV189) {
    for (const bool played : {false, true}) {
        for (const int day : {4, 5, 11}) {
            BehaviourWorld world({7});
            world.SetParam(5, 1); // keeps step 1 at the day start
            world.SetAdvPlayed(189, played);
            world.StartDay(day);
            ASSERT_EQ(world.State(7).step, 1);
            world.RunUntil(51000);
            world.RunFrames(1);
            EXPECT_EQ(world.State(7).step, played ? 15 : 1) << "day " << day;
            if (!played) {
                // Without ADV 189 the step stays at 1 to frame 72000, and place 13 is where type 7
                // is found then.
                world.RunUntil(72000);
                EXPECT_EQ(world.State(7).place, 13) << "day " << day;
            }
        }
    }
}

TEST(ClassmateClockTest, Type7NeverLeavesOnWeekday6) {
    // A t1 of -1 means weekday 6 has no leaving time, so even with ADV 189 played the step stays
    // at 1.
    EXPECT_EQ(RTChara007::TimesFor(6).t1, -1);
    BehaviourWorld world({7});
    world.SetAdvPlayed(189);
    world.StartDay(6);
    // The step is forced after the day start, so the day start cannot reset it.
    world.State(7).step = 1;
    world.RunUntil(72000);
    EXPECT_EQ(world.State(7).step, 1);
    EXPECT_EQ(world.State(7).place, 13);
}
