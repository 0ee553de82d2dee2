// The named minor characters at the day start: the factory, the placement by day index and step, the
// named operations the story calls, and whole days under the world's invariants.

#include "tests/support/DaySeeds.h"
#include "game/world/actions/PathWalkActions.h"
#include "game/world/actions/TransferAction.h"
#include "game/world/actions/WaitActions.h"
#include "game/world/characters/RTChara131.h"
#include "game/world/characters/RTChara182.h"
#include "game/world/characters/RTChara247.h"
#include "game/world/characters/RTChara279.h"
#include "game/world/characters/RTChara280.h"
#include "game/world/characters/RTChara301.h"
#include "game/world/characters/RTChara320.h"
#include "game/world/characters/RTChara326.h"
#include "game/world/characters/RTChara337.h"
#include "game/world/characters/RTChara338.h"
#include "game/world/characters/RTChara339.h"
#include "game/world/characters/RTChara340.h"
#include "game/world/characters/RTChara341.h"
#include "game/world/characters/RTChara343.h"
#include "game/world/characters/RTChara344.h"
#include "game/world/characters/RTChara345.h"
#include "game/world/characters/RTChara346.h"
#include "game/world/characters/RTChara347.h"
#include "game/world/characters/RTChara503.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

#include <vector>

using behaviourtest::Area;
using behaviourtest::BehaviourWorld;

