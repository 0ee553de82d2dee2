// The classmates' talk events where the order of the rules matters: rows that make a rule and its
// neighbours apply at once, so that only the rule order decides. Talking is also asked on mouse hover and
// must leave every object and the story state alone.

#include "game/world/StateBlock.h"
#include "game/world/characters/RTChara002.h"
#include "tests/game/world/classmates/ClassmateSupport.h"

#include <gtest/gtest.h>

#include <functional>

using behaviourtest::BehaviourWorld;
using namespace classmatetest;

namespace {

using SetUp = std::function<void(BehaviourWorld&, TestRules&)>;

// Each row has a name for failure messages, the step set just before asking, a set-up run after
// the day start, and the expected talk event.
struct TalkRow {
    const char* name;
    int step;
    SetUp setUp;
    int expect;
};

void Companions(BehaviourWorld& world, std::initializer_list<int> ids) {
    for (int id : ids) {
        world.SetCompanion(id);
    }
}

// Each row gets a fresh world with only object id and the test rules, which answer not late and
// chain -1 unless the row changes them. The set-up runs after StartDay and the step is written
// last, so the values the day start writes don't replace them.
void CheckRows(int id, const std::vector<TalkRow>& rows) {
    for (const TalkRow& row : rows) {
        BehaviourWorld world({id});
        TestRules& rules = InstallRules(world);
        world.StartDay(1);
        row.setUp(world, rules);
        world.State(id).step = row.step;
        EXPECT_EQ(world.Talk(id), row.expect) << "type " << id << ": " << row.name;
    }
}

} // namespace

// Rows follow the rules in order. For example, "1: evening before 2" also meets rule 2 (parameter
// 27 at 3, ADV 612), but parameter 55 at 1 makes rule 1 answer 884 first.
TEST(ClassmateTalkTest, Type2RulesInOrder) {
    // clang-format off
    const std::vector<TalkRow> rows = {
        {"1: evening before 2", 0, [](BehaviourWorld& w, TestRules&) { w.SetParam(55, 1); w.SetParam(27, 3); Played(w, {612}); }, 884},
        {"2: before late progress", 0, [](BehaviourWorld& w, TestRules& r) { w.SetParam(27, 3); Played(w, {612}); r.late = true; }, 613},
        {"2 needs ADV 612", 0, [](BehaviourWorld& w, TestRules&) { w.SetParam(27, 3); }, 14},
        {"3: late progress before 4", 0, [](BehaviourWorld& w, TestRules& r) { r.late = true; Played(w, {770}); }, 827},
        {"4: before 7", 0, [](BehaviourWorld& w, TestRules&) { Played(w, {770}); }, 771},
        {"5", 0, [](BehaviourWorld& w, TestRules&) { Played(w, {770, 773}); }, 774},
        {"6", 0, [](BehaviourWorld& w, TestRules&) { Played(w, {770, 773, 776}); }, 777},
        {"6 done: on to 7", 0, [](BehaviourWorld& w, TestRules&) { Played(w, {770, 773, 776, 779}); }, 14},
        {"7: ADV 20 before 8", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {14, 20}); Companions(w, {6}); }, 21},
        {"7: ADV 14", 2, [](BehaviourWorld& w, TestRules&) { Played(w, {14}); }, 15},
        {"8: the one companion ADV left", 0, [](BehaviourWorld& w, TestRules&) { Played(w, {501}); Companions(w, {6, 3, 4}); }, 1255},
        {"8: every listed id joined", 0, [](BehaviourWorld& w, TestRules&) { Played(w, {501}); Companions(w, {6, 3, 4, 7}); }, 1001},
        {"9", 0, [](BehaviourWorld& w, TestRules&) { Played(w, {501}); }, 1277},
    };
    // clang-format on
    CheckRows(2, rows);
}

