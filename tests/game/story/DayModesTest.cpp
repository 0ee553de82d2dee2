// The night and special-afternoon routines: counters, maps, clock, objects of the day and their places.

#include "game/story/DayModes.h"
#include "game/story/StoryEffects.h"
#include "game/world/Place.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using storytest::StoryWorld;

namespace {

// Appends first..last inclusive to `head`, so Range({0}, 450, 452) gives {0, 450, 451, 452}.
std::vector<int> Range(std::vector<int> head, int first, int last) {
    for (int id = first; id <= last; ++id) {
        head.push_back(id);
    }
    return head;
}

class DayModesTest : public ::testing::Test {
protected:
    // Each call builds a fresh StoryEffects on the shared game and store, with its trace routed
    // into `trace` through mSink.
    StoryEffects Effects(int adv) { return StoryEffects(world.game, world.store, adv, 0, &mSink); }
    void Begin(int mode) { Effects(900).BeginMode(mode); }
    void End(int mode, bool solved) { Effects(901).EndNight(mode, solved); }

    // Snapshots the open counters of places 0..19 so a whole night can be compared before and
    // after.
    std::array<int, 20> Counters() const {
        std::array<int, 20> counters{};
        for (int p = 0; p < 20; ++p) {
            counters[static_cast<std::size_t>(p)] = world.game.GetStateBlock().GetPlaceOpen(p);
        }
        return counters;
    }
    // Collects ids in GetDayObjects order. Comparisons against Range lists therefore depend on
    // that order.
    std::vector<int> DayObjectIds() const {
        std::vector<int> ids;
        for (const RTChara* object : world.game.GetDayObjects()) {
            ids.push_back(object->GetId());
        }
        return ids;
    }
    int MapWidth(int place) const { return world.game.GetPlace(place)->GetWidth(); }