namespace {

// The nineteen minor ids, the same set as the factory rows.
constexpr int kMinorIds[] = {131, 182, 247, 279, 280, 301, 320, 326, 337, 338,
                             339, 340, 341, 343, 344, 345, 346, 347, 503};

// One instantiation per class gives each factory row a plain function pointer to test with.
template <class T> bool Is(const RTChara* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

// x and y hold tile coordinates, not pixels. The defaulted == compares all eight fields, so any
// difference in pose, icon or step fails a comparison.
struct Shown {
    int place, x, y, motion, direction, speed, icon, step;
    bool operator==(const Shown&) const = default;
};

// Pixel positions are divided by 16 to get the tile; for example a centre at x = 56 gives tile 3.
Shown Snapshot(BehaviourWorld& world, int id) {
    const CharacterState& s = world.State(id);
    return {s.place, s.x / 16, s.y / 16, s.motion, s.direction, s.speed, s.icon, s.step};
}

// Only used to make failure messages readable.
std::string Describe(const Shown& s) {
    return "place " + std::to_string(s.place) + " tile (" + std::to_string(s.x) + ", " + std::to_string(s.y) +
           ") pose (" + std::to_string(s.motion) + ", " + std::to_string(s.direction) + ") speed " +
           std::to_string(s.speed) + " icon " + std::to_string(s.icon) + " step " + std::to_string(s.step);
}

} // namespace

// A world built with no id list; every minor id must be found in it.
TEST(MinorFactoryTest, EachIdMakesItsOwnClass) {
    BehaviourWorld world;
    struct Row {
        int id;
        bool (*is)(const RTChara*);
    };
    const Row rows[] = {
        {131, Is<RTChara131>}, {182, Is<RTChara182>}, {247, Is<RTChara247>}, {279, Is<RTChara279>},
        {280, Is<RTChara280>}, {301, Is<RTChara301>}, {320, Is<RTChara320>}, {326, Is<RTChara326>},
        {337, Is<RTChara337>}, {338, Is<RTChara338>}, {339, Is<RTChara339>}, {340, Is<RTChara340>},
        {341, Is<RTChara341>}, {343, Is<RTChara343>}, {344, Is<RTChara344>}, {345, Is<RTChara345>},
        {346, Is<RTChara346>}, {347, Is<RTChara347>}, {503, Is<RTChara503>},
    };
    for (const Row& row : rows) {
        const RTChara* object = world.Object(row.id);
        ASSERT_NE(object, nullptr) << row.id;
        EXPECT_TRUE(row.is(object)) << row.id;
        // No class but its own: the types of the pair 343/344 share a base only.
        int matches = 0;
        for (const Row& other : rows) {
            matches += other.is(object) ? 1 : 0;
        }
        EXPECT_EQ(matches, 1) << row.id;
    }
}

// Every type at every step 0..25, on the first and on a later day: the place is a real one and starting
// the day again on the result changes nothing.
TEST(MinorDayStartTest, EveryStepGivesAPlaceAndIsStableWhenRepeated) {
    // Objects 5 and 20 are added because 279 takes object 5 as its partner and 347 takes object 20
    // as its leader.
    BehaviourWorld world(
        {131, 182, 247, 279, 280, 301, 320, 326, 337, 338, 339, 340, 341, 343, 344, 345, 346, 347, 503, 5, 20});
    for (int day : {0, 1}) {
        for (int step = 0; step <= 25; ++step) {
            for (int id : kMinorIds) {
                // The step is set before StartDay because the day start reads it to choose the
                // placement.
                world.State(id).step = step;
            }
            world.StartDay(day);
            std::vector<Shown> first;
            for (int id : kMinorIds) {
                first.push_back(Snapshot(world, id));
                // Places 0 to 19 are accepted; 0 is allowed because some types are off the maps at
                // some steps.
                EXPECT_GE(first.back().place, 0) << id << " day " << day << " step " << step;
                EXPECT_LE(first.back().place, 19) << id << " day " << day << " step " << step;
            }
            // A second day start on the result must give an identical snapshot, including step and
            // icon. This rules out a day start that advances the step each time it runs.
            world.StartDay(day);
            for (std::size_t i = 0; i < std::size(kMinorIds); ++i) {
                const Shown again = Snapshot(world, kMinorIds[i]);
                EXPECT_EQ(again, first[i]) << kMinorIds[i] << " day " << day << " step " << step << ": "
                                           << Describe(first[i]) << " then " << Describe(again);
            }
            // Checked after every combination, so a breach is reported at the day and step that
            // caused it.
            EXPECT_TRUE(world.CheckInvariants().empty());
        }
    }
}

// Where the day start puts each type, by day index and step, with the story state it reads.
TEST(MinorDayStartTest, PlacementRows) {
    struct Row {
        const char* name;
        int id;
        int day;
        int step;
        // Captureless lambdas convert to this pointer type, so each row can carry its own story
        // setup.
        void (*setup)(BehaviourWorld&);
        Shown expected; // x/y -1: not checked
    };
    auto none = [](BehaviourWorld&) {};
    const Row rows[] = {
        {"131 any step", 131, 1, 5, none, {1, 19, 9, 0, 3, 24, 1, 0}},
        {"182 first day", 182, 0, 3, none, {2, 15, 8, 0, 0, 24, 1, 0}},
        {"182 step 2", 182, 1, 2, none, {17, 2, 16, 0, 2, 24, 4, 2}},
        {"247 step 1", 247, 1, 1, none, {6, 17, 5, 0, 0, 24, 0, 2}},
        {"247 step 3", 247, 1, 3, none, {6, 17, 5, 0, 0, 24, 7, 4}},
        {"279", 279, 1, 2, none, {12, 2, 24, 0, 1, 24, 5, 0}},
        {"280 step 1", 280, 1, 1, none, {12, 12, 52, 0, 3, 24, 0, 1}},
        {"280 step 2", 280, 1, 2, none, {6, 16, 5, 0, 2, 24, 0, 3}},
        {"301 param 83 = 1", 301, 1, 0, [](BehaviourWorld& w) { w.SetParam(83, 1); }, {1, 57, 14, 0, 1, 24, 0, 0}},
        {"320 first day", 320, 0, 1, none, {12, 15, 10, 0, 3, 24, 1, 0}},
        {"320 group 3 complete, round done",
         320,
         1,
         1,
         [](BehaviourWorld& w) {
             // These companions and parameters 82 to 87 form the story state for the "group 3
             // complete, round done" case of 320.
             for (int id : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 20, 21, 22, 23,
                            24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}) {
                 w.SetCompanion(id);
             }
             for (int p = 82; p <= 87; ++p) {
                 w.SetParam(p, 1);
             }
         },
         {11, 13, 40, 0, 0, 24, 7, 2}},
        {"326 parameter 9 = 3", 326, 1, 0, [](BehaviourWorld& w) { w.SetParam(9, 3); }, {4, 10, 11, 0, 1, 24, 0, 1}},
        {"337 step 3", 337, 1, 3, none, {11, 18, 31, 0, 0, 24, 0, 1}},
        {"340 ADV 637", 340, 1, 0, [](BehaviourWorld& w) { w.SetAdvPlayed(637); }, {2, 25, 28, 0, 2, 24, 5, 1}},
        {"340 step 3", 340, 1, 3, none, {6, 9, 6, 2, 2, 24, 0, 3}},
        {"341 step 1", 341, 1, 1, none, {9, 10, 10, 0, 2, 8, 0, 1}},
        {"343 step 1", 343, 1, 1, none, {3, 17, 24, 0, 3, 24, 0, 2}},
        {"344 first day", 344, 0, 7, none, {3, 18, 24, 0, 3, 24, 0, 2}},
        {"345 step 2", 345, 1, 2, none, {3, 1, 27, 0, 2, 24, 0, 0}},
        {"346 step 1", 346, 1, 1, none, {13, 10, 12, 0, 1, 24, 0, 1}},
        {"347", 347, 1, 1, none, {0, 10, 11, 0, 1, 32, 0, 1}},
        {"503 first day keeps the step", 503, 0, 3, none, {16, 8, 12, 0, 2, 24, 0, 3}},
        {"503 step 4 after ADV 957",
         503,
         1,
         4,
         [](BehaviourWorld& w) { w.SetAdvPlayed(957); },
         {16, 8, 12, 2, 2, 24, 0, 2}},
    };
    for (const Row& row : rows) {
        // A fresh world for each row, holding the id plus the partners 5 and 20, so rows cannot
        // affect each other.
        BehaviourWorld world({row.id, 5, 20});
        row.setup(world);
        world.State(row.id).step = row.step;
        // The icon is cleared first, so a non-zero expected icon must come from the day start. For
        // example, 247 at step 3 ends with icon 7 and step 4, while at step 1 it ends with icon 0
        // and step 2.
        world.State(row.id).icon = 0;
        world.StartDay(row.day);
        EXPECT_EQ(Snapshot(world, row.id), row.expected)
            << row.name << ": " << Describe(Snapshot(world, row.id)) << ", expected " << Describe(row.expected);
    }
}

