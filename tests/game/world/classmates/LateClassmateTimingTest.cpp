// Classmates 23 to 38 on the clock: each exact-frame rule checked three ways (nothing at F - 1, fires at
// F, missed when busy at F), and the rules that hang on "the first idle frame after", the first tick of
// the day, a busy queue, a partner already set or a rectangle to wander in.

#include "game/world/actions/WaitActions.h"
#include "game/world/characters/RTChara025.h"
#include "game/world/characters/RTChara028.h"
#include "game/world/characters/RTChara036.h"
#include "tests/game/world/classmates/ClassmateSupport.h"

#include <gtest/gtest.h>

#include <functional>

using behaviourtest::Area;
using behaviourtest::BehaviourWorld;
using namespace classmatetest;

namespace {

struct LateClockRule {
    const char* name;
    int id;
    int step;
    int frame;
    int dayIndex;
    std::function<void(BehaviourWorld&)> setUp;
    int stepAfter; // the step right after the firing tick
};

// StartDay can rewrite the step (type 28's day start below moves steps 3, 4, 6 and 18 to 4), so
// the step is written before the day starts and again after, leaving the first tick at rule.step.
void PrepareLate(BehaviourWorld& world, const LateClockRule& rule) {
    rule.setUp(world);
    world.State(rule.id).step = rule.step;
    world.StartDay(rule.dayIndex);
    world.State(rule.id).step = rule.step;
}

// Built once on first call and shared by both halves of the clock test. `none` leaves the world as
// it is, and `param(i, v)` returns a setUp that sets parameter i to v. The rule names pair 16:00
// with 36000 and 17:00 with 54000, so frames run 18000 an hour from 14:00: 16:30 is 2.5 × 18000 =
// 45000 and 14:55 is 55 × 300 = 16500.
const std::vector<LateClockRule>& LateRules() {
    auto none = [](BehaviourWorld&) {};
    auto param = [](int i, int v) { return [i, v](BehaviourWorld& w) { w.SetParam(i, v); }; };
    // clang-format off
    static const std::vector<LateClockRule> rules = {
        {"23 leaves its post at 16:30", 23, 2, 45000, 1, none, 3},
        {"24 leaves at 16:00", 24, 0, 36000, 1, none, 1},
        {"24 evening visit at 17:00 on day index 2", 24, 4, 54000, 2, AllCompanions, 1},
        {"24 back from the visit at 17:30", 24, 5, 63000, 1, none, 1},
        {"25 to place 16 at 16:00", 25, 0, 36000, 1, [](BehaviourWorld& w) { w.SetAdvPlayed(136); }, 22},
        {"26 back from the door at 15:00", 26, 5, 18000, 1, none, 4},
        {"28 back to the club walk at 14:40", 28, 1, 12000, 1, none, 1},
        {"28 the mail at 16:00", 28, 4, 36000, 1, param(31, 2), 4},
        {"28 the meeting at 17:00", 28, 4, 54000, 1, param(33, 2), 12},
        {"28 parting at 17:15", 28, 7, 58500, 1, none, 12},
        {"29 back to place 15 at 17:30", 29, 2, 63000, 1, none, 2},
        {"31 out at 15:00 on weekday 1", 31, 5, 18000, 1, none, 6},
        {"31 back at 15:30", 31, 7, 27000, 1, none, 6},
        {"32 to place 9 at 17:00", 32, 3, 54000, 1, none, 4},
        {"33 to place 18 at 16:00", 33, 0, 36000, 1, none, 1},
        {"36 runs off at 14:55", 36, 5, 16500, 1, param(27, 2), 6},
        {"37 to place 13 at 14:30", 37, 0, 9000, 1, none, 1},
        {"37 to place 11 at 15:30", 37, 2, 27000, 1, none, 3},
        {"37 to place 4 at 16:20", 37, 4, 42000, 1, [](BehaviourWorld& w) { w.SetParam(9, 3); w.SetAdvPlayed(282); }, 5},
    };
    // clang-format on
    return rules;
}

} // namespace

