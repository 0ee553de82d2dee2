// Classmates 23 to 38 on the shared story messages, type by type: where the festival-eve seat and return
// (809, 815) leave each one and its seat prop, the two evening poses (912, 917), the place-19 gathering and
// its end (848, 852); the walk of types 29, 33 and 37 to their seat props; type 28's day start at steps 18
// and 6, and type 3's tour under the sample data's travel times.

#include "game/world/characters/RTCharaKit.h"
#include "tests/game/world/classmates/ClassmateSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using behaviourtest::BehaviourWorld;
using namespace classmatetest;

namespace {

// Every seat prop a late classmate touches.
constexpr std::initializer_list<int> kProps = {456, 457, 458, 459, 460};
// Index of the kept word the tests treat as a prop's phase. Writing index 3 needs at least four
// kept words, so the ASSERT on WriteKeptWord in the setup also checks that each prop carries that
// many.
constexpr int kPhaseWord = 3;
// Where the tests put object 460, so that type 34's seat below it is read from it.
constexpr TilePoint kMark460 = {40, 20};

// One expected result of a message: place, tile, motion, direction, icon and step. prop names the
// one seat prop expected to change along with the classmate.
struct SeatSpotRow {
    int id;
    int message;
    int place, x, y, motion, direction, icon, step; // icon kKeep: unchanged
    int prop = 0;                                   // the seat prop that follows, 0 for none
};

// Gives failure messages a label such as "type 29 message 815".
std::string MessageName(int id, int message) {
    return "type " + std::to_string(id) + " message " + std::to_string(message);
}

} // namespace

// Every row gets a fresh world with the classmate and all five props. Object 460 is put on
// kMark460, so type 34's 815 spot is expected at (40, 21), one row below it. Props start at motion
// 7 and phase 9, and the classmate at icon 9 and pose (7, 2). These values are chosen so that
// anything the message leaves alone is easy to spot.
TEST(LateSharedMessageTest, FestivalEveSeatAndReturn) {
    // clang-format off
    const SeatSpotRow rows[] = {
        {23, 809, 1, 13, 21, 3, 3, 5, 6},      {23, 815, 11, 5, 46, 2, 1, 0, 5},
        {24, 809, 4, 7, 5, 0, 0, 1, 6},        {24, 815, 19, 10, 10, 2, 1, 0, 4},
        {25, 809, 10, 17, 12, 0, 3, 1, 16},    {25, 815, 11, 9, 33, 3, 3, 0, 14},
        {26, 809, 1, 70, 67, 0, 3, 4, 6},      {26, 815, 19, 10, 7, 2, 1, 0, 4},
        {26, 917, 1, 10, 7, 0, 1, kKeep, 4}, // its 917 is a spot of its own in the place it is in
        {27, 809, 2, 13, 26, 0, 3, 1, 3},      {27, 815, 11, 9, 46, 2, 1, 0, 2},
        {28, 809, 6, 35, 13, 0, 0, 5, 13},     {28, 815, 11, 3, 33, 2, 3, 0, 4},
        {29, 809, 15, 3, 58, 0, 2, 1, 5, 457}, {29, 815, 11, 7, 43, 2, 3, 0, 2, 457},
        {30, 809, 15, 8, 6, 0, 2, 1, 9},       {30, 815, 19, 10, 13, 4, 1, 0, 8},
        {31, 809, 1, 32, 14, 1, 0, 1, 8},      {31, 815, 11, 7, 46, 2, 1, 0, 5},
        {32, 809, 9, 5, 12, 0, 3, 4, 7, 458},  {32, 815, 11, 9, 43, 3, 3, 0, 3, 458},
        {33, 809, 2, 13, 55, 0, 3, 1, 5, 456}, {33, 815, 11, 5, 43, 2, 3, 0, 4, 456},
        {34, 809, 1, 70, 44, 0, 1, 1, 4},      {34, 815, 11, kMark460.x, kMark460.y + 1, 2, 1, 0, 3},
        {35, 809, 15, 17, 67, 0, 0, kKeep, 7}, {35, 815, 11, 11, 33, 2, 3, kKeep, 1},
        {36, 809, 1, 20, 15, 0, 0, 1, 19},     {36, 815, 19, 3, 15, 0, 0, 0, 3},
        {37, 809, 3, 17, 18, 0, 0, 6, 10, 459}, {37, 815, 11, 11, 43, 2, 3, 0, 9, 459},
        {38, 809, 5, 23, 17, 3, 3, 1, 5},      {38, 815, 19, 2, 13, 2, 1, 0, 2},
    };
    // clang-format on
    for (const SeatSpotRow& row : rows) {
        const std::string name = MessageName(row.id, row.message);
        std::vector<int> ids = {row.id};
        ids.insert(ids.end(), kProps);
        BehaviourWorld world(ids);
        world.State(460).SetTile(kMark460.x, kMark460.y);
        for (const int prop : kProps) {
            world.State(prop).motion = 7;
            // If a prop had fewer than four kept words, the write would fail and the phase check
            // below would mean nothing, so the setup stops here instead.
            ASSERT_TRUE(WriteKeptWord(world.State(prop), kPhaseWord, 9)) << prop;
        }
        CharacterState& state = world.State(row.id);
        state.icon = 9;
        state.SetPose(7, 2);
        // A 100-frame wait is queued first. The message must place the classmate at once without
        // clearing that wait.
        world.Object(row.id)->Wait(100);
        const std::size_t queued = world.Object(row.id)->GetActionCount();
        world.Message(row.id, row.message);
        ExpectSpot(world, row.id, {row.place, row.x, row.y, row.motion, row.direction, row.icon, row.step}, name);
        EXPECT_EQ(world.Object(row.id)->GetActionCount(), queued) << name << ": the queue is not cleared";
        // The prop that follows the classmate gets motion and phase 1 on 815 and 0 on 809. Every
        // other prop must keep its 7 and 9.
        const int propValue = row.message == 815 ? 1 : 0;
        for (const int prop : kProps) {
            const bool follows = prop == row.prop;
            EXPECT_EQ(world.State(prop).motion, follows ? propValue : 7) << name << ", object " << prop;
            EXPECT_EQ(KeptWord(world.State(prop), kPhaseWord), follows ? propValue : 9)
                << name << ", phase word of object " << prop;
        }
        EXPECT_TRUE(world.CheckInvariants().empty()) << name;
    }
}

