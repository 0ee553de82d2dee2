// Classmates 23 to 38: the factory makes each id's own class and no id is left without a behaviour; every
// step gives a place on the maps and a second day start on that result changes nothing; the placements
// that depend on the story, row by row.

#include "game/world/characters/RTChara023.h"
#include "game/world/characters/RTChara024.h"
#include "game/world/characters/RTChara025.h"
#include "game/world/characters/RTChara026.h"
#include "game/world/characters/RTChara027.h"
#include "game/world/characters/RTChara028.h"
#include "game/world/characters/RTChara029.h"
#include "game/world/characters/RTChara030.h"
#include "game/world/characters/RTChara031.h"
#include "game/world/characters/RTChara032.h"
#include "game/world/characters/RTChara033.h"
#include "game/world/characters/RTChara034.h"
#include "game/world/characters/RTChara035.h"
#include "game/world/characters/RTChara036.h"
#include "game/world/characters/RTChara037.h"
#include "game/world/characters/RTChara038.h"
#include "tests/game/world/classmates/ClassmateSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

using behaviourtest::BehaviourWorld;
using namespace classmatetest;

namespace {

// The sixteen late classmate ids, 23 to 38, in order; the snapshot loops index this array and the
// first vector in parallel.
constexpr std::array<int, 16> kLateClassmates = {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};

} // namespace

TEST(LateClassmateFactoryTest, EachIdMakesItsOwnClassAndEveryIdHasABehaviour) {
    // Each id is paired with the class the factory should return for it.
    const std::pair<int, std::type_index> ids[] = {
        {23, typeid(RTChara023)}, {24, typeid(RTChara024)}, {25, typeid(RTChara025)}, {26, typeid(RTChara026)},
        {27, typeid(RTChara027)}, {28, typeid(RTChara028)}, {29, typeid(RTChara029)}, {30, typeid(RTChara030)},
        {31, typeid(RTChara031)}, {32, typeid(RTChara032)}, {33, typeid(RTChara033)}, {34, typeid(RTChara034)},
        {35, typeid(RTChara035)}, {36, typeid(RTChara036)}, {37, typeid(RTChara037)}, {38, typeid(RTChara038)},
    };
    // The registry is built with a null argument; this test uses it only to call CreateMapObject.
    MapObjectRegistry registry(nullptr);
    for (const auto& [id, type] : ids) {
        RTChara* object = registry.CreateMapObject(id, 0, 0, 0);
        ASSERT_NE(object, nullptr) << id;
        // typeid of the dereferenced object gives its most-derived class when RTChara is
        // polymorphic, so a factory returning a base or wrong class fails for that id.
        EXPECT_EQ(std::type_index(typeid(*object)), type) << id;
    }
    // Every id in every range of the factory table must give an object, so a range that lists an
    // id without a class behind it fails here with that id.
    for (const MapObjectRegistry::FactoryRange& range : MapObjectRegistry::FactoryTable()) {
        for (int id = range.firstId; id <= range.lastId; ++id) {
            EXPECT_NE(registry.CreateMapObject(id, 0, 0, 0), nullptr) << "id " << id;
        }
    }
}

TEST(LateClassmateDayStartTest, EveryStepGivesAPlaceAndASecondDayStartChangesNothing) {
    // Objects 456 to 460 are in the world because the placements of the late classmates refer to
    // them as seats and props.
    BehaviourWorld world({23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 456, 457, 458, 459, 460});
    // Type 25 comes back from its excursion (step 21) to the step kept in parameter 403.
    world.SetParam(403, 4);
    // Every step from 0 to 25 is tried on all sixteen types at once, including steps a type does
    // not use, so each step must still lead to some place.
    for (int step = 0; step <= 25; ++step) {
        for (int id : kLateClassmates) {
            world.State(id).step = step;
        }
        world.StartDay(1);
        std::vector<Snapshot> first;
        for (int id : kLateClassmates) {
            first.push_back(Snap(world.State(id)));
            // Places must lie between 0 and 19 inclusive.
            EXPECT_GE(world.State(id).place, 0) << "type " << id << " step " << step;
            EXPECT_LE(world.State(id).place, 19) << "type " << id << " step " << step;
        }
        // Running the day start again on its own result must give the same snapshot, which would
        // fail if a day start moved the character or advanced its step a second time.
        world.StartDay(1);
        for (std::size_t i = 0; i < kLateClassmates.size(); ++i) {
            EXPECT_EQ(Snap(world.State(kLateClassmates[i])), first[i])
                << "type " << kLateClassmates[i] << " step " << step;
        }
    }
    // CheckInvariants returns the list of broken invariants, so an empty list means none was
    // found.
    EXPECT_TRUE(world.CheckInvariants().empty());
}

