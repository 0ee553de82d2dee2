// Classmates 23 to 38 and the story: talk events where the order of the rules decides, where messages
// leave each character once its walk is over, the seat props that follow the festival-eve messages, the
// excursion of type 25 across a save, type 38's motion fixed when its message arrives, and every named
// routine the story calls through the behaviour routines.

#include "game/world/CharacterNames.h"
#include "game/world/GameState.h"
#include "game/world/actions/WaitActions.h"
#include "game/world/characters/BehaviourStoryRoutines.h"
#include "game/world/characters/RTChara028.h"
#include "game/world/characters/RTChara030.h"
#include "tests/game/world/classmates/ClassmateSupport.h"

#include <gtest/gtest.h>

#include <functional>

using behaviourtest::BehaviourWorld;
using namespace classmatetest;

namespace {

using SetUp = std::function<void(BehaviourWorld&, TestRules&)>;

// One talk case: the type, the step it is put in, the setup, and the talk event id Talk should
// return.
struct LateTalkRow {
    const char* name;
    int id;
    int step;
    SetUp setUp;
    int expect;
};

} // namespace

TEST(LateClassmateTalkTest, RulesInOrder) {
    // p(i, v) returns a setup that only writes parameter i.
    auto p = [](int i, int v) { return [i, v](BehaviourWorld& w, TestRules&) { w.SetParam(i, v); }; };
    // Type 25 at step 14 with everything the 734 answer needs.
    auto ready734 = [](BehaviourWorld& w, TestRules&) {
        // ADV 733 played, parameter 37 at 1, parameter 28 at 25 and all companions are the
        // conditions the "734" row needs.
        Played(w, {733});
        w.SetParam(37, 1);
        w.SetParam(28, 25);
        AllCompanions(w);
        w.Message(25, 1); // the group check is taken after each message
    };
    // Type 28 at step 4 with type 21 at step 1 and parameter 34 at 2.
    auto ready652 = [](BehaviourWorld& w, TestRules&) {
        // Type 21 at step 1 and parameter 34 at 2 are what 652 needs; parameter 33 at 2 is set
        // along with them.
        w.State(21).step = 1;
        w.SetParam(34, 2);
        w.SetParam(33, 2);
    };
    // clang-format off
    const std::vector<LateTalkRow> rows = {
        {"25/14: evening first", 25, 14, [&](BehaviourWorld& w, TestRules& r) { ready734(w, r); w.SetParam(55, 1); }, 898},
        {"25/14: 733 until played", 25, 14, [](BehaviourWorld& w, TestRules&) { w.SetParam(37, 1); }, 733},
        {"25/14: 734", 25, 14, ready734, 734},
        {"25/14: 734 played", 25, 14, [&](BehaviourWorld& w, TestRules& r) { ready734(w, r); Played(w, {734}); }, 1019},
        {"25/14: parameter 88 set", 25, 14, [&](BehaviourWorld& w, TestRules& r) { ready734(w, r); w.SetParam(88, 1); }, 1019},
        {"25/14: a partner", 25, 14, [&](BehaviourWorld& w, TestRules& r) { ready734(w, r); w.SetPartner(2); }, 1019},
        {"25/14: groups not complete", 25, 14, [](BehaviourWorld& w, TestRules&) { Played(w, {733}); w.SetParam(37, 1); w.SetParam(28, 25); }, 1019},
        {"25/4: 717 before 715", 25, 4, [](BehaviourWorld& w, TestRules&) { Played(w, {715, 717}); }, 720},
        {"25/4: 715 then 716 or 717", 25, 4, [](BehaviourWorld& w, TestRules&) { Played(w, {715, 716}); }, 717},
        {"28/4: evening first", 28, 4, [&](BehaviourWorld& w, TestRules& r) { ready652(w, r); w.SetParam(55, 1); }, 901},
        {"28/4: 870 before 500", 28, 4, [](BehaviourWorld& w, TestRules&) { Played(w, {870}); w.SetParam(500, 4); }, 872},
        {"28/4: 500 at 4, 663 first", 28, 4, [&](BehaviourWorld& w, TestRules& r) { ready652(w, r); w.SetParam(500, 4); }, 663},
        {"28/4: 500 at 4, 664", 28, 4, [](BehaviourWorld& w, TestRules&) { w.SetParam(500, 4); Played(w, {663}); w.SetParam(35, 1); w.SetParam(28, 28); AllCompanions(w); }, 664},
        {"28/4: 652 with no partner", 28, 4, ready652, 652},
        {"28/4: 652 with partner 3", 28, 4, [&](BehaviourWorld& w, TestRules& r) { ready652(w, r); w.SetPartner(3); }, 652},
        {"28/4: another partner", 28, 4, [&](BehaviourWorld& w, TestRules& r) { ready652(w, r); w.SetPartner(2); }, 1022},
        {"28/4: type 21 not at step 1", 28, 4, [&](BehaviourWorld& w, TestRules& r) { ready652(w, r); w.State(21).step = 2; }, 650},
        {"28/4: 650 played", 28, 4, [](BehaviourWorld& w, TestRules&) { w.SetParam(33, 2); Played(w, {650}); }, 651},
        {"34: parameter 9 overrides every step", 34, 3, [](BehaviourWorld& w, TestRules&) { w.SetParam(55, 1); }, 275},
        {"34/0: 276 until played", 34, 0, p(9, 3), 276},
        {"34/0: club 100 from the morning", 34, 0, [](BehaviourWorld& w, TestRules&) { w.SetParam(9, 3); w.SetParam(100, 1); Played(w, {276}); }, 279},
        {"34/0: 277", 34, 0, [](BehaviourWorld& w, TestRules&) { w.SetParam(9, 3); Played(w, {276}); }, 277},
        {"34/3: evening", 34, 3, [](BehaviourWorld& w, TestRules&) { w.SetParam(9, 3); w.SetParam(55, 1); }, 907},
        {"34/3: 279 until played", 34, 3, p(9, 3), 279},
        {"36/0: parameter 45 first", 36, 0, [](BehaviourWorld& w, TestRules&) { w.SetParam(45, 2); Played(w, {603}); }, 574},
        {"36/0: 604 after 603", 36, 0, [](BehaviourWorld& w, TestRules&) { Played(w, {603}); }, 604},
        {"36/0: 601", 36, 0, [](BehaviourWorld&, TestRules&) {}, 601},
        {"36/5: late progress first", 36, 5, [](BehaviourWorld& w, TestRules& r) { r.late = true; Played(w, {616}); }, 793},
        {"35/1: the chain event with partner 1", 35, 1, [](BehaviourWorld& w, TestRules& r) { r.chain = 1234; w.SetPartner(1); }, 1234},
        {"35/1: type 25 on (9, 33)", 35, 1, [](BehaviourWorld& w, TestRules&) { w.State(25).SetTile(9, 33); }, 1030},
        {"38/0: type 5 in place 5", 38, 0, [](BehaviourWorld& w, TestRules&) { w.State(5).place = 5; }, 288},
        {"38/2: inside 917", 38, 2, [](BehaviourWorld& w, TestRules&) { Played(w, {917}); }, 1034},
        {"38/2: outside 917", 38, 2, [](BehaviourWorld&, TestRules&) {}, 1086},
    };
    // clang-format on
    for (const LateTalkRow& row : rows) {
        // Types 5, 21 and 25 are always present because some rows read their states: type 5's
        // place, type 21's step and type 25's tile.
        BehaviourWorld world({row.id, 5, 21, 25});
        // The rules object is returned by reference so that setups can set its late and chain
        // fields.
        TestRules& rules = InstallRules(world);
        // The setup runs before the day start so the day start sees it, and again after it so the
        // row's values still hold if the day start changed them.
        row.setUp(world, rules);
        world.StartDay(1);
        row.setUp(world, rules);
        // The step is forced last, after the day start.
        world.State(row.id).step = row.step;
        // The rows pile conditions so that the answer shows which rule is checked first: for
        // example, the full 734 setup plus evening gives 898, so the evening rule comes before the
        // 734 rule.
        EXPECT_EQ(world.Talk(row.id), row.expect) << row.name;
    }
}