TEST(MinorDayStartTest, Type337KeepsItsPlaceOverTheNightAtSteps4And6) {
    for (int message : {629, 631}) {
        BehaviourWorld world({337});
        // Each message moves 337 before the night; the ASSERT makes sure it really left place 0,
        // so the comparison after StartDay is not trivially true.
        world.Message(337, message);
        const Shown before = Snapshot(world, 337);
        ASSERT_NE(before.place, 0);
        world.StartDay(1);
        EXPECT_EQ(Snapshot(world, 337), before) << message << ": " << Describe(Snapshot(world, 337));
        EXPECT_TRUE(world.CheckInvariants().empty());
    }
}

TEST(MinorDayStartTest, PartnerPointersAreTakenEveryMorningAndMissingOnesAreHarmless) {
    BehaviourWorld world({279, 337, 338, 339, 347, 5, 20});
    // In the full world each pointer refers to the object with the matching id: object 5, the hero
    // as object 0, or object 20.
    EXPECT_EQ(world.As<RTChara279>(279).PartnerChara(), world.Object(5));
    EXPECT_EQ(world.As<RTChara337>(337).HeroChara(), world.Object(0));
    EXPECT_EQ(world.As<RTChara338>(338).HeroChara(), world.Object(0));
    EXPECT_EQ(world.As<RTChara339>(339).HeroChara(), world.Object(0));
    EXPECT_EQ(world.As<RTChara347>(347).LeaderChara(), world.Object(20));

    // Without type 5 and 20: 279 at step 1 answers 515, 347 at step 1 queues nothing.
    BehaviourWorld alone({279, 347});
    EXPECT_EQ(alone.As<RTChara279>(279).PartnerChara(), nullptr);
    EXPECT_EQ(alone.As<RTChara347>(347).LeaderChara(), nullptr);
    alone.State(279).step = 1;
    EXPECT_EQ(alone.Talk(279), 515);
    alone.Message(347, 972);
    alone.RunFrames(5);
    EXPECT_FALSE(alone.Object(347)->HasActions());
    EXPECT_TRUE(alone.CheckInvariants().empty());
}

// --- The named operations of the story rules -----------------------------------------------------------

TEST(MinorNamedOperationTest, PlaceAt17ThenTheDayStartAtStep2) {
    BehaviourWorld world({182});
    // A queued wait is left in place, so the snapshot shows that PlaceAt17 sets the placement and
    // step 2 regardless of pending work.
    world.Object(182)->Wait(50);
    RTChara182::PlaceAt17(world.Object(182));
    EXPECT_EQ(Snapshot(world, 182), (Shown{17, 4, 16, 0, 0, 24, 0, 2}));
    EXPECT_TRUE(world.CheckInvariants().empty());
    // The daily placement runs before the day start, whose step-2 row then has the last word (kept).
    world.StartDay(1);
    // This is the same result as the "182 step 2" placement row: tile (2, 16), direction 2, icon
    // 4.
    EXPECT_EQ(Snapshot(world, 182), (Shown{17, 2, 16, 0, 2, 24, 4, 2}));
    EXPECT_EQ(world.Talk(182), 804);
    // Harmless on a missing object or one of another class.
    RTChara182::PlaceAt17(nullptr);
    BehaviourWorld other({131});
    RTChara182::PlaceAt17(other.Object(131));
    // 131 keeps place 1, its day-start place from the "131 any step" row, so PlaceAt17 ignored the
    // other class.
    EXPECT_EQ(other.State(131).place, 1);
}

