// The shared behaviour vocabulary: the random draw, kept words, placement rows, direct place writes and the
// name table.

#include "game/world/CharacterNames.h"
#include "game/world/characters/RTChara100.h"
#include "game/world/characters/RTCharaKit.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

#include <set>

using behaviourtest::BehaviourWorld;
using behaviourtest::CountingRandom;

// Values come from CountingRandom in the order given, for as long as the Scoped guard is alive.
// RandBelow(3) takes the second value: 7 % 3 = 1.
TEST(RandBelowTest, DrawsOnceModuloNAndNothingForNAtMostZero) {
    CountingRandom random(std::vector<std::uint32_t>{0xFFFFFFFFu, 7});
    TovRandom::Scoped scope(random);
    // Taken as unsigned: 4294967295 % 10 = 5.
    EXPECT_EQ(RandBelow(10), 5);
    EXPECT_EQ(RandBelow(3), 1);
    EXPECT_EQ(random.Drawn(), 2u);
    // When n is at most 0 the result is 0 and nothing is drawn, so the count of values drawn stays
    // at 2.
    EXPECT_EQ(RandBelow(0), 0);
    EXPECT_EQ(RandBelow(-4), 0);
    EXPECT_EQ(random.Drawn(), 2u);
}

// KeepWords stores one 4-byte word per int, so four words make extraSize 16. Valid indexes are 0
// to 3. Any index outside that is rejected: writes return false, ReadKeptWord returns false and
// leaves its output alone, KeptWord returns 0, and the size never changes.
TEST(KeptWordsTest, RoundTripAndLengthCheck) {
    CharacterState state;
    const int words[] = {11, -3, 70000, 0};
    KeepWords(state, words);
    EXPECT_EQ(state.extraSize, 16);
    EXPECT_EQ(KeptWordCount(state), 4);
    EXPECT_EQ(KeptWords(state), (std::vector<int>{11, -3, 70000, 0}));
    EXPECT_TRUE(WriteKeptWord(state, 3, -1));
    EXPECT_EQ(KeptWord(state, 3), -1);
    // Past the end: nothing written, nothing read.
    EXPECT_FALSE(WriteKeptWord(state, 4, 9));
    EXPECT_FALSE(WriteKeptWord(state, -1, 9));
    int out = 42;
    EXPECT_FALSE(ReadKeptWord(state, 4, out));
    EXPECT_EQ(out, 42);
    EXPECT_EQ(KeptWord(state, 4), 0);
    EXPECT_EQ(state.extraSize, 16);
}

