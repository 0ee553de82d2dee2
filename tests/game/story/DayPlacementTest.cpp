// The morning's placement: the order of its steps on two mornings, and the rules that act over several
// mornings (item 9, the weekday props, the values that move on, the icons of 282 and 283, object 25).

#include "tests/support/LogCapture.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using storytest::StoryWorld;

namespace {

// Fixture holding one StoryWorld. Its helpers write flags, params and companions straight into the
// state block. Morning runs a single day start and hands back only the trace lines that start
// produced.
class DayPlacementTest : public ::testing::Test {
protected:
    StateBlock& State() { return world.game.GetStateBlock(); }
    // Each listed ADV gets a flag value of 1, meaning played once. Flags not in the list are left
    // as they were, so calls add to the set rather than replace it.
    void Play(std::initializer_list<int> advs) {
        for (int adv : advs) {
            State().SetFlagValue(adv, 1);
        }
    }
    void Set(int k, int v) { State().SetParam(k, v); }
    int Value(int k) { return State().GetParam(k); }
    // Sets the companion flag for a fixed list of 29 types. The calendar test below counts exactly
    // this set as every group complete, so dropping a type from the list changes whether object
    // 351 reaches the gate.
    void JoinEveryGroup() {
        for (int type : {3,  4,  6,  7,  25, 28, 35, 1,  2,  5,  8,  9,  12, 22, 24,
                         26, 30, 36, 38, 10, 11, 23, 27, 29, 31, 32, 33, 34, 37}) {
            State().SetCompanion(type, true);
        }
    }
    // A morning of day index `dayIndex`, its trace only.
    std::vector<std::string> Morning(int dayIndex) {
        // The trace is cleared first so that lines from setup or an earlier morning never reach
        // the returned vector. Each expectation therefore covers exactly one StartDay.
        world.trace.clear();
        world.game.StartDay(dayIndex);
        return world.trace;
    }
    // Reads the place straight from the object's state. Tests that drop objects must not call this
    // for a dropped id.
    int PlaceOf(int id) { return world.Object(id).GetState().place; }
    int IconOf(int id) { return world.Object(id).GetState().icon; }

