// The talk events of the minor characters, each table in rule order with rows that tell neighbouring
// rules apart.

#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

#include <vector>

using behaviourtest::BehaviourWorld;

namespace {

using Setup = void (*)(BehaviourWorld&);

// One talk case: the step written into the state, the ADVs marked played, a setup applied to the
// world, and the expected Talk result, which is -1 when no event is due.
struct TalkRow {
    const char* name;
    int step;
    std::vector<int> played;
    // Setup is a plain function pointer, so the rows can use only capture-free lambdas.
    Setup setup;
    int expected;
};

// Marks 31 ids as companions, 1 to 12 and 20 to 38; every row labelled "group complete" relies on
// this whole set.
void CompleteGroup3(BehaviourWorld& world) {
    for (int id : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 20, 21, 22, 23,
                   24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}) {
        world.SetCompanion(id);
    }
}

// Setup for rows that need nothing beyond the played ADVs.
void Nothing(BehaviourWorld&) {}

// One world per row: the ids, the row's story state, then the step, then the question.
void CheckTalk(int id, std::initializer_list<int> ids, const std::vector<TalkRow>& rows) {
    // For each row the played ADVs are set first, then the setup runs, then the step is written,
    // so the step set last is the one Talk reads.
    for (const TalkRow& row : rows) {
        BehaviourWorld world(ids);
        for (int adv : row.played) {
            world.SetAdvPlayed(adv);
        }
        row.setup(world);
        world.State(id).step = row.step;
        EXPECT_EQ(world.Talk(id), row.expected) << id << ": " << row.name;
        // A second question must give the same answer and draw no random numbers, so Talk only
        // reads the state.
        const std::size_t drawn = world.Random().Drawn();
        EXPECT_EQ(world.Talk(id), row.expected) << id << ": " << row.name << " (asked again)";
        EXPECT_EQ(world.Random().Drawn(), drawn);
    }
}

} // namespace

// The first matching rule wins: 614 without 615 gives 615 even with the group complete. With the
// group complete and nothing played, 1078 comes first, then 1081, then -1 once 1079 is played. At
// step 1 the answer is -1.
TEST(MinorTalkTest, Type131RoundsAndTheLateRules) {
    CheckTalk(131, {131},
              {
                  {"rule 1, 615 not played", 0, {614}, Nothing, 615},
                  {"rule 1, 615 played", 0, {614, 615}, Nothing, 53},
                  {"616 played: rule 2", 0, {614, 616, 618}, Nothing, 620},
                  {"rule 2, 620 played", 0, {618, 620}, Nothing, 53},
                  {"619 played: rule 3", 0, {618, 619}, Nothing, 621},
                  {"rule 3, 621 played", 0, {619, 621}, Nothing, 53},
                  {"622 played: rule 4, group incomplete", 0, {619, 622}, Nothing, 53},
                  {"rule 4, group complete", 0, {}, CompleteGroup3, 1078},
                  {"rule 4, 1078 played", 0, {1078}, CompleteGroup3, 1081},
                  {"rule 4, 1078 and 1079 played", 0, {1078, 1079}, CompleteGroup3, -1},
                  {"809 without 815: rule 5", 0, {809}, CompleteGroup3, -1},
                  {"809 and 815: rule 4", 0, {809, 815, 1078}, CompleteGroup3, 1081},
                  {"rule 1 before rule 4", 0, {614}, CompleteGroup3, 615},
                  {"step 1", 1, {614}, Nothing, -1},
              });
}

TEST(MinorTalkTest, Type320ByStep) {
    auto p4 = [](BehaviourWorld& w) { w.SetParam(4, 1); };
    // At step 0, parameter 4 at 1 gives 518, and companion 5, item 9 or parameter 4 at 0 give 172.
    // At step 1, 176 comes first, then 504, while parameter 4 at 0, companion 5 or item 9 give
    // 175.
    CheckTalk(320, {320},
              {
                  {"step 0, parameter 4 = 1", 0, {}, p4, 518},
                  {"step 0, companion 5",
                   0,
                   {},
                   [](BehaviourWorld& w) {
                       w.SetParam(4, 1);
                       w.SetCompanion(5);
                   },
                   172},
                  {"step 0, item 9",
                   0,
                   {},
                   [](BehaviourWorld& w) {
                       w.SetParam(4, 1);
                       w.Block().AddItem(9);
                   },
                   172},
                  {"step 0, parameter 4 = 0", 0, {}, Nothing, 172},
                  {"step 1, parameter 4 = 0", 1, {}, Nothing, 175},
                  {"step 1, companion 5",
                   1,
                   {},
                   [](BehaviourWorld& w) {
                       w.SetParam(4, 1);
                       w.SetCompanion(5);
                   },
                   175},
                  {"step 1, 176 not played", 1, {}, p4, 176},
                  {"step 1, 176 played, item 9",
                   1,
                   {176},
                   [](BehaviourWorld& w) {
                       w.SetParam(4, 1);
                       w.Block().AddItem(9);
                   },
                   175},
                  {"step 1, 176 played", 1, {176}, p4, 504},
                  {"step 2, parameter 77 set", 2, {}, [](BehaviourWorld& w) { w.SetParam(77, 1); }, 1088},
                  {"step 2", 2, {}, Nothing, 1077},
                  {"step 3", 3, {}, Nothing, -1},
              });
}