// Each rule is run in two fresh worlds. The first checks that the rule neither changes the step
// nor queues anything on the tick before F, then fires on the tick at F. The second checks that a
// classmate busy at F skips the rule altogether.
TEST(LateClassmateClockTest, NothingAtFMinus1FiresAtFAndMissedWhenBusy) {
    for (const LateClockRule& rule : LateRules()) {
        SCOPED_TRACE(rule.name);
        {
            // Every rule gets the same set of extra ids, so the worlds differ only through the
            // rule's own setUp.
            BehaviourWorld world({rule.id, 439, 456, 457, 458, 459, 460, 509, 512});
            PrepareLate(world, rule);
            world.RunUntil(rule.frame - 1);
            // Clearing the queue makes the classmate idle for the next two ticks; only then does
            // an empty queue at F - 1 show the rule did not fire early.
            world.Object(rule.id)->DropActions();
            world.RunFrames(1);
            EXPECT_EQ(world.State(rule.id).step, rule.step) << "at F - 1";
            EXPECT_FALSE(world.Object(rule.id)->HasActions()) << "at F - 1";
            // This second frame is the tick at F. Firing both moves the step to stepAfter and
            // queues actions.
            world.RunFrames(1);
            EXPECT_EQ(world.State(rule.id).step, rule.stepAfter) << "at F";
            EXPECT_TRUE(world.Object(rule.id)->HasActions()) << "at F";
        }
        {
            BehaviourWorld world({rule.id, 439, 456, 457, 458, 459, 460, 509, 512});
            PrepareLate(world, rule);
            // The 20-frame wait starts five frames before F, so it is still running when the six
            // frames pass F.
            world.RunUntil(rule.frame - 5);
            world.Object(rule.id)->DropActions();
            world.Object(rule.id)->Wait(20);
            world.RunFrames(6);
            EXPECT_EQ(world.State(rule.id).step, rule.step) << "busy at F";
            // Thirty more frames carry the world well past the end of the wait. The step is still
            // unchanged, so a missed exact-frame rule is dropped, not deferred to the next idle
            // frame.
            world.RunFrames(30);
            EXPECT_EQ(world.State(rule.id).step, rule.step) << "after the wait";
        }
    }
}

// Type 23 does not leave on a set frame. It leaves on the first idle frame after a threshold that
// depends on the day, and the row also gives where it ends up.
TEST(LateClassmateClockTest, Type23LeavesAtTheFirstIdleFrameAfterItsThreshold) {
    struct Row {
        int dayIndex;
        int threshold;
        int place; // where it goes
    };
    // Weekday 1 is not a club day even with parameter 9 at 3; day index 2 is.
    for (const Row& row : {Row{1, 18000, 0}, Row{2, 27000, 10}}) {
        // Objects 142 and 402 are loaded because the departure changes them: each moves to step 1.
        BehaviourWorld world({23, 142, 402, 509});
        world.SetParam(9, 3);
        world.StartDay(row.dayIndex);
        ASSERT_EQ(world.State(23).step, 0);
        // One frame past the threshold the step is still 0, because the classmate only leaves once
        // its queue is idle.
        world.RunUntil(row.threshold + 1);
        EXPECT_EQ(world.State(23).step, 0) << "still posing at the threshold";
        // leftAt records the frame number read before the tick on which the step first left 0. The
        // search gives up 400 frames past the threshold.
        int leftAt = -1;
        while (world.Frame() < row.threshold + 400 && leftAt < 0) {
            const int frame = world.Frame();
            world.RunFrames(1);
            if (world.State(23).step != 0) {
                leftAt = frame;
            }
        }
        EXPECT_GT(leftAt, row.threshold) << "day " << row.dayIndex;
        // The departure must fall in (threshold, threshold + 148]. On day index 2 that is 27001 to
        // 27148.
        EXPECT_LE(leftAt, row.threshold + 148) << "day " << row.dayIndex;
        EXPECT_EQ(world.State(142).step, 1);
        EXPECT_EQ(world.State(402).step, 1);
        // 3000 frames let the walk finish. After that, 142 must stay stopped (motion 0) and 402
        // hidden (motion -1).
        world.RunFrames(3000);
        EXPECT_EQ(world.State(23).place, row.place) << "day " << row.dayIndex;
        EXPECT_EQ(world.State(142).step, 1) << "stays stopped";
        EXPECT_EQ(world.State(142).motion, 0);
        EXPECT_EQ(world.State(402).step, 1) << "stays hidden";
        EXPECT_EQ(world.State(402).motion, -1);
    }
}