TEST(MinorNamedOperationTest, MoveToPlace9ShufflesAroundTheHomeTile) {
    BehaviourWorld world({341});
    EXPECT_EQ(world.State(341).place, 0);
    RTChara341::MoveToPlace9(world.Object(341));
    EXPECT_EQ(world.State(341).place, 9);
    EXPECT_EQ(world.State(341).step, 1);
    EXPECT_EQ(world.TileX(341), 10);
    EXPECT_EQ(world.TileY(341), 10);
    EXPECT_TRUE(world.CheckInvariants().empty());
    for (std::uint32_t count : {0u, 1u, 2u}) {
        // The queue is emptied so that the next frame's Think builds a fresh round from the
        // script.
        world.Object(341)->DropActions();
        // n = 1 + count; every neighbour in turn.
        world.Random().Script({count, 0, 1, 2, 3});
        world.RunFrames(1);
        std::vector<TilePoint> targets;
        int waits = 0;
        for (const smart_ptr<CharaAction>& action : world.Object(341)->GetActions()) {
            if (const auto* walk = dynamic_cast<const WalkPathAction*>(action.Get())) {
                targets.push_back(walk->GetTarget());
            }
            waits += dynamic_cast<const WaitAction*>(action.Get()) != nullptr ? 1 : 0;
        }
        const std::vector<TilePoint> expected = {{11, 10}, {9, 10}, {10, 11}};
        ASSERT_EQ(targets.size(), count + 1);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            EXPECT_EQ(targets[i], expected[i]);
        }
        // For example, count 2 gives three walks and four waits.
        EXPECT_EQ(waits, static_cast<int>(count) + 2); // Wait (5) after each walk, then Wait (10)
    }
    // Every walk of a long run goes to one of the four neighbours.
    world.Random().Script({});
    for (int i = 0; i < 1200; ++i) {
        world.RunFrames(1);
        for (const smart_ptr<CharaAction>& action : world.Object(341)->GetActions()) {
            if (const auto* walk = dynamic_cast<const WalkPathAction*>(action.Get())) {
                const int d = std::abs(walk->GetTarget().x - 10) + std::abs(walk->GetTarget().y - 10);
                ASSERT_EQ(d, 1) << "frame " << world.Frame();
            }
        }
    }
    EXPECT_EQ(world.State(341).place, 9);
}

TEST(MinorNamedOperationTest, RemoveTakesItOffTheMaps) {
    BehaviourWorld world({341});
    RTChara341::MoveToPlace9(world.Object(341));
    world.RunFrames(20);
    RTChara341::Remove(world.Object(341));
    EXPECT_EQ(world.State(341).place, 0);
    EXPECT_EQ(world.State(341).step, 0);
    // Place 0 is skipped; only the real places 1 and up must no longer list the object.
    for (int p = 1; p < GameState::kPlaceCount; ++p) {
        EXPECT_EQ(world.Game().GetPlace(p)->GetObjects().count(world.Object(341)), 0u) << p;
    }
    EXPECT_TRUE(world.CheckInvariants().empty());
    // A removed object stays off the maps through the next day start.
    world.StartDay(1);
    EXPECT_EQ(world.State(341).place, 0);
    // Both operations must accept null without crashing.
    RTChara341::Remove(nullptr);
    RTChara341::MoveToPlace9(nullptr);
}

// --- Whole days -----------------------------------------------------------------------------------------

class MinorWholeDayTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MinorWholeDayTest, ADayOfEveryObjectWithTheMinorCharactersBusyKeepsTheInvariants) {
    BehaviourWorld world;
    world.Random().Seed(GetParam());
    // Story states that set the walkers going.
    world.SetParam(9, 3);
    world.SetAdvPlayed(624);
    world.SetAdvPlayed(845);
    world.SetAdvPlayed(171);
    world.SetAdvPlayed(173);
    // These steps are the ones the placement rows give walking rounds for.
    for (auto [id, step] : {std::pair{340, 3}, {341, 1}, {346, 1}, {337, 1}}) {
        world.State(id).step = step;
    }
    world.StartDay(1);
    world.DeclareCrowdAreas();
    // The first field of each area matches the place the placement rows give that id, for example
    // 6 for 247, 12 for 279 and 9 for 341.
    world.DeclareArea(247, {6, 8, 6, 28, 6});
    world.DeclareArea(279, {12, 2, 24, 12, 27});
    world.DeclareArea(341, {9, 9, 9, 11, 11});
    for (const Area& strip :
         {Area{6, 1, 3, 33, 5}, Area{6, 2, 6, 33, 38}, Area{6, 1, 37, 33, 38}, Area{6, 1, 3, 3, 37}}) {
        world.DeclareArea(340, strip);
    }
    world.DeclareArea(346, {13, 8, 11, 14, 28});
    world.DeclareArea(346, {18, 2, 4, 21, 11});
    world.DeclareArea(346, {16, 1, 7, 20, 10});
    std::vector<std::string> broken;
    // Invariants are checked every 30 frames, and the loop stops at the first breach or when the
    // clock runs out.
    while (!world.Game().GetClock().IsTimeUp() && broken.empty()) {
        world.RunFrames(30);
        broken = world.CheckInvariants();
    }
    // gtest only evaluates the streamed message when the check fails, so front() is read only on a
    // non-empty list.
    EXPECT_TRUE(broken.empty()) << broken.front();
    // At the 18000 frames per hour that the 346 trace uses, a day of 72000 frames is four hours.
    EXPECT_EQ(world.Frame(), 72000);
    // The moves of 326 and 346 happened: both end the day elsewhere than they began.
    EXPECT_EQ(world.State(326).place, 18);
    EXPECT_EQ(world.State(346).place, 13);
    EXPECT_EQ(world.State(337).step, 3); // back at its post after the round
}

// The whole-day test runs once for each seed in DW_DAY_SEEDS.
INSTANTIATE_TEST_SUITE_P(Seeds, MinorWholeDayTest, DW_DAY_SEEDS);

// A traced day of 346: 13 -> 18 -> 16 -> 13, leaving at its first idle frames from 15:00, 16:00, 17:00.
TEST(MinorWholeDayTest, Type346MakesItsRoundOfThreePlaces) {
    BehaviourWorld world({346});
    EXPECT_EQ(world.State(346).place, 0); // the first day
    world.State(346).step = 1;
    world.StartDay(1);
    ASSERT_EQ(world.State(346).place, 13);
    std::vector<int> places = {13};
    std::vector<int> leftAt; // the frame whose Think queued the move
    // Frames at which the hours 15:00, 16:00 and 17:00 begin.
    const int from[] = {18000, 36000, 54000};
    const CharaAction* lastWalk = nullptr;
    bool moving = false;
    while (!world.Game().GetClock().IsTimeUp()) {
        // The frame is read before it runs, so it names the frame whose Think queued any new
        // action.
        const int frame = world.Frame();
        world.RunFrames(1);
        const RTChara* object = world.Object(346);
        const int place = world.State(346).place;
        // Readings of place 0 are ignored, so only real places are recorded, each change once.
        if (place != 0 && place != places.back()) {
            places.push_back(place);
        }
        bool transfer = false;
        for (const smart_ptr<CharaAction>& action : object->GetActions()) {
            transfer = transfer || dynamic_cast<const TransferAction*>(action.Get()) != nullptr;
            const auto* walk = dynamic_cast<const WalkPathAction*>(action.Get());
            // Each walk is judged only once, on the first frame it appears, by comparing its
            // address with the last walk seen.
            if (walk == nullptr || walk == lastWalk) {
                continue;
            }
            lastWalk = walk;
            // A new walk in the old place after the hour has come instead of leaving.
            if (leftAt.size() < std::size(from) && frame >= from[leftAt.size()]) {
                ADD_FAILURE() << "walk started at frame " << frame << " in place " << place;
            }
        }
        // The departure is recorded on the first frame a TransferAction shows up in the queue, not
        // on every frame it stays there.
        if (transfer && !moving) {
            leftAt.push_back(frame);
        }
        moving = transfer;
    }
    EXPECT_EQ(places, (std::vector<int>{13, 18, 16, 13}));
    ASSERT_EQ(leftAt.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GE(leftAt[i], from[i]);
        // Each departure must come no more than 700 frames after its hour.
        EXPECT_LT(leftAt[i], from[i] + 700) << "at most one walk and wait past the hour";
    }
}