TEST(MinorTalkTest, Type503Step1ByTimeAndStep2ByTheGate) {
    // Step 1: ADV 946 or 943 played, at the clock frame 18000 (not above) or 18001.
    struct Step1Row {
        std::vector<int> played;
        int frame;
        int expected;
    };
    // At 18000 the answer is -1 and at 18001 an event is due. With both 943 and 946 played the
    // answer is 947, the same as with 946 alone.
    const Step1Row step1[] = {
        {{946}, 18000, -1}, {{946}, 18001, 947}, {{943, 946}, 18001, 947},
        {{943}, 18000, -1}, {{943}, 18001, 946}, {{}, 18001, -1},
    };
    for (const Step1Row& row : step1) {
        BehaviourWorld world({503});
        for (int adv : row.played) {
            world.SetAdvPlayed(adv);
        }
        // The clock is run to the row's frame before the step is set, and Talk is asked with no
        // further frame run.
        world.RunUntil(row.frame);
        world.State(503).step = 1;
        EXPECT_EQ(world.Talk(503), row.expected) << "frame " << row.frame << ", " << row.played.size() << " played";
    }
    auto item37 = [](BehaviourWorld& w) { w.Block().AddItem(37); };
    auto p58 = [](BehaviourWorld& w) { w.SetParam(58, 1); };
    // 987 without 988 gives -1 before 982 is considered, and 982 gives 986. 960 without 961 gives
    // 961. 961 gives 962 unless item 37 or parameter 58 is present; those give 958, as does
    // nothing played.
    CheckTalk(503, {503},
              {
                  {"987 without 988 closes the step", 2, {987, 982, 960}, Nothing, -1},
                  {"987 and 988", 2, {987, 988, 982}, Nothing, 986},
                  {"982", 2, {982, 960}, Nothing, 986},
                  {"960 not 961", 2, {960}, Nothing, 961},
                  {"961, parameter 58 = 0, no item 37", 2, {960, 961}, Nothing, 962},
                  {"961 with item 37", 2, {961}, item37, 958},
                  {"961 with parameter 58", 2, {961}, p58, 958},
                  {"nothing played", 2, {}, Nothing, 958},
                  {"step 0", 0, {982}, Nothing, -1},
                  {"step 3", 3, {982}, Nothing, -1},
              });
}

TEST(MinorTalkTest, Types279And280ByStep) {
    // Object 5 is put in place 12 on (4, 26); offBench puts it one tile lower, on (4, 27).
    auto onBench = [](BehaviourWorld& w) {
        w.State(5).place = 12;
        w.State(5).SetTile(4, 26);
    };
    auto offBench = [](BehaviourWorld& w) {
        w.State(5).place = 12;
        w.State(5).SetTile(4, 27);
    };
    auto item9 = [](BehaviourWorld& w) { w.Block().AddItem(9); };
    // Item 9 gives 177 even at step 2, where the bench row gives -1. At step 1 only the exact tile
    // and place give 174; a tile off or another place falls back to 515.
    CheckTalk(279, {279, 5},
              {
                  {"item 9 at any step", 2, {}, item9, 177},
                  {"step 0", 0, {}, onBench, 515},
                  {"step 1, type 5 on (4, 26) of place 12", 1, {}, onBench, 174},
                  {"step 1, type 5 a tile off", 1, {}, offBench, 515},
                  {"step 1, type 5 in another place",
                   1,
                   {},
                   [](BehaviourWorld& w) {
                       w.State(5).place = 11;
                       w.State(5).SetTile(4, 26);
                   },
                   515},
                  {"step 2", 2, {}, onBench, -1},
              });
    // 280 gives 877 after 873 at step 0 or after 872 at step 1, unless 917 is played; step 3 gives
    // 917.
    CheckTalk(280, {280},
              {
                  {"step 0, 873", 0, {873}, Nothing, 877},
                  {"step 1, 872", 1, {872}, Nothing, 877},
                  {"step 1, 872 and 917", 1, {872, 917}, Nothing, -1},
                  {"step 0, nothing", 0, {}, Nothing, -1},
                  {"step 2", 2, {873}, Nothing, -1},
                  {"step 3", 3, {}, Nothing, 917},
              });
}

