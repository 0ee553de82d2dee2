// The scripts that open and close a day: the festival branch, each row of both lists just true and just false,
// the day modes and the one-time skip of the day end.

#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using storytest::StoryWorld;

namespace {

// Each helper writes straight into the state block of one shared StoryWorld. Play marks scripts
// played with flag value 1, Set writes a param, Join sets companion flags, and SetDay takes a
// 1-based day number.
class DayEventsTest : public ::testing::Test {
public:
    StateBlock& State() { return world.game.GetStateBlock(); }
    void Play(std::initializer_list<int> advs) {
        for (int adv : advs) {
            State().SetFlagValue(adv, 1);
        }
    }
    void Set(int k, int v) { State().SetParam(k, v); }
    void Join(std::initializer_list<int> types) {
        for (int type : types) {
            State().SetCompanion(type, true);
        }
    }
    // The state block counts days from 0, so day 1 is stored as index 0.
    void SetDay(int number) { State().SetDayIndex(number - 1); }
    // This joins every id of role group 1 (twelve) and role group 2 (ten).
    void CompleteGroups12() {
        Join({1, 2, 5, 8, 9, 12, 22, 24, 26, 30, 36, 38});
        Join({10, 11, 23, 27, 29, 31, 32, 33, 34, 37});
    }
    // Five members of role group 1 and `group2` of role group 2.
    void JoinCrowd(int group2) {
        // Five members of role group 1 always join. The loop then takes the first `group2` entries
        // of `members`, so `group2` must lie in 0..6.
        Join({1, 2, 5, 22, 24});
        const int members[] = {10, 11, 23, 27, 29, 31};
        for (int i = 0; i < group2; ++i) {
            Join({members[i]});
        }
    }
    // Both return the chosen script id. SelectDayEndEvent can also return -1, as the skip test
    // shows.
    int Start() { return world.game.SelectDayStartEvent(); }
    int End() { return world.game.SelectDayEndEvent(); }