// With ADV 662 played, message 815 must leave type 28 untouched. The snapshot of its whole state
// and the length of its queue are both compared.
TEST(LateSharedMessageTest, Type28Ignores815OnceADV662WasPlayed) {
    BehaviourWorld world({28});
    world.SetAdvPlayed(662);
    world.State(28).step = 10;
    world.Object(28)->Wait(100);
    const Snapshot before = Snap(world.State(28));
    const std::size_t queued = world.Object(28)->GetActionCount();
    world.Message(28, 815);
    EXPECT_EQ(Snap(world.State(28)), before);
    EXPECT_EQ(world.Object(28)->GetActionCount(), queued);
}

// Messages 912 and 917 only set a motion. The one exception is type 28's 917, which also sets the
// icon to 0. Types without a 917 row are not checked for it.
TEST(LateSharedMessageTest, EveningPoses) {
    struct Row {
        int id, message, motion, icon; // icon kKeep: unchanged
    };
    // clang-format off
    const Row rows[] = {
        {23, 912, 2, kKeep}, {23, 917, 3, kKeep}, {24, 912, 2, kKeep}, {24, 917, 0, kKeep},
        {25, 912, 3, kKeep}, {25, 917, 0, kKeep}, {26, 912, 2, kKeep}, {27, 912, 2, kKeep},
        {27, 917, 3, kKeep}, {28, 912, 2, kKeep}, {28, 917, 0, 0},     {29, 912, 2, kKeep},
        {29, 917, 3, kKeep}, {30, 912, 4, kKeep}, {30, 917, 0, kKeep}, {31, 912, 2, kKeep},
        {31, 917, 3, kKeep}, {32, 912, 3, kKeep}, {32, 917, 4, kKeep}, {33, 912, 2, kKeep},
        {33, 917, 3, kKeep}, {34, 912, 2, kKeep}, {34, 917, 3, kKeep}, {35, 912, 2, kKeep},
        {35, 917, 0, kKeep}, {36, 912, 3, kKeep}, {36, 917, 0, kKeep}, {37, 912, 2, kKeep},
        {37, 917, 3, kKeep}, {38, 912, 2, kKeep}, {38, 917, 0, kKeep},
    };
    // clang-format on
    for (const Row& row : rows) {
        const std::string name = MessageName(row.id, row.message);
        BehaviourWorld world({row.id});
        CharacterState& state = world.State(row.id);
        state.SetPose(7, 2);
        state.icon = 9;
        const Snapshot before = Snap(state);
        world.Message(row.id, row.message);
        EXPECT_EQ(state.motion, row.motion) << name;
        EXPECT_EQ(state.icon, row.icon == kKeep ? 9 : row.icon) << name;
        // The two fields the message may change are copied back from the snapshot, so the
        // comparison that follows covers every other field.
        Snapshot rest = Snap(state);
        rest.motion = before.motion;
        rest.icon = before.icon;
        EXPECT_EQ(rest, before) << name << ": only the motion (and type 28's icon) changes";
    }
}