TEST(LateClassmateTalkTest, Type37RecordsItsPlaceInParameter1000WhenAnswering280) {
    struct Row {
        int place;
        int expect;
    };
    // Places 11 and 3 write 1 into parameter 1000, and places 9 and 13 write 0; the preset 7 makes
    // a 0 write visible.
    for (const Row& row : {Row{9, 0}, Row{11, 1}, Row{13, 0}, Row{3, 1}}) {
        BehaviourWorld world({37});
        world.Game().MoveToPlace(world.Object(37), row.place, true);
        world.SetParam(1000, 7);
        EXPECT_EQ(world.Talk(37), 280);
        EXPECT_EQ(world.Block().GetParam(1000), row.expect) << "place " << row.place;
    }
    BehaviourWorld world({37});
    // With parameter 9 at 3 the answer becomes 281, and parameter 1000 keeps its 7.
    world.SetParam(9, 3);
    world.SetParam(1000, 7);
    EXPECT_EQ(world.Talk(37), 281);
    EXPECT_EQ(world.Block().GetParam(1000), 7) << "not written for 281";
}

TEST(LateClassmateMessageTest, EndStatesOnceTheWalkIsOver) {
    // The state expected once the walk a message starts is over: place, tile, motion, direction
    // and new step.
    struct Row {
        const char* name;
        int id;
        int step;
        int message;
        int place, x, y, motion, direction, newStep;
    };
    // clang-format off
    const Row rows[] = {
        {"23 to its seat", 23, 2, 228, 11, 5, 46, 2, 1, 5},
        {"24 to place 19", 24, 0, 230, 19, 10, 10, 2, 1, 4},
        {"25 to place 11", 25, 0, 709, 11, 9, 33, 3, 3, 4},
        {"25 gathers in place 19", 25, 4, 848, 19, 9, 21, 0, 0, 18},
        {"26 to place 19", 26, 2, 238, 19, 10, 7, 2, 1, 4},
        {"27 to place 11", 27, 0, 512, 11, 9, 46, 2, 1, 2},
        {"28 through the door to place 11", 28, 2, 639, 11, 3, 33, 2, 3, 4},
        {"29 onto the seat of object 457", 29, 0, 247, 11, 12, 43, 2, 3, 2},
        {"30 to place 19", 30, 0, 262, 19, 10, 13, 4, 1, 8},
        {"31 through the door to place 11", 31, 0, 266, 11, 7, 46, 2, 1, 5},
        {"32 onto the seat of object 458", 32, 0, 270, 11, 9, 43, 3, 3, 3},
        {"33 by object 456", 33, 0, 274, 11, 10, 43, 2, 3, 4},
        {"34 below object 460", 34, 0, 279, 11, 18, 45, 2, 1, 3},
        {"35 to its place", 35, 0, 33, 11, 11, 33, 2, 3, 1},
        {"36 back to place 11", 36, 0, 616, 11, 7, 35, 3, 3, 5},
        {"37 by object 459", 37, 0, 287, 11, 16, 43, 2, 3, 9},
        {"38 to place 19", 38, 0, 289, 19, 2, 13, 2, 1, 2},
    };
    // clang-format on
    for (const Row& row : rows) {
        // The world holds the props and objects the rows walk to or sit by, such as 456 to 460.
        BehaviourWorld world({row.id, 439, 456, 457, 458, 459, 460, 512});
        if (row.id == 28) {
            world.SetAdvPlayed(635); // it stands in place 2, by the door
        }
        // The step is set before the day start so the day start places the character from it, and
        // set again after because the day start can change the step.
        world.State(row.id).step = row.step;
        world.StartDay(1);
        world.State(row.id).step = row.step;
        // The third argument is passed along with the message; for type 34 it sets the wait, so 30
        // gives a wait of 20.
        world.Message(row.id, row.message, 30);
        // RunUntilIdle must report a positive result within 30000 frames; as an ASSERT inside the
        // loop, a failure ends the whole test and skips the remaining rows.
        ASSERT_GT(world.RunUntilIdle(row.id, 30000), 0) << row.name;
        const CharacterState& s = world.State(row.id);
        EXPECT_EQ(s.place, row.place) << row.name;
        EXPECT_EQ(world.TileX(row.id), row.x) << row.name;
        EXPECT_EQ(world.TileY(row.id), row.y) << row.name;
        EXPECT_EQ(s.motion, row.motion) << row.name;
        EXPECT_EQ(s.direction, row.direction) << row.name;
        EXPECT_EQ(s.step, row.newStep) << row.name;
        EXPECT_TRUE(world.CheckInvariants().empty()) << row.name;
    }
}