    StoryWorld world;
};

struct RowCase {
    const char* name;
    int day;
    // Runs after the state is cleared and the day is set, so it only adds the facts the row needs.
    std::function<void(DayEventsTest&)> setUp;
    int event;
};

using T = DayEventsTest;

// Each numbered start row is tried just true and just false, and a false row falls through to
// 1202. Day 1 with 840 played and value 45 = 3 still gives 1201, so the day-1 check wins over rows
// 1 and 7. Row 10 fires on day 28 or 30 but not day 27, a played 987 or a partner blocks it, and
// day 31 goes to the festival branch, which gives 1498 with nobody joined.
TEST_F(DayEventsTest, DayStartRows) {
    // clang-format off
    const std::vector<RowCase> cases = {
        {"day 1 before everything", 1, [](T& t) { t.Play({840}), t.Set(45, 3); }, 1201},
        {"1: 840", 2, [](T& t) { t.Play({840}); }, 841},
        {"1: 840 and 841", 2, [](T& t) { t.Play({840, 841}); }, 1202},
        {"2: 865", 3, [](T& t) { t.Play({865}); }, 866},
        {"2: 865 and 866", 3, [](T& t) { t.Play({865, 866}); }, 1202},
        {"3: 912", 4, [](T& t) { t.Play({912}); }, 919},
        {"3: 912 and 919", 4, [](T& t) { t.Play({912, 919}); }, 1202},
        {"4: 913", 5, [](T& t) { t.Play({913}); }, 914},
        {"5: 981", 6, [](T& t) { t.Play({981}); }, 982},
        {"5: 981 and 982", 6, [](T& t) { t.Play({981, 982}); }, 1202},
        {"6: 632", 8, [](T& t) { t.Play({632}); }, 633},
        {"6: 632 and 633", 8, [](T& t) { t.Play({632, 633}); }, 1202},
        {"7: value 45 = 3", 9, [](T& t) { t.Set(45, 3); }, 815},
        {"7: value 45 = 4", 9, [](T& t) { t.Set(45, 4); }, 1202},
        {"8: value 36 = 2", 10, [](T& t) { t.Set(36, 2); }, 723},
        {"8: value 36 = 1", 10, [](T& t) { t.Set(36, 1); }, 1202},
        {"9: value 41 = 1", 11, [](T& t) { t.Set(41, 1); }, 770},
        {"9: value 41 = 2", 11, [](T& t) { t.Set(41, 2); }, 1202},
        {"10: day 28", 28, [](T& t) { t.Play({982}); }, 987},
        {"10: day 30", 30, [](T& t) { t.Play({982}); }, 987},
        {"10: day 27", 27, [](T& t) { t.Play({982}); }, 1202},
        {"10: played 987", 29, [](T& t) { t.Play({982, 987}); }, 1202},
        {"10: a partner", 29, [](T& t) { t.Play({982}), t.Set(401, 3); }, 1202},
        {"10: day 31", 31, [](T& t) { t.Play({982}); }, 1498},
        {"11: 808", 12, [](T& t) { t.Play({808}); }, 809},
        {"11: 808 and 809", 12, [](T& t) { t.Play({808, 809}); }, 1202},
        {"12: value 2 = 1", 13, [](T& t) { t.Set(2, 1); }, 27},
        {"12: value 2 = 1, played 27", 13, [](T& t) { t.Set(2, 1), t.Play({27}); }, 1202},
        {"13", 15, [](T&) {}, 1202},
    };
    // clang-format on
    for (const RowCase& c : cases) {
        // The world is reused, so clearing the state block before each row keeps one row's flags
        // from deciding the next.
        State().Clear();
        SetDay(c.day);
        c.setUp(*this);
        EXPECT_EQ(Start(), c.event) << c.name;
    }
}

// On day 31, value 28 names a companion. 20, 21 and 22 each need both groups complete and their
// own earlier script: 20 gives 990, 21 gives 914, 22 gives 817. The blockers are 89 for 20, 35 or
// 91 for 21, and 37 for 22, while 88 does not block 20 and 91 does not block 22. A blocked branch,
// or value 500 = 5, gives 1497 when role groups 1 and 2 have at least five each, and 1498
// otherwise.
TEST_F(DayEventsTest, FestivalDay) {
    // clang-format off
    const std::vector<RowCase> cases = {
        {"20", 31, [](T& t) { t.Set(28, 20), t.CompleteGroups12(), t.Play({982}); }, 990},
        {"20 without 982", 31, [](T& t) { t.Set(28, 20), t.CompleteGroups12(); }, 1497},
        {"20 value 89", 31, [](T& t) { t.Set(28, 20), t.CompleteGroups12(), t.Play({982}), t.Set(89, 1); }, 1497},
        {"20 value 88", 31, [](T& t) { t.Set(28, 20), t.CompleteGroups12(), t.Play({982}), t.Set(88, 1); }, 990},
        {"21", 31, [](T& t) { t.Set(28, 21), t.CompleteGroups12(), t.Play({913}); }, 914},
        {"21 value 35 = 1", 31, [](T& t) { t.Set(28, 21), t.CompleteGroups12(), t.Play({913}), t.Set(35, 1); },
         1497},
        {"21 value 91", 31, [](T& t) { t.Set(28, 21), t.CompleteGroups12(), t.Play({913}), t.Set(91, 1); }, 1497},
        {"22", 31, [](T& t) { t.Set(28, 22), t.CompleteGroups12(), t.Play({816}); }, 817},
        {"22 value 37 = 1", 31, [](T& t) { t.Set(28, 22), t.CompleteGroups12(), t.Play({816}), t.Set(37, 1); },
         1497},
        {"22 value 91", 31, [](T& t) { t.Set(28, 22), t.CompleteGroups12(), t.Play({816}), t.Set(91, 1); }, 817},
        {"22 group 2 short", 31, [](T& t) { t.Set(28, 22), t.JoinCrowd(5), t.Play({816}); }, 1497},
        {"first night done", 31, [](T& t) { t.Set(28, 20), t.CompleteGroups12(), t.Play({982}), t.Set(500, 5); },
         1497},
        {"first night done, short", 31, [](T& t) { t.Set(28, 20), t.JoinCrowd(4), t.Set(500, 5); }, 1498},
        {"no companion, 5 and 5", 31, [](T& t) { t.JoinCrowd(5); }, 1497},
        {"no companion, 5 and 4", 31, [](T& t) { t.JoinCrowd(4); }, 1498},
        {"no companion, 4 and 5", 31, [](T& t) { t.Join({1, 2, 5, 22, 10, 11, 23, 27, 29}); }, 1498},
        {"nobody", 31, [](T&) {}, 1498},
    };
    // clang-format on
    SystemData& system = *world.game.GetSystemData();
    for (const RowCase& c : cases) {
        State().Clear();
        SetDay(c.day);
        c.setUp(*this);
        system.SetGameLoaded(true);
        EXPECT_EQ(Start(), c.event) << c.name;
        EXPECT_FALSE(system.IsGameLoaded()) << c.name;
    }
    // Any other day leaves the flag alone.
    SetDay(30);
    EXPECT_EQ(Start(), 1202);
    EXPECT_FALSE(system.IsGameLoaded());
    system.SetGameLoaded(true);
    EXPECT_EQ(Start(), 1202);
    EXPECT_TRUE(system.IsGameLoaded());
}

// Opening the next day from day 6 with value 2 = 1 lands on day 8. It starts scene kAdv with
// script 27, matching start row 12, and resets the clock to 0.
TEST_F(DayEventsTest, StartNextDayOpensTheNextDay) {
    SetDay(6);
    Set(2, 1);
    world.game.StartNextDay(world.store);
    // Index 6 of each week is skipped.
    EXPECT_EQ(world.game.GetDayNumber(), 8);
    EXPECT_EQ(world.Next(), SceneId::kAdv);
    EXPECT_EQ(world.store.Get(RoutineKey::kAdvFileNo, -1), 27);
    EXPECT_EQ(world.game.GetClock().GetFrame(), 0);
}

TEST_F(DayEventsTest, TheSkipOfValue402IsUsedUpInEveryMode) {
    // Each pair is a value 400 mode and the event End gives once the skip is used up. Modes 1, 4,
    // 5, 7 and -1 give -1.
    const std::pair<int, int> modes[] = {{0, 1203}, {1, -1},  {2, 973}, {3, 920}, {4, -1},
                                         {5, -1},   {6, 821}, {7, -1},  {-1, -1}};
    // Value 402 = 1 makes the first End return -1 and resets 402 to 0. The next End then gives the
    // mode's event. Value 402 = 2 neither skips nor is changed.
    for (const auto& [mode, event] : modes) {
        State().Clear();
        SetDay(3);
        Set(400, mode);
        Set(402, 1);
        EXPECT_EQ(End(), -1) << "mode " << mode;
        EXPECT_EQ(State().GetParam(402), 0) << "mode " << mode;
        EXPECT_EQ(End(), event) << "mode " << mode;
        Set(402, 2);
        EXPECT_EQ(End(), event) << "mode " << mode << ", value 402 = 2";
        EXPECT_EQ(State().GetParam(402), 2) << "mode " << mode;
    }
}

TEST_F(DayEventsTest, DayEndRows) {
    // The festival-night base: companion `companion` in value 28, both role groups complete, and
    // scripts 733 and 663 played.
    const auto festival = [](T& t, int companion) {
        t.Set(28, companion);
        t.CompleteGroups12();
        t.Play({733, 663});
    };
    // The base for row 18: companion 22, scripts 804, 733 and 660 played, 30 and 37 joined, and
    // five in each crowd group.
    const auto walk = [](T& t) {
        t.Set(28, 22);
        t.Play({804, 733, 660});
        t.Join({30, 37});
        t.JoinCrowd(5);
    };
    // The base for row 14: script 852 played, value 49 = 1, value 104 = 1 and five in each crowd
    // group.
    const auto gathering = [](T& t) {
        t.Play({852});
        t.Set(49, 1);
        t.JoinCrowd(5);
        t.Set(104, 1);
    };
    // clang-format off
    const std::vector<RowCase> cases = {
        {"1", 30, [&](T& t) { festival(t, 21), t.Play({919}); }, 913},
        {"1 on day 29", 29, [&](T& t) { festival(t, 21), t.Play({919}); }, 1203},
        {"1 value 90", 30, [&](T& t) { festival(t, 21), t.Play({919}), t.Set(90, 1); }, 1203},
        {"1 value 89", 30, [&](T& t) { festival(t, 21), t.Play({919}), t.Set(89, 1); }, 913},
        {"1 first night done", 30, [&](T& t) { festival(t, 21), t.Play({919}), t.Set(500, 5); }, 1203},
        {"2", 30, [&](T& t) { festival(t, 36), t.Play({633, 609}); }, 629},
        {"2 without 663", 30, [&](T& t) { festival(t, 36), t.Play({633, 609}), t.State().SetFlagValue(663, 0); },
         1203},
        {"2 value 90", 30, [&](T& t) { festival(t, 36), t.Play({633, 609}), t.Set(90, 1); }, 629},
        {"2 value 91", 30, [&](T& t) { festival(t, 36), t.Play({633, 609}), t.Set(91, 1); }, 1203},
        {"3", 5, [](T& t) { t.Set(500, 1); }, 657},
        {"4", 5, [](T& t) { t.Set(500, 3); }, 669},
        {"3 and 4: value 500 = 2", 5, [](T& t) { t.Set(500, 2); }, 1203},
        {"5", 5, [](T& t) { t.Set(28, 36); }, 609},
        {"5 played 609", 5, [](T& t) { t.Set(28, 36), t.Play({609}); }, 1203},
        {"6", 5, [](T& t) { t.Play({622}); }, 624},
        {"6 with a partner", 5, [](T& t) { t.Play({622}), t.Set(401, 1); }, 1203},
        {"7", 5, [](T& t) { t.Play({627}); }, 631},
        {"7 played 631", 5, [](T& t) { t.Play({627, 631}); }, 1203},
        {"8 by 970", 5, [](T& t) { t.Play({970}); }, 972},
        {"8 by 971", 5, [](T& t) { t.Play({971}); }, 972},
        {"8 played 972", 5, [](T& t) { t.Play({970, 972}); }, 1203},
        {"9", 5, [](T& t) { t.State().SetFlagValue(863, 2); }, 868},
        {"9 once", 5, [](T& t) { t.State().SetFlagValue(863, 1); }, 1203},
        {"9 played 867", 5, [](T& t) { t.State().SetFlagValue(863, 2), t.Play({867}); }, 1203},
        {"10 by 878", 5, [](T& t) { t.Play({878}); }, 912},
        {"10 by 881", 5, [](T& t) { t.Play({881}); }, 912},
        {"10 played 912", 5, [](T& t) { t.Play({881, 912}); }, 1203},
        {"11", 5, [](T& t) { t.Set(36, 1); }, 722},
        {"12", 5, [](T& t) { t.Play({864}); }, 865},
        {"12 played 865", 5, [](T& t) { t.Play({864, 865}); }, 1203},
        {"13", 5, [](T& t) { t.Play({857}); }, 859},
        {"13 played 859", 5, [](T& t) { t.Play({857, 859}); }, 1203},
        {"14", 5, [&](T& t) { gathering(t); }, 853},
        {"14 with a companion", 5, [&](T& t) { gathering(t), t.Set(28, 21); }, 1203},
        {"14 four in group 2", 5, [&](T& t) { gathering(t), t.State().SetCompanion(29, false); }, 1203},
        {"14 value 104 = 2", 5, [&](T& t) { gathering(t), t.Set(104, 2); }, 1203},
        {"15 value 48 = 200", 5, [](T& t) { t.Play({850}), t.Set(48, 200); }, 852},
        {"15 value 48 = 199", 5, [](T& t) { t.Play({850}), t.Set(48, 199); }, 1203},
        {"15 value 48 = 201", 5, [](T& t) { t.Play({850}), t.Set(48, 201); }, 1203},
        {"16 never played 140", 5, [](T& t) { t.Join({3, 4, 6, 7}); }, 840},
        {"16 played 140", 5, [](T& t) { t.Join({3, 4, 6, 7}), t.Play({140}); }, 1203},
        {"16 played 140 and 847", 5, [](T& t) { t.Join({3, 4, 6, 7}), t.Play({140, 847}); }, 840},
        {"16 boys part short", 5, [](T& t) { t.Join({3, 4, 6, 25, 28, 35}); }, 1203},
        {"16 played 840", 5, [](T& t) { t.Join({3, 4, 6, 7}), t.Play({840}); }, 1203},
        {"17", 5, [](T& t) { t.Set(45, 4); }, 816},
        {"18", 5, [&](T& t) { walk(t); }, 808},
        {"18 by 662", 5, [&](T& t) { walk(t), t.State().SetFlagValue(660, 0), t.Play({662}); }, 808},
        {"18 without 37", 5, [&](T& t) { walk(t), t.State().SetCompanion(37, false); }, 1203},
        {"18 with a partner", 5, [&](T& t) { walk(t), t.Set(401, 2); }, 1203},
        {"18 played 808", 5, [&](T& t) { walk(t), t.Play({808}); }, 1203},
        {"19", 5, [](T& t) { t.Set(2, 1); }, 26},
        {"19 played 26", 5, [](T& t) { t.Set(2, 1), t.Play({26}); }, 1203},
        {"20", 5, [](T&) {}, 1203},
    };
    // clang-format on
    for (const RowCase& c : cases) {
        // The same reset as the start rows, so each end row is judged on its own setUp alone.
        State().Clear();
        SetDay(c.day);
        c.setUp(*this);
        EXPECT_EQ(End(), c.event) << c.name;
    }
}

} // namespace
