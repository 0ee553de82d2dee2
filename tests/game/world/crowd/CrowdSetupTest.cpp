// The crowd's classes in the factory, its set-up routines, the seat poses and the record checks.

#include "game/world/PlacedObjectTable.h"
#include "game/world/characters/CrowdFactory.h"
#include "game/world/characters/RTChara100.h"
#include "game/world/characters/RTChara121.h"
#include "game/world/characters/RTChara125.h"
#include "game/world/characters/RTChara142.h"
#include "game/world/characters/RTChara143.h"
#include "game/world/characters/RTChara148.h"
#include "game/world/characters/RTChara152.h"
#include "game/world/characters/RTChara160.h"
#include "game/world/characters/RTChara163.h"
#include "game/world/characters/RTChara165.h"
#include "game/world/characters/RTChara175.h"
#include "game/world/characters/RTChara180.h"
#include "game/world/characters/RTChara190.h"
#include "game/world/characters/RTChara191.h"
#include "game/world/characters/RTChara192.h"
#include "game/world/characters/RTChara193.h"
#include "game/world/characters/RTChara195.h"
#include "game/world/characters/RTChara227.h"
#include "game/world/characters/RTChara248.h"
#include "game/world/characters/RTChara266.h"
#include "game/world/characters/RTChara272.h"
#include "game/world/characters/RTChara288.h"
#include "game/world/characters/RTChara290.h"
#include "game/world/characters/RTChara291.h"
#include "game/world/characters/RTChara293.h"
#include "game/world/characters/RTChara294.h"
#include "game/world/characters/RTChara302.h"
#include "game/world/characters/RTChara304.h"
#include "game/world/characters/RTChara323.h"
#include "game/world/characters/RTChara327.h"
#include "game/world/characters/RTChara400.h"
#include "game/world/characters/RTChara402.h"
#include "game/world/characters/RTChara403.h"
#include "game/world/characters/RTChara404.h"
#include "game/world/characters/RTChara405.h"
#include "game/world/characters/RTChara410.h"
#include "game/world/characters/RTChara422.h"
#include "game/world/characters/RTChara423.h"
#include "game/world/characters/RTChara424.h"
#include "game/world/characters/RTChara450.h"
#include "game/world/characters/RTChara454.h"
#include "game/world/characters/RTChara465.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

using behaviourtest::BehaviourWorld;
using behaviourtest::CountingRandom;