TEST(ClassmateTalkTest, Type2PicksACompanionEventFromTheListThatApplies) {
    struct Row {
        const char* name;
        std::function<void(BehaviourWorld&)> setUp;
        std::vector<std::uint32_t> script;
        int expect;
        std::size_t draws;
    };
    // clang-format off
    const Row rows[] = {
        {"parameter 10: one left, no draw", [](BehaviourWorld& w) {
             // With parameter 10 at 3 and all these companions joined, only one event remains and
             // no random number is drawn.
             w.SetParam(10, 3);
             Companions(w, {1, 5, 8, 9, 12, 23, 26, 27, 29, 30, 31, 32, 34, 36}); }, {}, 1276, 0},
        {"parameter 9: one left, no draw", [](BehaviourWorld& w) {
             w.SetParam(9, 3); Companions(w, {10, 24, 37, 11}); }, {}, 1271, 0},
        {"parameter 8 not 3: entry 7 % 3", [](BehaviourWorld&) {}, {7}, 1252, 1},
        {"parameter 8 not 3: entry 5 % 3", [](BehaviourWorld&) {}, {5}, 1255, 1},
        {"parameter 8 not 3: entry 0", [](BehaviourWorld&) {}, {3}, 1251, 1},
        {"otherwise: the one left", [](BehaviourWorld& w) { w.SetParam(8, 3); Companions(w, {25}); }, {}, 1266, 0},
        {"otherwise: none left", [](BehaviourWorld& w) { w.SetParam(8, 3); Companions(w, {25, 28}); }, {}, -1, 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        BehaviourWorld world({2});
        row.setUp(world);
        // Script fixes the next draws. With parameter 8 not at 3, draws 3, 7 and 5 pick entries 0,
        // 1 and 2, answered 1251, 1252 and 1255.
        world.Random().Script(row.script);
        // Drawn counts draws made so far. The difference checks that the rows meant to make no
        // draw make none and the others make exactly one.
        const std::size_t before = world.Random().Drawn();
        EXPECT_EQ(world.As<RTChara002>(2).PickCompanionEvent(), row.expect) << row.name;
        EXPECT_EQ(world.Random().Drawn() - before, row.draws) << row.name;
    }
}

TEST(ClassmateTalkTest, Type20AtStep1) {
    // Builds a set-up with ADV 501 played and parameter 28 at the given id. Another classmate (21)
    // gives 1012, while type 20 itself or nobody (0) gives 940.
    const auto after501 = [](int accompanying) {
        return [accompanying](BehaviourWorld& w, TestRules&) {
            Played(w, {501});
            w.SetParam(28, accompanying);
        };
    };
    // clang-format off
    const std::vector<TalkRow> rows = {
        {"evening first", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(55, 1); w.SetParam(57, 6); }, 883},
        {"parameter 57 at 6 before ADV 501", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(57, 6); Played(w, {501}); }, 1012},
        {"after 501 with another classmate accompanying", 1, after501(21), 1012},
        {"after 501 accompanying itself", 1, after501(20), 940},
        {"after 501 with nobody accompanying", 1, after501(0), 940},
        {"946 before 943", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {501, 940, 946, 943}); }, 948},
        {"943 before parameter 56", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {501, 940, 943}); }, 945},
        {"parameter 56 at 0", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {501, 940}); }, 941},
        {"parameter 56 at 2 up to 4500", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {501, 940}); w.SetParam(56, 2); }, 942},
        {"ADV 32 before 28", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {32, 28, 22}); }, -1},
        {"ADV 28 before 27", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {28, 27}); }, 31},
        {"ADV 23", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {23}); }, 25},
        {"nothing", 1, [](BehaviourWorld&, TestRules&) {}, 1012},
        {"step 5: 957 without partner, group 2 short", 5, [](BehaviourWorld& w, TestRules&) { Played(w, {957}); }, 959},
        {"step 5: 957 with a partner", 5, [](BehaviourWorld& w, TestRules&) { Played(w, {957}); w.SetPartner(2); }, 1013},
        {"step 5: parameter 57 at 3 before 952", 5, [](BehaviourWorld& w, TestRules&) { w.SetParam(57, 3); Played(w, {952}); }, 956},
        {"step 5: 952", 5, [](BehaviourWorld& w, TestRules&) { Played(w, {952}); }, 954},
    };
    // clang-format on
    CheckRows(20, rows);
}

