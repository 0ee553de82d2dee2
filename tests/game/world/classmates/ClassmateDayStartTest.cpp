// The classmates' factory entries and their day start: every step gives a place on the maps and a second
// day start on that result changes nothing; the conditional placements row by row.

#include "game/world/characters/ClassmateFactory.h"
#include "game/world/characters/RTChara001.h"
#include "game/world/characters/RTChara002.h"
#include "game/world/characters/RTChara003.h"
#include "game/world/characters/RTChara004.h"
#include "game/world/characters/RTChara005.h"
#include "game/world/characters/RTChara006.h"
#include "game/world/characters/RTChara007.h"
#include "game/world/characters/RTChara008.h"
#include "game/world/characters/RTChara009.h"
#include "game/world/characters/RTChara010.h"
#include "game/world/characters/RTChara011.h"
#include "game/world/characters/RTChara012.h"
#include "game/world/characters/RTChara020.h"
#include "game/world/characters/RTChara021.h"
#include "game/world/characters/RTChara022.h"
#include "tests/game/world/classmates/ClassmateSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

using behaviourtest::BehaviourWorld;
using namespace classmatetest;

TEST(ClassmateFactoryTest, EachIdMakesItsOwnClass) {
    // Every classmate id with the class the registry must build for it; the ids jump from 12 to
    // 20.
    const std::pair<int, std::type_index> ids[] = {
        {1, typeid(RTChara001)},  {2, typeid(RTChara002)},  {3, typeid(RTChara003)},  {4, typeid(RTChara004)},
        {5, typeid(RTChara005)},  {6, typeid(RTChara006)},  {7, typeid(RTChara007)},  {8, typeid(RTChara008)},
        {9, typeid(RTChara009)},  {10, typeid(RTChara010)}, {11, typeid(RTChara011)}, {12, typeid(RTChara012)},
        {20, typeid(RTChara020)}, {21, typeid(RTChara021)}, {22, typeid(RTChara022)},
    };
    // A registry without a game, enough to build objects by id.
    MapObjectRegistry registry(nullptr);
    for (const auto& [id, type] : ids) {
        RTChara* object = registry.CreateMapObject(id, 0, 0, 0);
        ASSERT_NE(object, nullptr) << id;
        // typeid on the dereferenced pointer gives the object's dynamic class, not RTChara.
        EXPECT_EQ(std::type_index(typeid(*object)), type) << id;
    }
    // Ids outside the table, 13 and 100, get no behaviour.
    EXPECT_EQ(CreateClassmateBehaviour(13), nullptr);
    EXPECT_EQ(CreateClassmateBehaviour(100), nullptr);
}

TEST(ClassmateDayStartTest, EveryStepGivesAPlaceAndASecondDayStartChangesNothing) {
    BehaviourWorld world({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22});
    // Steps 0 to 25 are tried for every classmate at once; each pass sets the step again, so no
    // pass inherits the step the previous day start left.
    for (int step = 0; step <= 25; ++step) {
        for (int id : kClassmates) {
            world.State(id).step = step;
        }
        world.StartDay(1);
        std::vector<Snapshot> first;
        for (int id : kClassmates) {
            first.push_back(Snap(world.State(id)));
            // Any step must put the classmate on a place from 0 to 19.
            EXPECT_GE(world.State(id).place, 0) << "type " << id << " step " << step;
            EXPECT_LE(world.State(id).place, 19) << "type " << id << " step " << step;
        }
        // Running the day start again on its own result must leave every snapshot equal, so the
        // day start is idempotent for each step.
        world.StartDay(1);
        for (std::size_t i = 0; i < kClassmates.size(); ++i) {
            EXPECT_EQ(Snap(world.State(kClassmates[i])), first[i]) << "type " << kClassmates[i] << " step " << step;
        }
    }
    // World invariants are checked once, after the last pass.
    EXPECT_TRUE(world.CheckInvariants().empty());
}