TEST(LateClassmateDayStartTest, ConditionalPlacements) {
    // A row gives the state expected right after the day start; kKeep in icon or newStep means the
    // value is left as it was.
    struct Row {
        const char* name;
        int id;
        int step;
        int dayIndex;
        std::function<void(BehaviourWorld&)> setUp;
        int place, x, y, motion, direction, icon, newStep;
    };
    auto none = [](BehaviourWorld&) {};
    // Parameter 55 at 1 is the setup the rows named "evening" use.
    auto evening = [](BehaviourWorld& w) { w.SetParam(55, 1); };
    auto adv = [](int n) { return [n](BehaviourWorld& w) { w.SetAdvPlayed(n); }; };
    // clang-format off
    const Row rows[] = {
        {"23 first steps: place 1", 23, 3, 1, none, 1, 13, 21, 3, 3, 1, 0},
        {"23 seated, evening", 23, 4, 1, evening, 11, 5, 46, 3, 1, 0, 5},
        {"23 seated", 23, 5, 1, none, 11, 5, 46, 2, 1, 0, 5},
        {"24 day 0 ignores the step", 24, 4, 0, none, 4, 7, 5, 2, 3, 1, 0},
        {"24 seated in place 19", 24, 3, 1, none, 19, 10, 10, 2, 1, 0, 4},
        {"25 day 0", 25, 14, 0, none, 8, 2, 11, 2, 3, 1, 0},
        {"25 step 1 without ADV 702", 25, 1, 1, none, 8, 2, 11, 2, 3, kKeep, 0},
        {"25 step 22 after ADV 702", 25, 22, 1, adv(702), 10, 17, 12, 0, 3, kKeep, 2},
        {"25 step 6, evening", 25, 6, 1, evening, 11, 9, 33, 0, 3, kKeep, 4},
        {"25 step 21 back to parameter 403", 25, 21, 1, [](BehaviourWorld& w) { w.SetParam(403, 14); }, 11, 9, 33, 3, 3, kKeep, 14},
        {"26 day 0: icon 4", 26, 0, 0, none, 1, 70, 67, 0, 3, 4, 0},
        {"26 seated", 26, 3, 1, none, 19, 10, 7, 2, 1, kKeep, 4},
        {"28 club room before ADV 635", 28, 11, 1, none, 6, 24, 10, 0, 3, kKeep, 0},
        {"28 place 2 after ADV 635", 28, 10, 1, adv(635), 2, 26, 47, 0, 3, 6, 2},
        {"28 club room after ADV 652", 28, 1, 1, [](BehaviourWorld& w) { w.SetAdvPlayed(635); w.SetAdvPlayed(652); }, 6, 24, 10, 0, 3, kKeep, 0},
        {"28 seat with icon 2", 28, 3, 1, [](BehaviourWorld& w) { w.SetParam(33, 2); }, 11, 3, 33, 2, 3, 2, 4},
        {"28 step 18 sets parameter 52", 28, 18, 1, none, 11, 3, 33, 2, 3, 0, 4},
        {"29 seated, evening", 29, 4, 1, evening, 11, 7, 43, 3, 3, 0, 2},
        {"30 day 0: icon 2", 30, 7, 0, none, 15, 8, 6, 0, 2, 2, 0},
        {"30 step 5 goes home", 30, 5, 1, none, 15, 8, 6, 0, 2, kKeep, 0},
        {"30 seated, evening", 30, 8, 1, evening, 19, 10, 13, 0, 1, kKeep, 8},
        {"30 seated", 30, 7, 1, none, 19, 10, 13, 4, 1, kKeep, 8},
        {"31 back from the evening", 31, 3, 1, none, 1, 32, 14, 1, 0, kKeep, 0},
        {"32 seated", 32, 6, 1, none, 11, 9, 43, 3, 3, 0, 3},
        {"33 seated, evening", 33, 3, 1, evening, 11, 5, 43, 3, 3, kKeep, 4},
        {"34 evening seat below object 460", 34, 2, 1, evening, 11, 18, 45, 3, 1, 0, 3},
        {"35 day 0 keeps the step", 35, 2, 0, none, 11, 3, 47, 0, 3, 3, 2},
        {"35 step 3", 35, 3, 1, none, 11, 11, 33, 2, 0, 2, 3},
        {"35 step 6 back to place 16", 35, 6, 1, none, 16, 10, 10, 0, 0, 6, 4},
        {"36 step 9", 36, 9, 1, none, 11, 7, 35, 3, 3, 0, 5},
        {"36 step 12", 36, 12, 1, none, 4, 8, 12, 0, 3, kKeep, 13},
        {"37 seated, evening", 37, 8, 1, evening, 11, 11, 43, 3, 3, 0, 9},
        {"38 step 3", 38, 3, 1, none, 5, 23, 17, 3, 3, 5, 4},
        {"38 seated", 38, 1, 1, none, 19, 2, 13, 2, 1, 0, 2},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Each row gets a fresh world with its type and object 460, which type 34's evening seat
        // is placed below.
        BehaviourWorld world({row.id, 460});
        row.setUp(world);
        CharacterState& state = world.State(row.id);
        state.step = row.step;
        // Icon 9 is preset so that a row expecting kKeep can show that the day start left the icon
        // alone.
        state.icon = 9;
        // Rows with day index 0 show the first day's own placements, such as type 24 ignoring its
        // step and type 35 keeping its step.
        world.StartDay(row.dayIndex);
        EXPECT_EQ(state.place, row.place) << row.name;
        EXPECT_EQ(world.TileX(row.id), row.x) << row.name;
        EXPECT_EQ(world.TileY(row.id), row.y) << row.name;
        EXPECT_EQ(state.motion, row.motion) << row.name;
        EXPECT_EQ(state.direction, row.direction) << row.name;
        // kKeep is resolved against the preset values: icon 9 and the row's own step.
        EXPECT_EQ(state.icon, row.icon == kKeep ? 9 : row.icon) << row.name;
        EXPECT_EQ(state.step, row.newStep == kKeep ? row.step : row.newStep) << row.name;
    }
}