// Rule 3's stage rows answer even when their answer is -1 (after ADV 32 or 27). Rule 4 is reached
// only when no row applies: ADV 501 and 23 give 1014, ADV 23 alone gives 24.
TEST(ClassmateTalkTest, Type21Rule3AnswersItsRowsAndFallsToRule4OnlyWithoutOne) {
    // clang-format off
    const std::vector<TalkRow> rows = {
        {"rule 1 before 2", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(9, 2); Played(w, {952}); }, 140},
        {"rule 2: 953 not played", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {952, 501}); }, 953},
        {"rule 2: 991", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {952, 953, 501}); }, 991},
        {"rule 2 not met: on to rule 3", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {952, 953, 32, 501}); w.SetParam(57, 1); }, -1},
        {"stage 0: -1 after ADV 32 is the answer", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {32, 501}); }, -1},
        {"stage 0: -1 after ADV 27 is the answer", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {27, 501}); }, -1},
        {"stage 0: 30 after ADV 28", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {28, 501}); }, 30},
        {"stage 0: no row, rule 4 gives 1014", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {501, 23}); }, 1014},
        {"stage 0: ADV 23 alone falls to rule 4", 1, [](BehaviourWorld& w, TestRules&) { Played(w, {23}); }, 24},
        {"stage 50 companion 35 after 140", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 50); Companions(w, {35}); Played(w, {140}); }, 843},
        {"stage 0 companion 35 after 140 with 10, 37, 24", 1, [](BehaviourWorld& w, TestRules&) { Companions(w, {35, 10, 37, 24}); Played(w, {140}); }, 925},
        {"stage 0 companion 35 before 501", 1, [](BehaviourWorld& w, TestRules&) { Companions(w, {35}); }, 501},
        {"stage 0 companion 35 after 501: rule 4", 1, [](BehaviourWorld& w, TestRules&) { Companions(w, {35}); Played(w, {501}); }, 1014},
        {"stage 100 with partner 4", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 100); w.SetPartner(4); Played(w, {847}); }, 848},
        {"stage 100 without partner: rule 4", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 100); Played(w, {847, 32}); }, -1},
        {"stage 400 with a partner: rule 4", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 400); w.SetPartner(1); Played(w, {501}); }, 1014},
        {"stage 400: 855", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 400); w.SetParam(50, 1); Played(w, {171}); }, 855},
        {"stage 400: 854", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 400); }, 854},
        {"stage 500: 863", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 500); w.SetParam(51, 2); Played(w, {859}); }, 863},
        {"stage 500: 857", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 500); }, 857},
        {"stage 900 all three", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 900); Companions(w, {8, 11, 1}); }, 878},
        {"stage 1100 missing one", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 1100); Companions(w, {8, 11}); }, 880},
        {"stage 300: rule 4", 1, [](BehaviourWorld& w, TestRules&) { w.SetParam(48, 300); }, 1014},
        {"step 0 after ADV 4 and 6", 0, [](BehaviourWorld& w, TestRules&) { Played(w, {4, 6}); }, 8},
    };
    // clang-format on
    CheckRows(21, rows);
}

TEST(ClassmateTalkTest, Type21StageTalkAt500AfterFivePm) {
    BehaviourWorld world({21});
    world.SetParam(48, 500);
    world.State(21).step = 1;
    // At stage 500 with step 1, the talk after 54000 frames (17:00) is 856, where the table above
    // gives 857 at day start.
    world.RunUntil(54000);
    EXPECT_EQ(world.Talk(21), 856);
}

TEST(ClassmateTalkTest, AskingTheTalkEventChangesNothing) {
    BehaviourWorld world({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22});
    InstallRules(world).chain = 1100;
    world.SetAdvPlayed(501);
    world.SetParam(48, 500);
    world.RunFrames(10);
    // Every classmate is asked twice at each step from 0 to 25. Its snapshot and queue length must
    // stay as they were, with the chain answer, ADV 501 and stage 500 set so that rules which read
    // them are reached.
    for (int step = 0; step <= 25; ++step) {
        for (int id : kClassmates) {
            world.State(id).step = step;
            const Snapshot before = Snap(world.State(id));
            const std::size_t queued = world.Object(id)->GetActionCount();
            (void)world.Talk(id);
            (void)world.Talk(id);
            EXPECT_EQ(Snap(world.State(id)), before) << "type " << id << " step " << step;
            EXPECT_EQ(world.Object(id)->GetActionCount(), queued) << "type " << id << " step " << step;
            // Parameter 48 is checked after every pair of asks as the story value a talk rule
            // reads.
            EXPECT_EQ(world.Block().GetParam(48), 500);
        }
    }
}

TEST(ClassmateTalkTest, ChainAndLateProgressAnswers) {
    struct Row {
        int id;
        int step;
        bool late;
        int partner;
        int expect;
    };
    // clang-format off
    const Row rows[] = {
        {1, 2, true, 0, 786}, {1, 2, false, 0, 1000}, {3, 3, false, 1, 1234}, {3, 3, false, 2, 1002},
        {4, 2, false, 1, 1234}, {6, 5, false, 1, 1234}, {7, 8, false, 1, 1234}, {7, 8, false, 0, 1006},
        {8, 4, true, 0, 826}, {9, 5, true, 0, 788}, {12, 3, true, 0, 791}, {5, 5, true, 1, 787},
    };
    // clang-format on
    for (const Row& row : rows) {
        BehaviourWorld world({row.id});
        TestRules& rules = InstallRules(world);
        rules.late = row.late;
        // A chain answer of 1234 makes any row expecting 1234 show that SelectChainTalkEvent was
        // used. For example, type 3 at step 3 gives 1234 with partner 1 and 1002 with partner 2.
        rules.chain = 1234;
        world.SetPartner(row.partner);
        world.State(row.id).step = row.step;
        EXPECT_EQ(world.Talk(row.id), row.expect) << "type " << row.id << " step " << row.step;
    }
}