// For each id in every range the registry's factory must build an object whose dynamic class is
// exactly the listed one; one class can own spans that are not adjacent, as RTChara152 takes
// 152–159 and 161–162 while 160 goes to RTChara160.
TEST(CrowdFactoryTest, EveryCrowdIdMakesItsOwnClass) {
    // One inclusive span of ids, first to last, and the class every id in it must produce; a
    // single-id span has first equal to last.
    struct Range {
        int first;
        int last;
        // std::type_index wraps the typeid result so it can sit in an aggregate and be compared
        // with ==.
        std::type_index type;
    };
    // clang-format off
    const Range ranges[] = {
        {100, 120, typeid(RTChara100)}, {128, 130, typeid(RTChara100)}, {132, 141, typeid(RTChara100)},
        {145, 145, typeid(RTChara100)}, {166, 174, typeid(RTChara100)}, {176, 177, typeid(RTChara100)},
        {179, 179, typeid(RTChara100)}, {183, 187, typeid(RTChara100)}, {194, 194, typeid(RTChara100)},
        {209, 221, typeid(RTChara100)}, {226, 226, typeid(RTChara100)}, {234, 246, typeid(RTChara100)},
        {253, 265, typeid(RTChara100)}, {282, 287, typeid(RTChara100)}, {313, 316, typeid(RTChara100)},
        {318, 319, typeid(RTChara100)}, {321, 321, typeid(RTChara100)}, {325, 325, typeid(RTChara100)},
        {342, 342, typeid(RTChara100)}, {349, 351, typeid(RTChara100)}, {439, 439, typeid(RTChara100)},
        {500, 502, typeid(RTChara100)}, {504, 538, typeid(RTChara100)},
        {121, 124, typeid(RTChara121)}, {125, 127, typeid(RTChara125)}, {142, 142, typeid(RTChara142)},
        {143, 144, typeid(RTChara143)}, {148, 151, typeid(RTChara148)}, {152, 159, typeid(RTChara152)},
        {161, 162, typeid(RTChara152)}, {160, 160, typeid(RTChara160)}, {163, 164, typeid(RTChara163)},
        {165, 165, typeid(RTChara165)}, {175, 175, typeid(RTChara175)}, {178, 178, typeid(RTChara175)},
        {207, 208, typeid(RTChara175)}, {180, 181, typeid(RTChara180)}, {188, 189, typeid(RTChara180)},
        {232, 233, typeid(RTChara180)}, {267, 271, typeid(RTChara180)}, {274, 278, typeid(RTChara180)},
        {281, 281, typeid(RTChara180)}, {322, 322, typeid(RTChara180)}, {190, 190, typeid(RTChara190)},
        {191, 191, typeid(RTChara191)}, {192, 192, typeid(RTChara192)}, {193, 193, typeid(RTChara193)},
        {195, 206, typeid(RTChara195)}, {222, 225, typeid(RTChara195)}, {227, 231, typeid(RTChara227)},
        {248, 252, typeid(RTChara248)}, {266, 266, typeid(RTChara266)}, {272, 273, typeid(RTChara272)},
        {288, 289, typeid(RTChara288)}, {290, 290, typeid(RTChara290)}, {291, 292, typeid(RTChara291)},
        {293, 293, typeid(RTChara293)}, {294, 300, typeid(RTChara294)}, {302, 303, typeid(RTChara302)},
        {305, 312, typeid(RTChara302)}, {304, 304, typeid(RTChara304)}, {323, 324, typeid(RTChara323)},
        {348, 348, typeid(RTChara323)}, {440, 449, typeid(RTChara323)}, {327, 336, typeid(RTChara327)},
        {400, 401, typeid(RTChara400)}, {402, 402, typeid(RTChara402)}, {403, 403, typeid(RTChara403)},
        {404, 404, typeid(RTChara404)}, {406, 409, typeid(RTChara404)}, {405, 405, typeid(RTChara405)},
        {410, 417, typeid(RTChara410)}, {422, 422, typeid(RTChara422)}, {423, 423, typeid(RTChara423)},
        {424, 424, typeid(RTChara424)}, {450, 453, typeid(RTChara450)}, {454, 464, typeid(RTChara454)},
        {465, 491, typeid(RTChara465)},
    };
    // clang-format on
    MapObjectRegistry registry(nullptr);
    // Counts every id tried, so dropping or shortening a range fails the total below even though
    // each per-id check would still pass.
    int made = 0;
    for (const Range& range : ranges) {
        for (int id = range.first; id <= range.last; ++id) {
            RTChara* object = registry.CreateMapObject(id, 0, 0, 0);
            // ASSERT ends the test at the first id with no object, streaming that id, so the
            // typeid below never dereferences null.
            ASSERT_NE(object, nullptr) << id;
            // typeid on the dereferenced polymorphic object gives its most derived class, so an
            // object of a subclass of the listed class fails too.
            EXPECT_EQ(std::type_index(typeid(*object)), range.type) << "id " << id;
            ++made;
        }
    }
    // The placed objects but the minor characters 247 and 279; 423 and 424; 510, 534 and 535.
    EXPECT_EQ(made, 338 + 2 + 3);
    // An id outside every range, here 20, yields no behaviour at all.
    EXPECT_EQ(CreateCrowdBehaviour(20), nullptr);
}

namespace {

// Only speed and step are read through this marker; for them the loop expects the seeded 99 and 9.
constexpr int kSame = -99; // the field keeps its value from before the set-up

// One row per set-up run: the class to create, the routine, its record words and the fields
// expected afterwards; tileX and tileY are tiles, turned into pixel centres by the loop, and kept
// is how many record words the object stores.
struct SetupCase {
    const char* name;
    int id; // an object of the routine's own class
    PlacedRoutine routine;
    // The record handed to RunPlacedSetup; its length differs per routine, from 2 words for 454 to
    // 11 for 180.
    std::vector<int> words;
    int place, tileX, tileY, motion, direction, speed, kept, step;
};

} // namespace