TEST(LateClassmateDayStartTest, TheDayStartFlagsTheTalkEventsRead) {
    // Type 23: at least 20 companions and parameter 73 at 0.
    {
        // Companions 1 to 39 give 39, above the 20 the rule needs.
        BehaviourWorld world({23});
        for (int id = 1; id <= 39; ++id) {
            world.SetCompanion(id);
        }
        world.State(23).step = 5;
        world.StartDay(1);
        // Talk answers 1065 while the flag set by the day start holds; message 1065 clears it, and
        // 1017 is the answer behind it.
        EXPECT_EQ(world.Talk(23), 1065);
        world.Message(23, 1065);
        EXPECT_EQ(world.Talk(23), 1017) << "message 1065 clears the flag";
        // With parameter 73 at 1, the next day start does not raise the flag again, so the answer
        // stays 1017.
        world.SetParam(73, 1);
        world.StartDay(2);
        EXPECT_EQ(world.Talk(23), 1017);
    }
    // Type 29 writes 1 into the word after the step on day 0 only.
    {
        // The freshly built world already shows 1 in the word, without any StartDay call by the
        // test; after the word is set to 5, a day-1 start leaves it unchanged.
        BehaviourWorld world({29});
        EXPECT_EQ(world.State(29).classFlag, 1);
        world.State(29).classFlag = 5;
        world.StartDay(1);
        EXPECT_EQ(world.State(29).classFlag, 5);
    }
}