    StoryWorld world;
};

// Builds the trace text the morning writes for a move that skips the entry tile. For example,
// {{521, 2}} yields "move 521 -> 2 no entry".
std::vector<std::string> Moves(std::initializer_list<std::pair<int, int>> moves) {
    std::vector<std::string> lines;
    for (const auto& [id, place] : moves) {
        lines.push_back("move " + std::to_string(id) + " -> " + std::to_string(place) + " no entry");
    }
    return lines;
}

// Concatenates the groups in the order given, so the expected trace keeps the order in which the
// morning's steps are listed.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& part : parts) {
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

// The expected traces are laid out one step of the morning per line or group.
// clang-format off
TEST_F(DayPlacementTest, AMorningWithEveryGroupJoinedInOrder) {
    // Groups, the bonus and the played flags are all set before the params. None of them reads the
    // others while being set, so only their presence at StartDay matters.
    JoinEveryGroup();
    world.game.GetSystemData()->UnlockBonusAdv();
    Play({160, 635, 663, 800, 847, 982});
    // Some of these params are shown moving in the trace. Value 27 goes from 4 to 5 and value 57
    // from 4 to 5. Value 81 goes from 7 by "+= 1" to the 8 checked below.
    for (const auto& [k, v] : {std::pair{3, 1}, {33, 1}, {34, 1}, {35, 1}, {28, 20}, {5, 1}, {27, 4}, {31, 1}, {39, 2},
                               {38, 1}, {44, 1}, {46, 3}, {51, 1}, {56, 1}, {57, 4}, {13, 2}, {81, 7}, {101, 2}}) {
        Set(k, v);
    }
    const std::vector<std::string> expected = Join({
        {"value 3 := 0", "pose 504 motion 1 direction 3", "clickable 504 := 1", "marked 504 := 1"},
        Moves({{521, 2}, {522, 0}, {523, 15}}),
        {"value 34 := 2", "440: RTChara323::SetDayMotion arg 41", "pose 440 motion 41 direction 2"},
        Moves({{507, 5}, {508, 12}, {516, 12}, {517, 11}, {518, 7}, {531, 2}, {511, 12}, {519, 4}, {536, 13},
               {537, 9}, {538, 10}, {351, 11}, {185, 2}, {186, 2}, {187, 2}}),
        {"value 97 := 1", "value 5 := 2", "icon 282 := 1", "icon 283 := 1", "value 27 := 5", "value 31 := 2",
         "value 81 += 1", "value 13 := 0", "icon 291 := 1", "icon 293 := 1", "partner := 1",
         "notify 3 code 714 arg 0", "notify 4 code 714 arg 0", "notify 6 code 714 arg 0", "notify 7 code 714 arg 0",
         "notify 35 code 714 arg 0", "value 38 := 2", "value 39 := 3", "25: RTChara025::PlaceAt11 arg 0",
         "icon 35 := 0", "value 101 += 1", "value 46 := 0", "icon 342 := 4", "value 51 := 2", "value 56 := 2",
         "value 57 := 5", "icon 282 := 2", "icon 283 := 2"},
    });
    // The whole vector is compared, so any extra, missing or reordered step fails the test, not
    // only a wrong value.
    EXPECT_EQ(Morning(1), expected);
    EXPECT_EQ(State().GetPartner(), 1);
    // In this morning value 44 stays at 1. In the alone morning below it becomes 2, and partner
    // becomes 2 instead of 1.
    EXPECT_EQ(Value(44), 1) << "the partner chosen this morning keeps value 44 armed";
    EXPECT_EQ(IconOf(282), 2);
    EXPECT_EQ(PlaceOf(351), 11);
    EXPECT_EQ(world.Object(440).GetState().motion, 41);
    EXPECT_EQ(Value(81), 8);
    // The journal records what the objects received, apart from the trace. The "notify 35 code
    // 714" step must also arrive as object 35's OnMessage.
    EXPECT_NE(world.journal.IndexOf("OnMessage 35 714 0"), -1);
    EXPECT_NE(world.journal.IndexOf("RTChara323::SetDayMotion 440 41"), -1);
}

TEST_F(DayPlacementTest, AMorningAloneInOrder) {
    // No companion is joined here, so item 9 is taken at the start of the morning (see the item 9
    // test). The partner step later picks 2.
    Play({213, 637, 155});
    State().AddItem(9);
    for (const auto& [k, v] : {std::pair{4, 3}, {28, 22}, {39, 1}, {44, 1}, {43, 2}}) {
        Set(k, v);
    }
    // x is read before the morning so the check below can show that a move without an entry tile
    // changes the place but not the coordinate.
    const int x506 = world.Object(506).GetState().x;
    const std::vector<std::string> expected = Join({
        {"value 4 := 0", "-item 9"},
        Moves({{506, 11}, {513, 15}, {521, 0}, {522, 2}}),
        {"440: RTChara323::SetDayMotion arg 39", "pose 440 motion 39 direction 2"},
        Moves({{507, 5}, {508, 12}, {516, 12}, {517, 11}, {518, 7}, {531, 2}, {511, 12}, {519, 4}, {537, 9},
               {538, 10}, {520, 2}, {185, 0}, {186, 0}, {187, 0}}),
        {"value 97 := 0", "value 13 := 0", "icon 291 := 1", "icon 293 := 1", "value 39 := 2",
         "25: RTChara025::PlaceAt10 arg 0", "value 43 += 1", "value 44 := 2", "22: RTChara022::PlaceAt17 arg 0",
         "182: RTChara182::PlaceAt17 arg 0"},
        Moves({{349, 17}, {350, 17}, {515, 0}}),
        {"partner := 2", "value 46 := 0", "icon 342 := 4"},
    });
    // Day index 0, where objects 185-187 go to place 0 and value 97 becomes 0, unlike index 1
    // above.
    EXPECT_EQ(Morning(0), expected);
    EXPECT_FALSE(State().HasItem(9));
    // Value 43 was set to 2, and the trace's "value 43 += 1" brings it to 3.
    EXPECT_EQ(Value(43), 3);
    EXPECT_EQ(PlaceOf(349), 17);
    EXPECT_EQ(PlaceOf(506), 11);
    EXPECT_EQ(world.Object(506).GetState().x, x506) << "moved without its entry tile";
}

// clang-format on

// The calendar (351, whose talk is ADV 1496) starts off the maps and comes to the gate only on a morning when the
// bonus is unlocked and every role group is complete.
TEST_F(DayPlacementTest, TheCalendarComesToTheGateOnlyWithTheBonusAndEveryGroup) {
    // Read on the fresh world, before any morning has run.
    EXPECT_EQ(PlaceOf(351), 0) << "a new game's first morning";
    struct Case {
        const char* name;
        bool bonus;
        bool everyGroup;
        int place;
    };
    const Case cases[] = {
        {"neither", false, false, 0},
        {"every group only", false, true, 0},
        {"bonus only", true, false, 0},
        {"both", true, true, 11},
    };
    // Each case runs on the next day index, 1 to 4, in the same world, so state left by one case
    // is seen by the next.
    int day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.everyGroup) {
            JoinEveryGroup();
        }
        // The bonus unlock is never undone in this loop. The two bonus cases come last so that no
        // later case expects it locked.
        if (c.bonus) {
            world.game.GetSystemData()->UnlockBonusAdv();
        }
        Morning(day++);
        EXPECT_EQ(PlaceOf(351), c.place);
        // Companions 0-39 are all cleared after a case that joined them, so "bonus only" runs with
        // no group at all.
        if (c.everyGroup) {
            for (int type = 0; type < 40; ++type) {
                State().SetCompanion(type, false);
            }
        }
    }
}