TEST(LateClassmateMessageTest, Type34WaitsTheArgumentLess10AndANegativeWaitEndsAtOnce) {
    // Its first step toward place 11 comes once the wait is over: Wait (n) holds n + 1 updates.
    struct Row {
        int argument, wait;
    };
    // The wait is the argument less 10: 40 gives 30 and 100 gives 90, 10 gives 0, and 5 gives -5,
    // which ends at once, so it is expected as 0.
    for (const Row& row : {Row{40, 30}, Row{100, 90}, Row{10, 0}, Row{5, 0}}) {
        BehaviourWorld world({34, 460});
        world.Message(34, 279, row.argument);
        int waits = 0;
        // The loop counts the queued WaitAction objects; exactly one is expected when the wait is
        // positive and none otherwise.
        for (const smart_ptr<CharaAction>& action : world.Object(34)->GetActions()) {
            waits += dynamic_cast<const WaitAction*>(action.Get()) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(waits, row.wait > 0 ? 1 : 0) << row.argument;
        const int x = world.State(34).x;
        const int y = world.State(34).y;
        int still = 0;
        // The loop counts frames until the tile changes, capped at 1000 so a stuck walk cannot
        // loop forever.
        while (world.State(34).x == x && world.State(34).y == y && still < 1000) {
            world.RunFrames(1);
            ++still;
        }
        // A wait of n holds n + 1 updates, and the first tile change may take up to two more
        // frames, so argument 40 must stand still for 31 to 33 frames.
        EXPECT_GE(still, row.wait + 1) << "argument " << row.argument;
        EXPECT_LE(still, row.wait + 3) << "argument " << row.argument;
    }
}

TEST(LateClassmateMessageTest, TheSeatPropsFollowTheEveMessagesIntoTheNextDay) {
    struct Seat {
        int id;
        int prop;
    };
    // Each seated type is paired with the prop whose motion its eve messages set.
    const Seat seats[] = {{29, 457}, {32, 458}, {33, 456}, {37, 459}};
    BehaviourWorld world({29, 32, 33, 37, 456, 457, 458, 459});
    // Both messages go through the same world: 815 sets each prop's motion to 1, and 809 sets it
    // back to 0.
    for (const int message : {815, 809}) {
        const int expect = message == 815 ? 1 : 0;
        for (const Seat& seat : seats) {
            world.Message(seat.id, message);
            EXPECT_EQ(world.State(seat.prop).motion, expect) << seat.id << " message " << message;
        }
        // The day start after each message must carry the prop motion over unchanged: day 1 after
        // 815 and day 2 after 809.
        world.StartDay(message == 815 ? 1 : 2);
        for (const Seat& seat : seats) {
            EXPECT_EQ(world.State(seat.prop).motion, expect) << seat.id << " next day after " << message;
        }
    }
}

TEST(LateClassmateMessageTest, Type25ComesBackToItsStepAlsoAcrossASave) {
    for (const bool save : {false, true}) {
        BehaviourWorld world({25});
        world.State(25).step = 4;
        world.StartDay(1);
        ASSERT_EQ(world.State(25).place, 11);
        world.RunUntil(100);
        world.Message(25, 964);
        // Message 964 stores the current step 4 in parameter 403 and puts type 25 at step 19 in
        // place 2, on tile (22, 20).
        EXPECT_EQ(world.Block().GetParam(403), 4);
        EXPECT_EQ(world.State(25).step, 19);
        EXPECT_EQ(world.State(25).place, 2);
        EXPECT_EQ(world.TileX(25), 22);
        EXPECT_EQ(world.TileY(25), 20);
        world.RunFrames(500);
        // Message 970 gives step 21; from there, either the walk ending or a save, load and day
        // start must return the step held in parameter 403.
        world.Message(25, 970);
        EXPECT_EQ(world.State(25).step, 21);
        if (save) {
            world.SaveAndLoad();
            world.StartDay(2);
        } else {
            ASSERT_GT(world.RunUntilIdle(25, 20000), 0);
        }
        EXPECT_EQ(world.State(25).step, 4);
        EXPECT_EQ(world.State(25).place, 11);
        EXPECT_EQ(world.TileX(25), 9);
        EXPECT_EQ(world.TileY(25), 33);
    }
}

TEST(LateClassmateMessageTest, Type38FixesItsFinalMotionWhenTheMessageArrives) {
    for (const bool outside : {true, false}) {
        BehaviourWorld world({38});
        // ADV 917 is set to one value when the message arrives and flipped before the walk ends;
        // the final motion follows the value at the message, with 2 for outside and 0 for inside.
        world.SetAdvPlayed(917, !outside);
        world.Message(38, 1054, 10);
        EXPECT_EQ(world.State(38).place, 19);
        world.SetAdvPlayed(917, outside); // the story turns before the walk ends
        ASSERT_GT(world.RunUntilIdle(38, 20000), 0);
        EXPECT_EQ(world.State(38).motion, outside ? 2 : 0);
        EXPECT_EQ(world.State(38).step, 2);
    }
}

// The rows test the sprite rules in order: parameter 400 at 2 in place 11 gives cs104ct.txt even
// though place 11 alone gives cs104at.txt, so the night rule is checked before the place rules.
TEST(LateClassmateMessageTest, Type28SpriteFileRuleByRule) {
    struct Row {
        const char* name;
        int place;
        std::function<void(BehaviourWorld&)> setUp;
        const char* expect;
    };
    auto none = [](BehaviourWorld&) {};
    // clang-format off
    const Row rows[] = {
        {"night before the place", 11, [](BehaviourWorld& w) { w.SetParam(400, 2); }, "cs104ct.txt"},
        {"place 2, a companion", 2, [](BehaviourWorld& w) { w.SetCompanion(28); }, "cs104at.txt"},
        {"place 2", 2, none, "cs104dt.txt"},
        {"place 6, parameter 52", 6, [](BehaviourWorld& w) { w.SetParam(52, 1); }, "cs104at.txt"},
        {"place 6", 6, none, "cs104bt.txt"},
        {"place 11", 11, none, "cs104at.txt"},
        {"elsewhere: the default", 9, none, ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        BehaviourWorld world({28});
        row.setUp(world);
        world.State(28).place = row.place;
        // As<RTChara028> gives the object as its own class so that SpriteFile can be called; place
        // 9 matches no rule and returns the empty default.
        EXPECT_EQ(world.As<RTChara028>(28).SpriteFile(), row.expect) << row.name;
    }
}

TEST(BehaviourStoryRoutinesTest, EveryRoutineShowsItsClassesEffectOnANewGame) {
    // The default world holds every object the routines below touch, up to 480.
    BehaviourWorld world;
    BehaviourStoryRoutines routines;
    // o(id) returns a reference to the world's object with that id, which is what each routine
    // takes.
    auto o = [&world](int id) -> RTChara& { return *world.Object(id); };

    routines.PlaceAt19Of002(o(2));
    EXPECT_EQ(world.State(2).place, 19);
    routines.QueueErrandOf007(o(7), 0);
    EXPECT_TRUE(world.Object(7)->HasActions());
    routines.PlaceAt17Of022(o(22));
    EXPECT_EQ(world.State(22).place, 17);
    routines.StopAccompanyingOf022(o(22));
    EXPECT_EQ(world.State(22).step, 5);
    // Type 22's routine applied to type 36 sets step 5 as well.
    routines.StopAccompanyingOf022(o(36));
    EXPECT_EQ(world.State(36).step, 5) << "type 36 ends its accompanying with type 22's routine";
    routines.StopAccompanyingOf020(o(20));
    EXPECT_EQ(world.State(20).step, 17);
    // The routine for type 21 shows its effect in parameter 48, set to 5000.
    routines.StopAccompanyingOf021(o(21));
    EXPECT_EQ(world.Block().GetParam(48), 5000);
    routines.PlaceAt17Of182(o(182));
    EXPECT_EQ(world.State(182).place, 17);
    routines.PlaceAt10Of025(o(25));
    EXPECT_EQ(world.State(25).place, 10);
    EXPECT_EQ(world.State(25).step, 15);
    routines.PlaceAt11Of025(o(25));
    EXPECT_EQ(world.State(25).place, 11);
    EXPECT_EQ(world.State(25).step, 14);
    world.State(30).step = 4;
    EXPECT_TRUE(routines.IsStep4Of030(o(30)));
    world.State(30).step = 3;
    EXPECT_FALSE(routines.IsStep4Of030(o(30)));
    routines.StartAccompanyingOf036(o(36));
    EXPECT_EQ(world.State(36).step, 4);
    EXPECT_EQ(world.State(36).role, 1);
    routines.ReturnToPlace19Of036(o(36), 10);
    EXPECT_EQ(world.State(36).step, 2);
    EXPECT_EQ(world.State(36).role, 3);
    // The routines for 323 write into its kept words: the day place into word 0 and the day motion
    // into word 3.
    routines.SetDayPlaceOf323(o(323), 14);
    EXPECT_EQ(KeptWord(world.State(323), 0), 14);
    routines.SetDayMotionOf323(o(323), 3);
    EXPECT_EQ(KeptWord(world.State(323), 3), 3);
    routines.MoveToPlace9Of341(o(341));
    // Either result counts: the move may be queued or already done.
    EXPECT_TRUE(world.Object(341)->HasActions() || world.State(341).place == 9);
    routines.RemoveOf341(o(341));
    // The action count is taken before the call so the check holds whatever object 422 had queued
    // already.
    const std::size_t before = world.Object(422)->GetActionCount();
    routines.QueueMailOf422(o(422), 1);
    EXPECT_GT(world.Object(422)->GetActionCount(), before);
    // The 465 routines are run on object 480 and switch its kept word 3 to 1 and then back to 0.
    routines.SetPhase1Of465(o(480));
    EXPECT_EQ(KeptWord(world.State(480), 3), 1);
    routines.ClearPhaseOf465(o(480));
    EXPECT_EQ(KeptWord(world.State(480), 3), 0);

    // An object of another class is logged and left alone.
    const CharacterState before25 = world.State(24);
    // A routine aimed at another class leaves type 24's place as it was and writes a log line
    // naming the routine and the object id.
    routines.PlaceAt10Of025(o(24));
    EXPECT_EQ(world.State(24).place, before25.place);
    EXPECT_NE(world.LogText().find("RTChara025::PlaceAt10 asked of object 24"), std::string::npos);
    // IsStep4Of030 answers false for an object of another class.
    EXPECT_FALSE(routines.IsStep4Of030(o(24)));
}