// A routine does not simply copy its words: "454" gets two words yet sets place 11 and direction
// 3, "465" turns {1, 6, 0, 3, 0} into place 19, motion 36 and direction 2, and "294" leaves place
// 7 and tile (2, 2) as seeded. Trace of "100": words {1, 24, 67, 0, 1} give place 1, x = 24 * 16 +
// 8 = 392, y = 67 * 16 + 8 = 1080, motion 0, direction 1, speed still 99 and no kept words.
TEST(CrowdSetupTest, EachRoutineWritesItsFieldsAndKeepsItsWords) {
    // Before the set-up: place 7, tile (2, 2), pose (7, 7), speed 99, step 9.
    // clang-format off
    const SetupCase cases[] = {
        {"100", 100, PlacedRoutine::R100, {1, 24, 67, 0, 1}, 1, 24, 67, 0, 1, kSame, 0, kSame},
        {"323", 323, PlacedRoutine::R323, {14, 10, 10, 5, 3}, 14, 10, 10, 5, 3, kSame, 5, kSame},
        {"450 keep-step 0", 450, PlacedRoutine::R450, {11, 30, 60, 0, 2}, 11, 30, 60, 0, 2, kSame, 0, 0},
        {"450 keep-step 1", 450, PlacedRoutine::R450, {11, 30, 60, 1, 2}, 11, 30, 60, 0, 2, kSame, 0, kSame},
        {"454", 454, PlacedRoutine::R454, {3, 43}, 11, 3, 43, 0, 3, kSame, 5, kSame},
        {"465", 465, PlacedRoutine::R465, {1, 6, 0, 3, 0}, 19, 1, 6, 36, 2, kSame, 5, kSame},
        {"143", 143, PlacedRoutine::R143, {50, 16, 3, 90, 30}, 1, 50, 16, 0, 3, 24, 5, kSame},
        {"195", 195, PlacedRoutine::R195, {10, 10, 1, 60, 30}, 5, 10, 10, 0, 1, 24, 5, kSame},
        {"121", 121, PlacedRoutine::R121, {120, 30, 50, 12, 3}, 1, 50, 12, 0, 3, 13, 5, kSame},
        {"125", 125, PlacedRoutine::R125, {35, 12, 45, 12, 20}, 1, 35, 12, 2, 2, 20, 5, kSame},
        {"400", 400, PlacedRoutine::R400, {60, 0, 35, 20, 35, 10, 20}, 1, 35, 20, 0, 1, 20, 7, kSame},
        {"410", 410, PlacedRoutine::R410, {40, 20, 10, 20, 16, 120, 0}, 5, 40, 20, 0, 0, 16, 7, kSame},
        {"403", 403, PlacedRoutine::R403, {40, 40, 13, 21, 21, 28, 5, 1}, 1, 13, 21, -1, 0, 5, 8, kSame},
        {"175", 175, PlacedRoutine::R175, {3, 20, 30, 20, 40, 1, 24, 60}, 3, 20, 30, 1, 3, 24, 8, kSame},
        {"180", 180, PlacedRoutine::R180, {3, 9, 13, 9, 13, 11, 15, 1, 24, 300, 0}, 3, 9, 13, 7, 7, 24, 11, kSame},
        {"148", 148, PlacedRoutine::R148, {4, 5}, 1, 4, 5, 0, 0, 13, 2, kSame},
        {"152", 152, PlacedRoutine::R152, {2, 3, 12}, 1, 66, 44, 0, 1, 24, 3, 1},
        {"163", 163, PlacedRoutine::R163, {1, 12, 3}, 1, 63, 49, 0, 2, 24, 3, kSame},
        {"227", 227, PlacedRoutine::R227, {20, 10, 30, 16}, 6, 20, 10, 7, 7, 16, 4, kSame},
        {"248", 248, PlacedRoutine::R248, {15, 32, 2, 12, 5}, 8, 15, 32, 1, 0, 12, 5, kSame},
        {"272", 272, PlacedRoutine::R272, {17, 20, 24, 60}, 11, 17, 20, 7, 7, 24, 4, kSame},
        {"288", 288, PlacedRoutine::R288, {5, 30, 20, 60}, 15, 5, 30, 7, 7, 20, 4, kSame},
        {"327", 327, PlacedRoutine::R327, {30, 30, 16}, 9, 30, 30, 7, 7, 16, 3, kSame},
        {"190", 190, PlacedRoutine::R190, {20, 40, 3, 20, 20, 2}, 2, 20, 40, 0, 3, 24, 6, kSame},
        {"193", 193, PlacedRoutine::R193, {24, 40, 1, 30, 30, 40, 40, 120}, 2, 24, 40, 0, 1, 24, 8, kSame},
        {"294", 294, PlacedRoutine::R294, {10, 30, 3}, 7, 2, 2, 7, 7, 24, 3, kSame},
    };
    // clang-format on
    MapObjectRegistry registry(nullptr);
    for (const SetupCase& c : cases) {
        // The two rows with id 450 are told apart in failure messages only by this name.
        SCOPED_TRACE(c.name);
        RTChara* object = registry.CreateMapObject(c.id, 0, 0, 0);
        ASSERT_NE(object, nullptr);
        CharacterState& state = object->GetState();
        // Seeds each checked field with a known value, so a field the routine leaves alone shows
        // up as that value, as the pose (7, 7) kept by "227" and "180".
        state.place = 7;
        state.SetTile(2, 2);
        state.SetPose(7, 7, true);
        state.SetSpeed(99);
        state.step = 9;
        RunPlacedSetup(c.routine, *object, c.words);
        EXPECT_EQ(state.place, c.place);
        // Positions are checked in pixels at the tile centre, tile * 16 + 8; for "323" tile (10,
        // 10) means x = y = 168.
        EXPECT_EQ(state.x, c.tileX * 16 + 8);
        EXPECT_EQ(state.y, c.tileY * 16 + 8);
        EXPECT_EQ(state.motion, c.motion);
        EXPECT_EQ(state.direction, c.direction);
        EXPECT_EQ(state.speed, c.speed == kSame ? 99 : c.speed);
        // How many record words the object keeps, from none for "100" up to all 11 for "180".
        EXPECT_EQ(KeptWordCount(state), c.kept);
        // "450 keep-step 0" differs from "450 keep-step 1" only in the fourth word, and only the 0
        // resets step from 9 to 0.
        EXPECT_EQ(state.step, c.step == kSame ? 9 : c.step);
    }
}