TEST_F(DayPlacementTest, TheHeroStartsInPlace11) {
    RTChara& hero = world.Object(0);
    // The hero is put in place 3 first, so finding place 11 afterwards proves
    // PlaceCharactersForDay moved it.
    world.game.MoveToPlace(&hero, 3, true);
    world.game.PlaceCharactersForDay();
    EXPECT_EQ(hero.GetState().place, 11);
    // Integer division by 16 compares whole cells. Any x from 96 to 111 passes, and any y from 624
    // to 639.
    EXPECT_EQ(hero.GetState().x / 16, 6);
    EXPECT_EQ(hero.GetState().y / 16, 39);
    EXPECT_EQ(hero.GetState().direction, 3);
}

TEST_F(DayPlacementTest, Item9IsTakenEveryMorningUntilType5Joins) {
    // Three mornings in a row without type 5. Each one is refilled with item 9 and value 4 = 1,
    // and each must take the item and reset the value.
    for (int day = 0; day < 3; ++day) {
        State().AddItem(9);
        Set(4, 1);
        Morning(day);
        EXPECT_FALSE(State().HasItem(9)) << "morning " << day;
        EXPECT_EQ(Value(4), 0);
    }
    // Once type 5 joins, the fourth morning leaves item 9 and value 4 untouched.
    State().SetCompanion(5, true);
    State().AddItem(9);
    Set(4, 1);
    Morning(3);
    EXPECT_TRUE(State().HasItem(9));
    EXPECT_EQ(Value(4), 1);
}