// Days 1, 2, 3, 7, 8 and 9 cover both visiting and non-visiting indexes across two weeks. 7 % 7 =
// 0 and 9 % 7 = 2 visit, while 8 % 7 = 1 does not. A visit moves step 4 to 1, and any other day
// leaves it at 4.
TEST(LateClassmateClockTest, Type24VisitsOnlyOnDayIndexes0_2And4OfTheWeek) {
    for (const int day : {1, 2, 3, 7, 8, 9}) {
        BehaviourWorld world({24});
        AllCompanions(world);
        world.State(24).step = 4;
        world.StartDay(day);
        world.RunUntil(54000);
        world.RunFrames(1);
        const bool visit = day % 7 == 0 || day % 7 == 2 || day % 7 == 4;
        EXPECT_EQ(world.State(24).step, visit ? 1 : 4) << "day index " << day;
    }
}

// By these checks, WhichRoom gives 2 below 9000, 13 from 9000, 2 again from 18000 through 62999,
// and 13 from 63000. Message 964 starts the excursion at once in place 2 at step 19. Within 20000
// frames the classmate should go to 13 at 9000 and come back to 2 at 18000.
TEST(LateClassmateClockTest, Type25OnItsExcursionWandersOnlyInTheRoomOfTheHour) {
    EXPECT_EQ(RTChara025::WhichRoom(0), 2);
    EXPECT_EQ(RTChara025::WhichRoom(8999), 2);
    EXPECT_EQ(RTChara025::WhichRoom(9000), 13);
    EXPECT_EQ(RTChara025::WhichRoom(18000), 2);
    EXPECT_EQ(RTChara025::WhichRoom(62999), 2);
    EXPECT_EQ(RTChara025::WhichRoom(63000), 13);
    EXPECT_EQ(RTChara025::WhichRoom(72000), 13);
    BehaviourWorld world({25});
    world.State(25).step = 4;
    world.StartDay(1);
    world.Message(25, 964);
    ASSERT_EQ(world.State(25).place, 2);
    EXPECT_EQ(world.State(25).step, 19);
    world.DeclareArea(25, Area{2, 21, 6, 27, 34});
    world.DeclareArea(25, Area{13, 8, 8, 13, 27});
    std::vector<int> places = {2};
    // Place 0 is skipped, and so are repeats, so only the sequence of rooms actually entered is
    // recorded.
    while (world.Frame() < 20000) {
        world.RunFrames(1);
        const int place = world.State(25).place;
        if (place != 0 && place != places.back()) {
            places.push_back(place);
        }
        const std::vector<std::string> broken = world.CheckInvariants();
        // gtest only builds the streamed message when the assertion fails, so broken.front() is
        // read only when the list is non-empty.
        ASSERT_TRUE(broken.empty()) << broken.front();
    }
    EXPECT_EQ(places, (std::vector<int>{2, 13, 2}));
}

// The walk is decided on the very first tick of the day. If the classmate is busy on that tick, no
// walk is queued, and none appears later either: after 2000 frames the step is still 4 instead of
// 5.
TEST(LateClassmateClockTest, Type26StartsItsWalkOnlyOnTheFirstTickOfTheDay) {
    for (const bool busyAtStart : {false, true}) {
        BehaviourWorld world({26});
        // These companion ids are set in every run, so whether the walk starts depends only on
        // whether the classmate is busy.
        for (int id : {1, 5, 8, 9, 12}) {
            world.SetCompanion(id);
        }
        world.State(26).step = 4;
        world.StartDay(1);
        if (busyAtStart) {
            world.Object(26)->Wait(5);
        }
        world.RunFrames(1);
        EXPECT_EQ(WalkTargets(*world.Object(26)).size(), busyAtStart ? 0u : 1u);
        world.RunFrames(2000);
        EXPECT_EQ(world.State(26).step, busyAtStart ? 4 : 5);
    }
}