// The kept record of 454 is built rather than copied: place 11, the two given words, then motion 0
// and direction 3, the values the set-up table expects for "454".
TEST(CrowdSetupTest, KeptRecordsOfTheBuiltAndPhasedRoutines) {
    MapObjectRegistry registry(nullptr);
    RTChara* bench = registry.CreateMapObject(454, 0, 0, 0);
    RunPlacedSetup(PlacedRoutine::R454, *bench, std::vector<int>{3, 43});
    EXPECT_EQ(KeptWords(bench->GetState()), (std::vector<int>{11, 3, 43, 0, 3}));
    // Id 466 falls in 465–491, so it is an RTChara465 and runs the same routine as 465.
    RTChara* seat = registry.CreateMapObject(466, 0, 0, 0);
    RunPlacedSetup(PlacedRoutine::R465, *seat, std::vector<int>{2, 6, 0, 0, 1});
    EXPECT_EQ(KeptWords(seat->GetState()), (std::vector<int>{2, 6, 0, 3, 1})); // the set-up makes phase 3
}

// The number of queued opening moves follows one record word: for R152 a second word of 3, 2 or 0
// queues 5, 3 or 1 moves, and for R163 a first word of 0, 1 or 2 queues 5, 3 or 1.
TEST(CrowdSetupTest, LineSetupsQueueTheirOpeningMoves) {
    struct Case {
        int id;
        PlacedRoutine routine;
        std::vector<int> words;
        std::size_t queued;
    };
    MapObjectRegistry registry(nullptr);
    for (const Case& c :
         {Case{152, PlacedRoutine::R152, {0, 3, 10}, 5}, Case{153, PlacedRoutine::R152, {0, 2, 10}, 3},
          Case{154, PlacedRoutine::R152, {0, 0, 10}, 1}, Case{163, PlacedRoutine::R163, {0, 12, 2}, 5},
          Case{164, PlacedRoutine::R163, {1, 12, 2}, 3}, Case{165, PlacedRoutine::R163, {2, 12, 2}, 1}}) {
        RTChara* object = registry.CreateMapObject(c.id, 0, 0, 0);
        RunPlacedSetup(c.routine, *object, c.words);
        EXPECT_EQ(object->GetActionCount(), c.queued) << c.id;
    }
}

// The walk counter is pinned by the one value the random source hands out: 13 % 10 + 5 = 8, from
// exactly one draw; the set-up of 148 leaves its corner index at 0.
TEST(CrowdSetupTest, WalkCounterAndCornerIndexOfTheirOwnClasses) {
    CountingRandom random(std::vector<std::uint32_t>{13});
    // While this scope lives the set-ups draw from random, which is why Drawn() can count them.
    TovRandom::Scoped scope(random);
    MapObjectRegistry registry(nullptr);
    auto* walker = dynamic_cast<RTChara248*>(registry.CreateMapObject(248, 0, 0, 0));
    RunPlacedSetup(PlacedRoutine::R248, *walker, std::vector<int>{15, 32, 2, 12, 5});
    EXPECT_EQ(walker->GetWalkCounter(), 13 % 10 + 5);
    EXPECT_EQ(random.Drawn(), 1u);
    auto* runner = dynamic_cast<RTChara148*>(registry.CreateMapObject(148, 0, 0, 0));
    RunPlacedSetup(PlacedRoutine::R148, *runner, std::vector<int>{4, 5});
    EXPECT_EQ(runner->GetCornerIndex(), 0);
}