    StoryWorld world;
    std::vector<std::string> trace;

private:
    // The sink captures `this` and appends each line to `trace`, which is declared above it.
    StoryEffects::TraceSink mSink = [this](std::string_view line) { trace.emplace_back(line); };
};

TEST_F(DayModesTest, ANightRestoresTheCountersItSaved) {
    // Counters are seeded with a mix: 3 where p % 4 == 0, -2 where p % 4 == 1, and p % 2
    // otherwise, giving 0 at 2 mod 4 and 1 at 3 mod 4. Begin must set places 1..19 to 1 if they
    // are in the mode's openPlaces and 0 if not, and leave place 0 alone. End must bring all
    // twenty back and reset value 400 to 0.
    for (int mode : {1, 2, 4}) {
        SCOPED_TRACE(mode);
        StateBlock& state = world.game.GetStateBlock();
        for (int p = 0; p < 20; ++p) {
            state.SetPlaceOpen(p, p % 4 == 0 ? 3 : (p % 4 == 1 ? -2 : p % 2));
        }
        const std::array<int, 20> before = Counters();
        Begin(mode);
        const DayModes::Mode* table = DayModes::FindMode(mode);
        ASSERT_NE(table, nullptr);
        for (int p = 1; p < 20; ++p) {
            const bool open =
                std::find(table->openPlaces.begin(), table->openPlaces.end(), p) != table->openPlaces.end();
            EXPECT_EQ(state.GetPlaceOpen(p), open ? 1 : 0) << "place " << p;
        }
        EXPECT_EQ(state.GetPlaceOpen(0), before[0]);
        End(mode, true);
        EXPECT_EQ(Counters(), before);
        EXPECT_EQ(world.Value(400), 0);
    }
}

// A closing script may reset value 400 itself before its rule ends the night: the night's counters still go.
TEST_F(DayModesTest, ANightWhoseScriptResetTheModeStillRestoresTheCounters) {
    for (int mode : {1, 2, 4}) {
        SCOPED_TRACE(mode);
        StateBlock& state = world.game.GetStateBlock();
        for (int p = 0; p < 20; ++p) {
            state.SetPlaceOpen(p, p % 3 == 0 ? 2 : 0);
        }
        const std::array<int, 20> before = Counters();
        Begin(mode);
        // This stands in for a closing script that clears the mode before End runs.
        state.SetParam(400, 0);
        End(mode, true);
        EXPECT_EQ(Counters(), before);
        EXPECT_EQ(world.Value(400), 0);
    }
}

// The night props stand on no day map: a new game's morning leaves them off the maps, each night puts its own on
// its night map and its end takes them off again.
TEST_F(DayModesTest, NightPropsStandOnlyInTheirNight) {
    // Returns the places of props 525, 532 and 533, where 0 means the prop stands on no map.
    const auto places = [this] {
        return std::array<int, 3>{world.Object(525).GetState().place, world.Object(532).GetState().place,
                                  world.Object(533).GetState().place};
    };
    EXPECT_EQ(places(), (std::array<int, 3>{0, 0, 0})) << "a new game's first morning";
    // Night 1 puts only 525 on place 11. Night 2 later puts 532 on 12 and 533 on 15, and each End
    // followed by StartDay takes them off again.
    Begin(1);
    EXPECT_EQ(places(), (std::array<int, 3>{11, 0, 0}));
    End(1, true);
    world.game.StartDay(1);
    EXPECT_EQ(places(), (std::array<int, 3>{0, 0, 0}));
    Begin(2);
    EXPECT_EQ(places(), (std::array<int, 3>{0, 12, 15}));
    End(2, true);
    world.game.StartDay(2);
    EXPECT_EQ(places(), (std::array<int, 3>{0, 0, 0}));
}

// Night 2 swaps places 1, 10, 12, 16, 11, 14 and 15 to map p + 20 at night width. The first four
// open and the last three stay closed, while place 2 keeps its day width. End(2, false) restores
// map p and day width, sends 972 and then 973 to object 20, and removes both props.
TEST_F(DayModesTest, NightTwoLoadsItsDarkMapsClosed) {
    Begin(2);
    StateBlock& state = world.game.GetStateBlock();
    for (int p : {1, 10, 12, 16}) {
        EXPECT_EQ(state.GetPlaceMap(p), p + 20);
        EXPECT_EQ(MapWidth(p), storytest::kNightMapWidth);
        EXPECT_EQ(state.GetPlaceOpen(p), 1);
    }
    for (int p : {11, 14, 15}) {
        EXPECT_EQ(state.GetPlaceMap(p), p + 20);
        EXPECT_EQ(MapWidth(p), storytest::kNightMapWidth);
        EXPECT_EQ(state.GetPlaceOpen(p), 0) << "place " << p << " stays closed";
    }
    EXPECT_EQ(MapWidth(2), worldtest::kMapWidth);
    EXPECT_TRUE(world.game.IsNightMode());

    End(2, false);
    for (int p : {1, 10, 12, 16, 11, 14, 15}) {
        EXPECT_EQ(state.GetPlaceMap(p), p);
        EXPECT_EQ(MapWidth(p), worldtest::kMapWidth);
    }
    EXPECT_EQ(world.journal.With("OnMessage 20 97"),
              (std::vector<std::string>{"OnMessage 20 972 0", "OnMessage 20 973 0"}));
    EXPECT_EQ(world.Object(532).GetState().place, 0);
    EXPECT_EQ(world.Object(533).GetState().place, 0);
}

// Nights 1, 2 and 4 run 36000 frames from hour 18, and afternoons 5 and 6 run 6000 frames from
// hour 14. After limit + 1 ticks only modes 2 and 6 report time up. The others are stopped and
// report kStoppedFramesLeft.
TEST_F(DayModesTest, TheClockOfEachMode) {
    struct Case {
        int mode;
        int limit;
        int hour;
        bool running;
    };
    const Case cases[] = {
        {1, 36000, 18, false}, {2, 36000, 18, true}, {4, 36000, 18, false}, {5, 6000, 14, false}, {6, 6000, 14, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Begin(c.mode);
        GameClock& clock = world.game.GetClock();
        EXPECT_EQ(clock.GetLimit(), c.limit);
        int hour = 0;
        int minute = 0;
        clock.GetTime(hour, minute);
        EXPECT_EQ(hour, c.hour);
        for (int i = 0; i <= c.limit; ++i) {
            clock.Tick();
        }
        EXPECT_EQ(clock.IsTimeUp(), c.running);
        if (!c.running) {
            EXPECT_EQ(clock.GetFramesLeft(), GameClock::kStoppedFramesLeft);
        }
    }
}

// Solving the first night sets value 500 to 4 and failing it sets 5. Object 28 gets 657 at each
// Begin, then 660 when solved or 662 when failed.
TEST_F(DayModesTest, FirstNightEndsInValue500) {
    Begin(1);
    End(1, true);
    EXPECT_EQ(world.Value(500), 4);
    Begin(1);
    End(1, false);
    EXPECT_EQ(world.Value(500), 5);
    EXPECT_EQ(world.journal.With("OnMessage 28"),
              (std::vector<std::string>{"OnMessage 28 657 0", "OnMessage 28 660 0", "OnMessage 28 657 0",
                                        "OnMessage 28 662 0"}));
    // Either end blocks arming the first night into 1 again.
    Effects(902).ArmFirstNight(0);
    EXPECT_EQ(world.Value(500), 3);
    EXPECT_EQ(world.Object(525).GetState().place, 0);
}

// Every mode lists the hero 0 and crowd 450-464 plus its own objects.
TEST_F(DayModesTest, EachModeHasItsObjectsOfTheDay) {
    struct Case {
        int mode;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {1, Range({0, 28, 525}, 450, 464)},           {2, Range({0, 20, 347, 532, 533}, 450, 464)},
        {4, Range({0, 36, 337}, 450, 464)},           {5, Range({0, 36, 337, 338, 339}, 450, 464)},
        {6, Range({0, 22, 337, 338, 339}, 450, 464)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Begin(c.mode);
        EXPECT_EQ(DayObjectIds(), c.ids);
        // Every place holds exactly the objects of the day whose place number it is.
        std::size_t held = 0;
        for (int p = 0; p < 20; ++p) {
            for (RTChara* object : world.game.GetPlace(p)->GetObjects()) {
                EXPECT_EQ(object->GetState().place, p);
                EXPECT_NE(std::find(c.ids.begin(), c.ids.end(), object->GetId()), c.ids.end())
                    << "object " << object->GetId() << " in place " << p;
                ++held;
            }
        }
        EXPECT_EQ(held, c.ids.size());
    }
}

// Night 1 puts the hero on place 11 at tile (6, 39), centred: 6 * 16 + 8 = 104 and 39 * 16 + 8 =
// 632. Night 2 moves the hero to place 16 at the entry tile and sends 972 to 0, 20 and 347 but not
// to the props. The filter "OnMessage 3" keeps only lines to ids starting with 3, so after night 4
// the checks show 631 and then 632 reaching 36 and 337.
TEST_F(DayModesTest, ModesPlaceAndNotifyTheirPeople) {
    Begin(1);
    const CharacterState& hero = world.Object(0).GetState();
    EXPECT_EQ(hero.place, 11);
    EXPECT_EQ(hero.x, 6 * 16 + 8);
    EXPECT_EQ(hero.y, 39 * 16 + 8);
    EXPECT_EQ(world.Object(525).GetState().place, 11);
    EXPECT_EQ(world.game.GetPlace(11)->GetObjects().count(&world.Object(525)), 1u);

    world.journal.lines.clear();
    Begin(2);
    EXPECT_EQ(hero.place, 16);
    EXPECT_EQ(hero.x, worldtest::kEntryX * 16 + 8);
    EXPECT_EQ(world.Object(532).GetState().place, 12);
    EXPECT_EQ(world.Object(533).GetState().place, 15);
    EXPECT_EQ(world.journal.With("OnMessage"),
              (std::vector<std::string>{"OnMessage 0 972 0", "OnMessage 20 972 0", "OnMessage 347 972 0"}));

    world.journal.lines.clear();
    Begin(4);
    EXPECT_EQ(world.journal.With("OnMessage"),
              (std::vector<std::string>{"OnMessage 0 631 0", "OnMessage 36 631 0", "OnMessage 337 631 0"}));
    End(4, false);
    EXPECT_EQ(world.journal.With("OnMessage 3"),
              (std::vector<std::string>{"OnMessage 36 631 0", "OnMessage 337 631 0", "OnMessage 36 632 0",
                                        "OnMessage 337 632 0"}));
}

// Afternoons set objects 454-464 to motion 0, keep their direction and mark them dirty, while 453
// keeps motion 2. dirty is cleared first so the check sees Begin set it. Mode 5 sends 629 and mode
// 6 sends 817 to 0, to 36 or 22, and to 337, 338 and 339.
TEST_F(DayModesTest, AfternoonsStillTheCrowd) {
    for (int mode : {5, 6}) {
        SCOPED_TRACE(mode);
        CharacterState& walker = world.Object(455).GetState();
        walker.SetPose(2, 1, false);
        walker.dirty = false;
        CharacterState& outside = world.Object(453).GetState();
        outside.SetPose(2, 1, false);
        world.journal.lines.clear();
        Begin(mode);
        EXPECT_EQ(walker.motion, 0);
        EXPECT_EQ(walker.direction, 1);
        EXPECT_TRUE(walker.dirty);
        EXPECT_EQ(outside.motion, 2) << "only 454-464 stand still";
        EXPECT_EQ(world.Value(400), mode);
        const int code = mode == 5 ? 629 : 817;
        const int second = mode == 5 ? 36 : 22;
        EXPECT_EQ(world.journal.With("OnMessage"),
                  (std::vector<std::string>{"OnMessage 0 " + std::to_string(code) + " 0",
                                            "OnMessage " + std::to_string(second) + " " + std::to_string(code) + " 0",
                                            "OnMessage 337 " + std::to_string(code) + " 0",
                                            "OnMessage 338 " + std::to_string(code) + " 0",
                                            "OnMessage 339 " + std::to_string(code) + " 0"}));
        // The day maps stay.
        EXPECT_EQ(world.game.GetStateBlock().GetPlaceMap(11), 11);
    }
}

TEST_F(DayModesTest, ObjectsTheRegistryLacksAreLeftOut) {
    // With 525 and 452 dropped from the registry, night 1's list lacks both, yet End still records
    // the solved night as value 500 = 4.
    world.DropObjects({525, 452});
    Begin(1);
    EXPECT_EQ(DayObjectIds(), Range({0, 28, 450, 451}, 453, 464));
    End(1, true);
    EXPECT_EQ(world.Value(500), 4);
}

} // namespace