// At frame 9000, type 28 adds its walk out to the end of a queue that is already running. If it is
// idle, the walk becomes the whole route, (24, 32) then (24, 10). Either way the step stays 0.
TEST(LateClassmateClockTest, Type28AppendsItsWalkOutWhenBusyAndNotWhenIdle) {
    for (const bool busy : {true, false}) {
        BehaviourWorld world({28});
        world.StartDay(1);
        world.RunUntil(9000);
        if (!busy) {
            world.Object(28)->DropActions();
        }
        // The day start leaves a queue running at 9000. This assertion confirms that dropping it
        // is what makes the idle case idle.
        ASSERT_EQ(world.Object(28)->HasActions(), busy);
        world.RunFrames(1);
        const std::vector<TilePoint> targets = WalkTargets(*world.Object(28));
        ASSERT_FALSE(targets.empty());
        if (busy) {
            EXPECT_EQ(targets.back(), (TilePoint{35, 13}));
        } else {
            EXPECT_EQ(targets, (std::vector<TilePoint>{{24, 32}, {24, 10}}));
        }
        EXPECT_EQ(world.State(28).step, 0);
    }
}

// At 16:00 with parameter 31 at 2, having no partner sets partner 3, raises parameter 31 to 3,
// moves the step from 4 to 5 and sends one mail stamped hour 16. With partner 4 already set,
// nothing changes and no mail is sent. The second world checks the parting at 58500: partner back
// to 0 and step 12, then step 4 once the queue runs out.
TEST(LateClassmateClockTest, Type28PartnerByMailAt1600OnlyWithoutAPartnerAndPartingAt1715) {
    for (const int partner : {0, 4}) {
        BehaviourWorld world({28});
        world.SetParam(31, 2);
        world.SetPartner(partner);
        world.State(28).step = 4;
        world.StartDay(1);
        world.RunUntil(36000);
        world.RunFrames(1);
        world.RunFrames(10);
        if (partner == 0) {
            EXPECT_EQ(world.Block().GetPartner(), 3);
            EXPECT_EQ(world.Block().GetParam(31), 3);
            EXPECT_EQ(world.State(28).step, 5);
            ASSERT_EQ(world.Game().GetMails().size(), 1u);
            EXPECT_EQ(world.Game().GetMails()[0].text, RTChara028::MailText());
            EXPECT_EQ(world.Game().GetMails()[0].hour, 16);
        } else {
            EXPECT_EQ(world.Block().GetPartner(), partner);
            EXPECT_EQ(world.Block().GetParam(31), 2);
            EXPECT_EQ(world.State(28).step, 4);
            EXPECT_TRUE(world.Game().GetMails().empty());
        }
    }
    // This world never calls StartDay, so RunUntil counts from the world's initial frame.
    BehaviourWorld world({28});
    world.SetPartner(3);
    world.State(28).step = 7;
    world.RunUntil(58500);
    EXPECT_EQ(world.Block().GetPartner(), 3);
    world.RunFrames(1);
    EXPECT_EQ(world.Block().GetPartner(), 0);
    EXPECT_EQ(world.State(28).step, 12);
    ASSERT_GT(world.RunUntilIdle(28, 5000), 0);
    EXPECT_EQ(world.State(28).step, 4);
}