TEST(MinorTalkTest, TheOtherTypes) {
    // For 182, 733 played gives -1 at step 0, ahead of the companion rule. Companion 6 with 66
    // gives 184; otherwise 66 and then 67 come in turn.
    CheckTalk(182, {182},
              {
                  {"733 played", 0, {733}, [](BehaviourWorld& w) { w.SetCompanion(6); }, -1},
                  {"companion 6", 0, {66}, [](BehaviourWorld& w) { w.SetCompanion(6); }, 184},
                  {"companion 6, 184 played", 0, {184}, [](BehaviourWorld& w) { w.SetCompanion(6); }, -1},
                  {"66 not played", 0, {}, Nothing, 66},
                  {"66 played", 0, {66}, Nothing, 67},
                  {"66 and 67 played", 0, {66, 67}, Nothing, -1},
                  {"step 1", 1, {733}, Nothing, 732},
                  {"step 2", 2, {}, Nothing, 804},
                  {"step 3", 3, {}, Nothing, 811},
                  {"step 3, 811 played", 3, {811}, Nothing, 828},
                  {"step 4", 4, {}, Nothing, -1},
              });
    // For 247, the answer is 100 unless 870 is played. Parameter 53 then gives -1; otherwise 873
    // comes, then 874.
    CheckTalk(247, {247},
              {
                  {"870 not played", 0, {873}, Nothing, 100},
                  {"parameter 53", 0, {870}, [](BehaviourWorld& w) { w.SetParam(53, 1); }, -1},
                  {"873 not played", 0, {870}, Nothing, 873},
                  {"873 played", 0, {870, 873}, Nothing, 874},
                  {"step 1", 1, {}, Nothing, -1},
                  {"step 2", 2, {}, Nothing, 870},
                  {"step 4", 4, {}, Nothing, 917},
              });
    // The same function as above, under a shorter name for the rows of 301.
    auto group = CompleteGroup3;
    // For 301, 809 without 815 gives -1. With the group complete the answers run 1082, 1085, then
    // -1. With 167 played, companion 4 gives 170, and parameter 60 at 5 or 4 gives 169 or 168,
    // ahead of 164's 165.
    CheckTalk(301, {301},
              {
                  {"809 without 815", 0, {809}, group, -1},
                  {"group complete", 0, {809, 815}, group, 1082},
                  {"group complete, 1082", 0, {1082}, group, 1085},
                  {"group complete, 1082 and 1083", 0, {1082, 1083}, group, -1},
                  {"companion 4", 0, {167}, [](BehaviourWorld& w) { w.SetCompanion(4); }, 170},
                  {"167, parameter 60 = 5", 0, {167, 164}, [](BehaviourWorld& w) { w.SetParam(60, 5); }, 169},
                  {"167, parameter 60 = 4", 0, {167}, [](BehaviourWorld& w) { w.SetParam(60, 4); }, 168},
                  {"164", 0, {164, 160}, Nothing, 165},
                  {"160", 0, {160}, Nothing, 163},
                  {"nothing", 0, {}, Nothing, 57},
              });
    // For 326, parameter 45 at 2 or companion 8 gives 341 at step 1; otherwise the answer at step
    // 0 is 335.
    CheckTalk(326, {326},
              {
                  {"parameter 45 = 2", 1, {}, [](BehaviourWorld& w) { w.SetParam(45, 2); }, 341},
                  {"companion 8", 1, {}, [](BehaviourWorld& w) { w.SetCompanion(8); }, 341},
                  {"otherwise", 0, {}, Nothing, 335},
              });
    // Steps with no event give -1: step 5 for 337, step 2 for 338 and step 3 for 339.
    CheckTalk(337, {337},
              {{"step 1", 1, {}, Nothing, 626},
               {"step 2", 2, {}, Nothing, 627},
               {"step 3", 3, {}, Nothing, 626},
               {"step 4", 4, {}, Nothing, 632},
               {"step 5", 5, {}, Nothing, -1},
               {"step 6", 6, {}, Nothing, 630}});
    CheckTalk(338, {338}, {{"step 1", 1, {}, Nothing, 630}, {"step 2", 2, {}, Nothing, -1}});
    CheckTalk(339, {339},
              {{"step 1", 1, {}, Nothing, 862},
               {"step 2", 2, {}, Nothing, 862},
               {"step 3", 3, {}, Nothing, -1},
               {"step 4", 4, {}, Nothing, 864},
               {"step 5", 5, {}, Nothing, 630}});
    // At step 3, parameter 30 at 2 turns 654 into 655.
    CheckTalk(340, {340},
              {{"step 1", 1, {}, Nothing, 639},
               {"step 3", 3, {}, Nothing, 654},
               {"step 3, parameter 30", 3, {}, [](BehaviourWorld& w) { w.SetParam(30, 2); }, 655},
               {"step 2", 2, {}, Nothing, -1}});
    CheckTalk(341, {341}, {{"step 0", 0, {}, Nothing, 779}});
    CheckTalk(343, {343}, {{"step 5", 5, {}, Nothing, 916}, {"step 2", 2, {}, Nothing, -1}});
    CheckTalk(344, {344}, {{"step 5", 5, {}, Nothing, -1}});
    CheckTalk(345, {345}, {{"step 2", 2, {}, Nothing, 1076}, {"step 0", 0, {}, Nothing, -1}});
    CheckTalk(346, {346}, {{"step 0", 0, {}, Nothing, 951}});
    CheckTalk(347, {347}, {{"step 1", 1, {}, Nothing, -1}});
}