TEST(ClassmateDayStartTest, ConditionalPlacements) {
    // One day-start case holds the classmate, its step and day index before, and the world set-up.
    // It also holds the place, tile, pose, icon and step expected after; kKeep means the icon or
    // step stays as it was.
    struct Row {
        const char* name;
        int id;
        int step;
        int dayIndex;
        std::function<void(BehaviourWorld&)> setUp;
        int place, x, y, motion, direction, icon, newStep;
    };
    // evening sets parameter 55 to 1. Rows using it differ from their twins only in motion or
    // tile, as type 1 at step 1 shows with motion 0 against 2.
    auto none = [](BehaviourWorld&) {};
    auto evening = [](BehaviourWorld& w) { w.SetParam(55, 1); };
    // clang-format off
    const Row rows[] = {
        {"type 1 first day: home with icon 1", 1, 2, 0, none, 3, 14, 15, 0, 0, 1, 0},
        {"type 1 seat pose, evening", 1, 1, 1, evening, 19, 2, 7, 0, 1, kKeep, 2},
        {"type 1 seat pose, not evening", 1, 1, 1, none, 19, 2, 7, 2, 1, kKeep, 2},
        {"type 3 cut-short tour goes home", 3, 7, 1, none, 8, 6, 34, 3, 3, 1, 0},
        {"type 5 inside 809", 5, 7, 1, [](BehaviourWorld& w) { w.SetAdvPlayed(809); }, 5, 4, 36, 3, 0, kKeep, 4},
        {"type 5 before the end of 917", 5, 3, 1, [](BehaviourWorld& w) { w.SetAdvPlayed(917); }, 5, 4, 36, 3, 0, kKeep, 4},
        {"type 5 otherwise to place 19", 5, 4, 1, none, 19, 6, 10, 2, 1, 1, 7},
        {"type 5 after 919", 5, 4, 1, [](BehaviourWorld& w) { w.SetAdvPlayed(917); w.SetAdvPlayed(919); }, 19, 6, 10, 2, 1, 1, 7},
        {"type 6 cut-short way home", 6, 12, 1, none, 2, 15, 4, 0, 3, 1, 0},
        {"type 7 parameter 5 at 0", 7, 4, 1, none, 13, 5, 11, 2, 3, 2, 0},
        {"type 7 parameter 5 at 2", 7, 4, 1, [](BehaviourWorld& w) { w.SetParam(5, 2); }, 13, 5, 11, 2, 3, 6, 1},
        {"type 7 parameter 5 at 3 keeps the step", 7, 4, 1, [](BehaviourWorld& w) { w.SetParam(5, 3); }, 13, 5, 11, 2, 3, kKeep, 4},
        {"type 7 seat, evening", 7, 8, 1, evening, 11, 5, 35, 3, 3, kKeep, 8},
        {"type 7 seat", 7, 7, 1, none, 11, 5, 35, 5, 3, kKeep, 7},
        {"type 11 evening pose", 11, 1, 1, evening, 11, 11, 46, 3, 1, 0, 2},
        {"type 11 day pose", 11, 2, 1, none, 11, 11, 46, 2, 1, 0, 2},
        {"type 20 step 17 back on the bench", 20, 17, 1, none, 11, 7, 40, 2, 3, kKeep, 1},
        {"type 21 stage 50", 21, 6, 1, [](BehaviourWorld& w) { w.SetParam(48, 50); }, 11, 7, 37, 2, 1, 6, 1},
        {"type 21 stage 100 with partner 4", 21, 2, 1, [](BehaviourWorld& w) { w.SetParam(48, 100); w.SetPartner(4); }, 11, 7, 37, 2, 1, 5, 1},
        {"type 21 stage 5000", 21, 12, 1, [](BehaviourWorld& w) { w.SetParam(48, 5000); }, 11, 7, 37, 2, 1, 0, 1},
        {"type 22 step 5, evening", 22, 5, 1, evening, 19, 1, 17, 0, 1, kKeep, 6},
        {"type 22 step 5", 22, 5, 1, none, 19, 1, 13, 6, 1, kKeep, 6},
        {"type 22 step 7, parameter 43 at 4", 22, 7, 1, [](BehaviourWorld& w) { w.SetParam(43, 4); }, 19, 1, 13, 6, 1, kKeep, 6},
        {"type 22 step 7, parameter 43 at 5", 22, 7, 1, [](BehaviourWorld& w) { w.SetParam(43, 5); }, 7, 32, 24, 7, 0, kKeep, 8},
    };
    // clang-format on
    for (const Row& row : rows) {
        // A world with only this classmate, so the set-up and the day start touch nothing else.
        BehaviourWorld world({row.id});
        row.setUp(world);
        CharacterState& state = world.State(row.id);
        state.step = row.step;
        // Icon 9 is not among the expected icons, so a kKeep icon row proves the day start left it
        // alone.
        state.icon = 9;
        // Day index 0 is used only by the first row; every other row starts day 1.
        world.StartDay(row.dayIndex);
        EXPECT_EQ(state.place, row.place) << row.name;
        EXPECT_EQ(world.TileX(row.id), row.x) << row.name;
        EXPECT_EQ(world.TileY(row.id), row.y) << row.name;
        EXPECT_EQ(state.motion, row.motion) << row.name;
        EXPECT_EQ(state.direction, row.direction) << row.name;
        EXPECT_EQ(state.icon, row.icon == kKeep ? 9 : row.icon) << row.name;
        // Example: type 7 with parameter 5 at 3 keeps step 4, while at 2 it moves to step 1 with
        // icon 6.
        EXPECT_EQ(state.step, row.newStep == kKeep ? row.step : row.newStep) << row.name;
    }
}

TEST(ClassmateDayStartTest, Type20OnTheBenchGetsItsHitRectangle) {
    BehaviourWorld world({20});
    world.State(20).step = 1;
    world.StartDay(1);
    // The bench rectangle is the reset rectangle (-20, -60, 20, 10) shifted 20 to the right.
    EXPECT_EQ(world.State(20).hitRect, (CharacterState::Rect{0, -60, 40, 10}));
}