// Message 848 with argument 40 sets the step, and for types 28 and 35 the icon, straight away. The
// classmate stays on its tile and in its place for the 40 frames that follow. It then walks to its
// spot in place 19, where it ends with motion 0 and the row's direction, end icon and end step.
TEST(LateSharedMessageTest, GatheringInPlace19) {
    struct Row {
        int id, step, icon; // icon kKeep: unchanged on the way
        int x, y, direction, endStep, endIcon;
    };
    const Row rows[] = {
        {25, 17, kKeep, 9, 21, 0, 18, 1},
        {28, 14, 5, 9, 22, 2, 15, 5},
        {35, 8, 5, 10, 21, 3, 9, 5},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({row.id});
        world.State(row.id).icon = 9;
        const int startX = world.TileX(row.id);
        const int startPlace = world.State(row.id).place;
        world.Message(row.id, 848, 40);
        EXPECT_EQ(world.State(row.id).step, row.step) << row.id;
        EXPECT_EQ(world.State(row.id).icon, row.icon == kKeep ? 9 : row.icon) << row.id;
        world.RunFrames(40);
        EXPECT_EQ(world.TileX(row.id), startX) << "nothing moves during the wait, type " << row.id;
        EXPECT_EQ(world.State(row.id).place, startPlace) << row.id;
        // RunUntilIdle is expected to return a positive count when the queue empties within 20000
        // frames. The ASSERT stops this row if the walk never finishes.
        ASSERT_GT(world.RunUntilIdle(row.id, 20000), 0) << row.id;
        ExpectSpot(world, row.id, {19, row.x, row.y, 0, row.direction, row.endIcon, row.endStep},
                   "type " + std::to_string(row.id));
        EXPECT_TRUE(world.CheckInvariants().empty()) << row.id;
    }
}

// Message 852 from step 15 ends the gathering. Type 25 goes to step 4 with icon 0, and type 35 to
// step 1 keeping its icon. Type 28 goes to step 5 with icon 6 only when parameter 33 is not 2 and
// parameter 31 is 3. Otherwise it goes to step 4 with icon 0.
TEST(LateSharedMessageTest, GatheringEnds) {
    struct Row {
        const char* name;
        int id;
        int param33, param31;
        int step, icon; // icon kKeep: unchanged
    };
    const Row rows[] = {
        {"25", 25, 0, 0, 4, 0},
        {"28, parameter 33 at 2", 28, 2, 3, 4, 0},
        {"28, parameter 31 not 3", 28, 0, 2, 4, 0},
        {"28, mail partner of the day", 28, 0, 3, 5, 6},
        {"35 keeps its icon", 35, 0, 0, 1, kKeep},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({row.id});
        world.SetParam(33, row.param33);
        world.SetParam(31, row.param31);
        world.State(row.id).icon = 9;
        world.State(row.id).step = 15;
        world.Message(row.id, 852);
        EXPECT_EQ(world.State(row.id).step, row.step) << row.name;
        EXPECT_EQ(world.State(row.id).icon, row.icon == kKeep ? 9 : row.icon) << row.name;
    }
}