TEST_F(DayPlacementTest, Objects521And522LeaveTheMapWhenTheirConditionIsFalse) {
    struct Case {
        const char* name;
        std::initializer_list<int> played;
        int companion;
        int item;
        int place521;
        int place522;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing played", {}, 0, 0, 0, 0},
        {"635", {635}, 0, 0, 2, 0},
        {"635 and 637", {635, 637}, 0, 0, 0, 2},
        {"637 with type 28", {637}, 28, 0, 0, 0},
        {"637 holding 24", {637}, 0, 24, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The state is cleared so one case's flags, companions and items don't carry into the
        // next.
        State().Clear();
        Play(c.played);
        if (c.companion != 0) {
            State().SetCompanion(c.companion, true);
        }
        if (c.item != 0) {
            State().AddItem(c.item);
        }
        // Both objects start at place 2, so a result of 0 shows the morning took them off the map.
        // With 635 alone, 521 stays at 2. With 637 also played, 522 stays instead.
        world.Object(521).GetState().place = 2;
        world.Object(522).GetState().place = 2;
        Morning(1);
        EXPECT_EQ(PlaceOf(521), c.place521) << c.name;
        EXPECT_EQ(PlaceOf(522), c.place522) << c.name;
    }
}

TEST_F(DayPlacementTest, WeekdayPropsAndValue97EveryMorning) {
    // Day indexes 0-5 and 7-8; each morning starts from the other weekday's layout.
    const std::pair<int, int> mornings[] = {{0, 0}, {1, 2}, {2, 0}, {3, 2}, {4, 0}, {5, 2}, {7, 0}, {8, 2}};
    for (const auto& [index, place] : mornings) {
        // Value 97 is preset to the opposite of its expected result, so a morning that skipped
        // writing it would fail. Place 0 expects 97 = 0, and place 2 expects 1.
        Set(97, place == 0 ? 1 : 0);
        Morning(index);
        for (int id : {185, 186, 187}) {
            EXPECT_EQ(PlaceOf(id), place) << "day index " << index << " object " << id;
        }
        EXPECT_EQ(Value(97), place == 0 ? 0 : 1) << "day index " << index;
        // Again with the objects already in place.
        Morning(index);
        EXPECT_EQ(Value(97), place == 0 ? 0 : 1) << "day index " << index;
    }
}

TEST_F(DayPlacementTest, ValuesMoveOnOverMornings) {
    // Each armed value goes from 1 to 2 on the first morning and stays at 2 on the second.
    const std::pair<int, int> armed[] = {{34, 1}, {31, 1}, {51, 1}, {56, 1}, {27, 1}, {57, 1}};
    for (const auto& [k, v] : armed) {
        Set(k, v);
    }
    Morning(0);
    for (const auto& [k, v] : armed) {
        EXPECT_EQ(Value(k), 2) << "value " << k;
    }
    Morning(1);
    for (const auto& [k, v] : armed) {
        EXPECT_EQ(Value(k), 2) << "value " << k << " the second morning";
    }
    // From 4, values 27 and 57 step to 5 and then hold at 5 on the next morning.
    Set(27, 4);
    Set(57, 4);
    Morning(2);
    EXPECT_EQ(Value(27), 5);
    EXPECT_EQ(Value(57), 5);
    Morning(3);
    EXPECT_EQ(Value(27), 5);
    EXPECT_EQ(Value(57), 5);
}

TEST_F(DayPlacementTest, TheClimbIconsFollowValue5) {
    struct Case {
        const char* name;
        int dayIndex;
        std::initializer_list<int> played;
        int icon;
    };
    // clang-format off
    const Case cases[] = {
        {"before day 28", 26, {982}, 2},        {"day 29, no second try", 28, {982}, 0},
        {"day 29, second try", 28, {982, 983}, 2}, {"climb done", 8, {982, 985}, 1},
        {"climb not offered", 8, {}, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        State().Clear();
        // Every case starts from value 5 = 1 and value 28 = 20. Value 5 always ends at 2, and the
        // icon of 282 and 283 depends on the day and the played flags. For example, day index 28
        // with only 982 played gives 0, while with 983 also played it gives 2.
        Set(5, 1);
        Set(28, 20);
        Play(c.played);
        Morning(c.dayIndex);
        EXPECT_EQ(Value(5), 2) << c.name;
        EXPECT_EQ(IconOf(282), c.icon) << c.name;
        EXPECT_EQ(IconOf(283), c.icon) << c.name;
    }
}

TEST_F(DayPlacementTest, Object25MovesOneStepAMorning) {
    Set(39, 1);
    // Icon 35 is preset to 3 to show that the first morning leaves it alone and the second sets it
    // to 0.
    world.Object(35).GetState().icon = 3;
    Morning(0);
    EXPECT_EQ(Value(39), 2);
    // With keeps only the journal lines carrying that prefix. The first morning calls PlaceAt10 on
    // object 25 once.
    EXPECT_EQ(world.journal.With("RTChara025::"), std::vector<std::string>{"RTChara025::PlaceAt10 25"});
    EXPECT_EQ(IconOf(35), 3);
    Morning(1);
    EXPECT_EQ(Value(39), 3);
    // Value 38 was never set, so the second morning leaves it at 0.
    EXPECT_EQ(Value(38), 0) << "value 38 moves only from 1";
    EXPECT_EQ(IconOf(35), 0);
    EXPECT_EQ(world.journal.With("RTChara025::"),
              (std::vector<std::string>{"RTChara025::PlaceAt10 25", "RTChara025::PlaceAt11 25"}));
    Morning(2);
    // A third morning adds no RTChara025 call, so the count stays at 2.
    EXPECT_EQ(world.journal.With("RTChara025::").size(), 2u);
}

TEST_F(DayPlacementTest, MissingObjectsAreSkippedWithALogLine) {
    // The dropped objects no longer exist on the map. The morning must log each one and carry on
    // with the remaining steps.
    world.DropObjects({25, 185, 440, 504, 506});
    Play({160, 213});
    Set(39, 1);
    LogCapture log;
    Morning(1);
    const std::string text = log.Text();
    // Only the tail of the message is matched for 440, so any prefix before it passes.
    for (const char* line : {"daily placement: move: no map object 185", "daily placement: move: no map object 506",
                             "daily placement: pose: no map object 504", "no map object 440",
                             "daily placement: RTChara025::PlaceAt10: no map object 25"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    // Object 186 still reaches place 2 although 185 is missing, so one missing object doesn't stop
    // the moves after it.
    EXPECT_EQ(PlaceOf(186), 2);
    // Value 39 still advances even though the object-25 step found no object.
    EXPECT_EQ(Value(39), 2);
    EXPECT_EQ(Value(97), 1);
}

} // namespace