// 180 needs 11 record words; with 3 the set-up must change nothing, keep no words and log the
// count it got against the count it needs.
TEST(CrowdSetupTest, ARecordTooShortLeavesTheObjectAsCreated) {
    BehaviourWorld world({100});
    MapObjectRegistry registry(nullptr);
    RTChara* object = registry.CreateMapObject(180, 0, 0, 0);
    const CharacterState before = object->GetState();
    RunPlacedSetup(PlacedRoutine::R180, *object, std::vector<int>{3, 9, 13});
    EXPECT_EQ(object->GetState().place, before.place);
    EXPECT_EQ(object->GetState().x, before.x);
    EXPECT_EQ(KeptWordCount(object->GetState()), 0);
    EXPECT_NE(world.LogText().find("RTChara180::Setup: object 180 has 3 record words, needs 11"), std::string::npos);
}

// Each row holds 12 entries, 4 phases by 3 columns, so the 108-entry table has rows 0 to 8 and row
// 9 starts past its end; row 1 is row 0 plus 1 in every entry.
TEST(SeatPoseTest, TheTablesRowsAndTheirPhases) {
    // Rows 0 and 1 of the 108-entry table, phases 0-3 with columns 0-2.
    const int row0[12] = {0, 3, 6, 9, 9, 9, 6, 6, 6, 36, 36, 36};
    const int row1[12] = {1, 4, 7, 10, 10, 10, 7, 7, 7, 37, 37, 37};
    // i / 3 is the phase and i % 3 the column; i = 7 gives phase 2, column 1 and the value 6 in
    // row 0.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(RTChara465::SeatMotion(0, i / 3, i % 3), row0[i]) << i;
        EXPECT_EQ(RTChara465::SeatMotion(1, i / 3, i % 3), row1[i]) << i;
    }
    // Row 3 at phase 3, column 0 gives 36, the same value as row 0 at phase 3.
    EXPECT_EQ(RTChara465::SeatMotion(3, 3, 0), 36);
    EXPECT_EQ(RTChara465::SeatMotion(4, 0, 2), 12 + 1 + 6);
    EXPECT_EQ(RTChara465::SeatMotion(9, 0, 0), -1); // past the table
}

// CheckPlacedRecord returns how many faults it found in one record and logs each; every bad case
// must return at least 1 with its own text in the log.
TEST(RecordCheckTest, EachFaultIsLogged) {
    BehaviourWorld world({100});
    struct Case {
        const char* name;
        PlacedRoutine routine;
        std::vector<int> words;
        const char* logged;
    };
    // clang-format off
    const Case cases[] = {
        {"inverted area", PlacedRoutine::R180, {3, 40, 40, 45, 35, 35, 45, 1, 24, 300, 0}, "has inverted bounds"},
        {"tile off the map", PlacedRoutine::R100, {1, 85, 10, 0, 3}, "tile (85, 10) of place 1 is outside"},
        {"tile on the wall", PlacedRoutine::R450, {11, 0, 10, 0, 3}, "tile (0, 10) of place 11 is outside"},
        {"straight walk on its target", PlacedRoutine::R227, {20, 10, 10, 24}, "starts on its own target 10"},
        {"line offset 1", PlacedRoutine::R163, {0, 12, 1}, "starts on its own target 54"},
        {"pose wait below 0", PlacedRoutine::R163, {0, 60, 4}, "waits -312 frames"},
        {"pose wait of the line", PlacedRoutine::R152, {10, 0, 20}, "waits -306 frames"},
        {"slide on its target", PlacedRoutine::R403, {0, 60, 16, 28, 21, 28, 5, 1}, "the first slide starts"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_GE(CheckPlacedRecord(world.Game(), 999, c.routine, c.words), 1) << c.name;
        // Tile x 85 and tile x 0 are both logged as outside, so the border column is refused as
        // well as tiles past the map.
        EXPECT_NE(world.LogText().find(c.logged), std::string::npos) << c.name;
    }
    // This 180 record differs from the inverted-area case only in words 3 to 6, and it passes with
    // no fault.
    EXPECT_EQ(CheckPlacedRecord(world.Game(), 999, PlacedRoutine::R180,
                                std::vector<int>{3, 40, 40, 35, 38, 45, 38, 1, 24, 300, 0}),
              0);
}