// Each row starts day 1 with partner 3, parameter 52 at 0 and icon 9. Step 18 sets parameter 52 to
// 1. Step 6 ends the partnership. Steps 3 and 4 keep both and keep icon 9. Whatever the step, type
// 28 ends at place 11 on tile (3, 33) at step 4.
TEST(LateClassmateDayStartTest, Type28AtSteps18And6SetsParameter52OrEndsThePartnership) {
    struct Row {
        int step;
        int param52, hasPartner, icon;
    };
    const Row rows[] = {
        {18, 1, 1, 0}, // the walk back from the club room cut short by the day's end
        {6, 0, 0, 0},  // the partnership of the day ends with it
        {3, 0, 1, 9},
        {4, 0, 1, 9},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({28});
        world.SetParam(52, 0);
        world.SetPartner(3);
        world.State(28).step = row.step;
        world.State(28).icon = 9;
        world.StartDay(1);
        EXPECT_EQ(world.Block().GetParam(52), row.param52) << "step " << row.step;
        EXPECT_EQ(world.Block().HasPartner() ? 1 : 0, row.hasPartner) << "step " << row.step;
        EXPECT_EQ(world.State(28).icon, row.icon) << "step " << row.step;
        EXPECT_EQ(world.State(28).place, 11) << "step " << row.step;
        EXPECT_EQ(world.TileX(28), 3) << "step " << row.step;
        EXPECT_EQ(world.TileY(28), 33) << "step " << row.step;
        EXPECT_EQ(world.State(28).step, 4) << "step " << row.step;
    }
}

// Type 3's tour is run with the travel times from the sample config instead of the test world's
// own. The config is copied into the working directory, replacing any earlier copy, so repeated
// runs load the same file.
TEST(MessageSequenceTest, Type3TourUnderTheSampleTravelTimes) {
    BehaviourWorld world({3, 348});
    std::filesystem::copy_file(std::filesystem::path(DW_SOURCE_DIR) / "data-src" / "game_config.txt", "game_config.txt",
                               std::filesystem::copy_options::overwrite_existing);
    GameConfig& config = world.Game().GetConfig();
    ASSERT_EQ(config.LoadGameConfig("game_config.txt"), GameConfig::kOk);
    // The sample's own times between places; the trips to and from place 0 (off the maps) cost none.
    ASSERT_GT(config.GetTravelTime(8, 1), 0);
    // The sample's time from 8 to 1 must differ from the test world's, or the test could not show
    // which table was used.
    ASSERT_NE(config.GetTravelTime(8, 1), behaviourtest::TravelTime(8, 1));
    ASSERT_EQ(config.GetTravelTime(8, 0), 0);
    ASSERT_EQ(config.GetTravelTime(0, 8), 0);
    const int argument = 90;
    // Message 154 with argument 90 starts the tour and sets the speed to 10. Type 3's home spot is
    // checked at the end with speed 24.
    world.Message(3, 154, argument);
    EXPECT_EQ(world.State(3).speed, 10);
    int frames = 0;
    int away = 0;
    int leftAt = -1;
    std::vector<TilePoint> tour;
    // Each frame at place 0 counts as away, and leftAt keeps the first such frame. Until then,
    // each new tile is appended to tour, with repeats of the previous tile skipped.
    while (world.Object(3)->HasActions() && frames < 40000) {
        world.RunFrames(1);
        ++frames;
        const CharacterState& s = world.State(3);
        if (s.place == 0) {
            ++away;
            leftAt = leftAt < 0 ? frames : leftAt;
        } else if (leftAt < 0 && (tour.empty() || !(tour.back() == TilePoint{world.TileX(3), world.TileY(3)}))) {
            tour.push_back({world.TileX(3), world.TileY(3)});
        }
    }
    // Away for the hour and both transfers, and not for any time between two of the places.
    EXPECT_GE(away, 18000);
    // Time away is the 18000 frames the message comment calls the hour, plus the two transfers to
    // and from place 0, which the sample costs at 0. That allows at most 4 extra frames.
    EXPECT_LE(away, 18004);
    // The tour at speed 10: every tile it passed on the way, in order, before it left.
    const TilePoint stops[] = {{1, 18}, {20, 11}, {13, 25}, {11, 28}, {20, 40}, {14, 37}, {4, 20}, {13, 32}, {21, 18}};
    auto next = tour.begin();
    for (const TilePoint& stop : stops) {
        // Each search starts from the previous match, so the stops must appear in tour in this
        // order. Other tiles may come between them.
        next = std::find(next, tour.end(), stop);
        EXPECT_NE(next, tour.end()) << "tour tile (" << stop.x << ", " << stop.y << ") in order";
    }
    // The bound is the 90-frame argument plus 10 frames for each tile counted here. With 9
    // recorded tiles it is 90 + 10 × 7 = 160.
    EXPECT_GE(leftAt, argument + 10 * static_cast<int>(tour.size() - 2)) << "a tile every 10 frames at most";
    ExpectSpot(world, 3, {8, 6, 34, 3, 3, 1, 0}, "type 3 at home");
    EXPECT_EQ(world.State(3).speed, 24);
    // Object 348 is expected to be hidden (motion -1) once the tour is over.
    EXPECT_EQ(world.State(348).motion, -1);
}