// Each case is a start tile, a target tile and the expected facing. When start and target are the
// same tile, as in the last case, the facing is 4.
TEST(FacingTest, TowardATile) {
    struct Case {
        int x0, y0, x1, y1, facing;
    };
    for (const Case& c :
         {Case{1, 1, 5, 0, 2}, Case{5, 1, 1, 9, 0}, Case{3, 1, 3, 9, 3}, Case{3, 9, 3, 1, 1}, Case{3, 3, 3, 3, 4}}) {
        EXPECT_EQ(FacingToward(c.x0, c.y0, c.x1, c.y1), c.facing) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
}

namespace {

// clang-format off
constexpr Placement kRows[] = {
    {.firstStep = 0, .lastStep = 0, .place = 11, .x = 9, .y = 34, .pose = Pose(0, 3), .speed = 24},
    {.firstStep = 4, .lastStep = 5, .place = 11, .x = 7, .y = 35, .pose = SeatPose(3), .newStep = 5},
    {.firstStep = 9, .lastStep = 10, .place = 18, .pose = EveningPose(4, 1, 0), .icon = 6, .newStep = 10},
};
// clang-format on

} // namespace

// PlaceByStep applies the row whose step range holds the current step, and returns false when none
// does. Step 4 picks the second row. Its tile (7, 35) becomes pixel x 7 × 16 + 8 = 120.
TEST(PlacementTest, RowsByStepWithKeptFields) {
    BehaviourWorld world({100});
    auto& chara = world.As<RTChara100>(100);
    CharacterState& state = chara.GetState();
    state.SetTile(20, 20);
    state.icon = 2;

    state.step = 4;
    world.SetParam(55, 0);
    ASSERT_TRUE(chara.PlaceByStep(kRows));
    EXPECT_EQ(state.place, 11);
    EXPECT_EQ(chara.GetState().x, 7 * 16 + 8);
    EXPECT_EQ(state.motion, 2); // seat pose without parameter 55
    EXPECT_EQ(state.direction, 3);
    EXPECT_EQ(state.step, 5);
    EXPECT_EQ(state.icon, 2); // kept

    // The third row has no tile, so x stays 120. Parameter 55 at 1 gives the evening pose motion 4
    // and direction 0. The row's icon 6 and new step 10 are written.
    state.step = 9;
    world.SetParam(55, 1);
    ASSERT_TRUE(chara.PlaceByStep(kRows));
    EXPECT_EQ(state.place, 18);
    EXPECT_EQ(state.x, 7 * 16 + 8); // tile kept
    EXPECT_EQ(state.motion, 4);     // evening pose with parameter 55 at 1
    EXPECT_EQ(state.direction, 0);
    EXPECT_EQ(state.icon, 6);
    EXPECT_EQ(state.step, 10);

    // Step 3 falls outside every row's range, so nothing is written and the place stays 18.
    state.step = 3;
    EXPECT_FALSE(chara.PlaceByStep(kRows));
    EXPECT_EQ(state.place, 18);
}

// Outside the day start, PlaceNow changes the place field and also moves the object from place 1's
// object set into place 4's. CheckInvariants must then report nothing broken.
TEST(PlaceNowTest, OutsideTheDayStartTheObjectSetsFollow) {
    BehaviourWorld world({100});
    auto& chara = world.As<RTChara100>(100);
    ASSERT_EQ(chara.GetState().place, 1);
    chara.PlaceNow(4);
    EXPECT_EQ(chara.GetState().place, 4);
    EXPECT_EQ(world.Game().GetPlace(4)->GetObjects().count(&chara), 1u);
    EXPECT_EQ(world.Game().GetPlace(1)->GetObjects().count(&chara), 0u);
    EXPECT_TRUE(world.CheckInvariants().empty());
}

// The RTChara100 accessors return what the world set: ADV played, parameter, companion, partner
// and clock. Frame() is 7 after seven frames, so it counts from the day's start.
TEST(StoryAccessorsTest, ReadTheStateBlockAndClock) {
    BehaviourWorld world({100});
    auto& chara = world.As<RTChara100>(100);
    world.SetAdvPlayed(616);
    world.SetParam(43, 4);
    world.SetCompanion(23);
    world.SetPartner(3);
    world.StartDay(5);
    world.RunFrames(7);
    EXPECT_TRUE(chara.AdvPlayed(616));
    EXPECT_FALSE(chara.AdvPlayed(615));
    EXPECT_EQ(chara.Param(43), 4);
    EXPECT_TRUE(chara.IsCompanion(23));
    EXPECT_EQ(chara.Partner(), 3);
    EXPECT_EQ(chara.Frame(), 7);
    EXPECT_EQ(chara.Weekday(), 5);
    world.StartDay(13); // the seventh day of a week is skipped: 14
    EXPECT_EQ(chara.Weekday(), 0);
}

// All 44 listed ids must be in the table, which has exactly 44 entries. Each needs a non-empty
// family and given name, a full name equal to the two joined, and a full name no other id shares.
TEST(CharacterNamesTest, FortyFourNamedIdsWithFamilyAndGivenNames) {
    const int ids[] = {0,  1,  2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  20, 21,
                       22, 23, 24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35, 36,
                       37, 38, 182, 280, 320, 326, 340, 341, 343, 344, 345, 346, 423, 424};
    ASSERT_EQ(CharacterNames::Table().size(), 44u);
    std::set<std::string> fullNames;
    for (int id : ids) {
        const CharacterName* name = CharacterNames::Find(id);
        ASSERT_NE(name, nullptr) << id;
        EXPECT_FALSE(CharacterNames::Family(id).empty()) << id;
        EXPECT_FALSE(CharacterNames::Given(id).empty()) << id;
        EXPECT_EQ(CharacterNames::Full(id), CharacterNames::Family(id) + CharacterNames::Given(id));
        EXPECT_TRUE(fullNames.insert(CharacterNames::Full(id)).second) << id << " shares a name";
    }
    // The hero's entry is the default name pair.
    EXPECT_EQ(CharacterNames::Family(0), "\x8e\x52\x93\x63");
    EXPECT_EQ(CharacterNames::Given(0), "\x91\xbe\x98\x59");
    // Ids missing from the table give nullptr from Find and an empty string from Full.
    EXPECT_EQ(CharacterNames::Find(13), nullptr);
    EXPECT_EQ(CharacterNames::Full(100), "");
}