// The loop stops once the step is back at 0 after at least one change of place, or at frame 40000.
// That means the circuit's recorded places must be exactly 15, 11, 12, 11, 15.
TEST(LateClassmateClockTest, Type30CircuitPassesPlaces15_11_12_11_15) {
    BehaviourWorld world({30});
    world.StartDay(1);
    std::vector<int> places = {world.State(30).place};
    while (world.Frame() < 40000 && !(places.size() > 1 && world.State(30).step == 0)) {
        world.RunFrames(1);
        const int place = world.State(30).place;
        if (place != 0 && place != places.back()) {
            places.push_back(place);
            // Each place is entered on the tile the circuit sets, not the map's entry tile.
            if (places.size() == 2) {
                // The tile is read one frame after the change of place is seen. It must then be
                // (25, 7), not the map's entry tile.
                world.RunFrames(1);
                EXPECT_EQ(world.TileX(30), 25);
                EXPECT_EQ(world.TileY(30), 7);
            }
        }
        const std::vector<std::string> broken = world.CheckInvariants();
        ASSERT_TRUE(broken.empty()) << broken.front();
    }
    EXPECT_EQ(places, (std::vector<int>{15, 11, 12, 11, 15}));
}

// At 14:55 with parameter 27 at 2 and no partner, type 36 raises parameter 27 to 3, takes partner
// 6, mails once, leaves to place 0 and reaches step 6. With partner 3 already set, none of this
// happens and it stays at step 5.
TEST(LateClassmateClockTest, Type36RunsOffAt1455OnlyWithoutAPartner) {
    for (const int partner : {0, 3}) {
        BehaviourWorld world({36});
        world.SetParam(27, 2);
        world.SetPartner(partner);
        world.State(36).step = 5;
        world.StartDay(1);
        world.RunUntil(16500);
        world.RunFrames(1);
        world.RunFrames(5000);
        if (partner == 0) {
            EXPECT_EQ(world.Block().GetParam(27), 3);
            EXPECT_EQ(world.Block().GetPartner(), 6);
            ASSERT_EQ(world.Game().GetMails().size(), 1u);
            EXPECT_EQ(world.Game().GetMails()[0].text, RTChara036::MailText());
            EXPECT_EQ(world.State(36).place, 0);
            EXPECT_EQ(world.State(36).step, 6);
        } else {
            EXPECT_EQ(world.Block().GetParam(27), 2);
            EXPECT_EQ(world.Block().GetPartner(), 3);
            EXPECT_TRUE(world.Game().GetMails().empty());
            EXPECT_EQ(world.State(36).step, 5);
        }
    }
    // At 15:00 with parameter 27 at 5 and the meeting ready: partner 6 and icon 6, no walk.
    BehaviourWorld world({36});
    // Parameter 9 at 3, ADV 616 played and every companion set are what this 15:00 case needs on
    // top of parameter 27 at 5.
    world.SetParam(27, 5);
    world.SetParam(9, 3);
    world.SetAdvPlayed(616);
    AllCompanions(world);
    world.State(36).step = 5;
    world.StartDay(1);
    world.RunUntil(18000);
    world.RunFrames(1);
    EXPECT_EQ(world.Block().GetPartner(), 6);
    EXPECT_EQ(world.State(36).icon, 6);
    EXPECT_EQ(world.Talk(36), 618);
}

// After its queue is dropped, type 34 dashes at speed 15 in step 1. The loop waits, for at most
// 3000 frames, until the speed changes. That change should come on row 10, with step 0 and speed
// 24 for the round that follows.
TEST(LateClassmateClockTest, Type34SetsTheSpeedOfEachPartOfItsRunWhenQueued) {
    BehaviourWorld world({34});
    world.StartDay(1);
    ASSERT_EQ(world.State(34).place, 1);
    world.Object(34)->DropActions();
    world.RunFrames(1);
    EXPECT_EQ(world.State(34).step, 1);
    EXPECT_EQ(world.State(34).speed, 15) << "the dash to row 10";
    // The round is queued on the frame the dash ends.
    for (int frame = 0; frame < 3000 && world.State(34).speed == 15; ++frame) {
        world.RunFrames(1);
    }
    EXPECT_EQ(world.TileY(34), 10);
    EXPECT_EQ(world.State(34).step, 0);
    EXPECT_EQ(world.State(34).speed, 24) << "the round";
}