// Each type reads its seat prop's tile when the message arrives. The prop is at (20, 44), so the
// classmate ends on x 20 in place 11, facing 3 with motion 2 and icon 0. Its row is 44 - 1 = 43
// for types 33 and 37, and the fixed 43 for type 29.
TEST(LateSeatRouteTest, TypesWalkToTheirSeatPropWhereItStandsWhenTheMessageArrives) {
    struct Row {
        int id, message, prop;
        int startStep, endStep;
        int rowOffset;                // the seat's row against the prop's
        int iconOffsetX, iconOffsetY; // kKeep: the offset stays
    };
    const Row rows[] = {
        {29, 247, 457, 1, 2, kKeep, kKeep, kKeep}, // its approach is the fixed tile (8, 43): it ends on row 43
        {33, 274, 456, 3, 4, -1, kKeep, kKeep},
        {37, 287, 459, 8, 9, -1, 10, 75},
    };
    const TilePoint seat = {20, 44};
    for (const Row& row : rows) {
        const std::string name = MessageName(row.id, row.message);
        BehaviourWorld world({row.id, row.prop});
        world.State(row.prop).SetTile(seat.x, seat.y);
        world.State(row.prop).motion = 0;
        // The phase word starts at 0 so that the message's write of 1 can be seen.
        ASSERT_TRUE(WriteKeptWord(world.State(row.prop), kPhaseWord, 0));
        const int offsetX = world.State(row.id).iconOffsetX;
        const int offsetY = world.State(row.id).iconOffsetY;
        world.Message(row.id, row.message, 30);
        EXPECT_EQ(world.State(row.id).step, row.startStep) << name;
        // The phase word is set as soon as the message arrives. The prop's motion stays 0 until
        // the classmate sits, then becomes 1.
        EXPECT_EQ(KeptWord(world.State(row.prop), kPhaseWord), 1) << name << ": the phase word at once";
        EXPECT_EQ(world.State(row.prop).motion, 0) << name << ": the motion once seated";
        // The prop is moved five tiles to the right. The classmate must still end on x 20, which
        // shows the route was fixed when the message arrived.
        world.State(row.prop).SetTile(seat.x + 5, seat.y); // the route was read when the message came
        ASSERT_GT(world.RunUntilIdle(row.id, 20000), 0) << name;
        const int seatRow = row.rowOffset == kKeep ? 43 : seat.y + row.rowOffset;
        ExpectSpot(world, row.id, {11, seat.x, seatRow, 2, 3, 0, row.endStep}, name);
        EXPECT_EQ(world.State(row.prop).motion, 1) << name;
        // Type 37 sets its icon offset to (10, 75) on sitting, while types 29 and 33 keep theirs.
        EXPECT_EQ(world.State(row.id).iconOffsetX, row.iconOffsetX == kKeep ? offsetX : row.iconOffsetX) << name;
        EXPECT_EQ(world.State(row.id).iconOffsetY, row.iconOffsetY == kKeep ? offsetY : row.iconOffsetY) << name;
    }
}

// Without its seat prop in the world, each type writes "chara <id>: no object" to the log. It then
// only goes to place 11, on the map's entry tile.
TEST(LateSeatRouteTest, WithoutItsPropATypeLogsAndOnlyGoesToPlace11) {
    for (const int id : {29, 33, 37}) {
        BehaviourWorld world({id});
        const int message = id == 29 ? 247 : id == 33 ? 274 : 287;
        world.Message(id, message, 10);
        ASSERT_GT(world.RunUntilIdle(id, 20000), 0) << id;
        EXPECT_EQ(world.State(id).place, 11) << id;
        EXPECT_EQ(world.TileX(id), behaviourtest::kEntryX) << id << ": on the entry tile";
        EXPECT_EQ(world.TileY(id), behaviourtest::kEntryY) << id;
        EXPECT_NE(world.LogText().find("chara " + std::to_string(id) + ": no object"), std::string::npos) << id;
    }
}
