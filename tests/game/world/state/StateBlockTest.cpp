/*
 * Checks StateBlock, the game state saved to numbered slot files. A slot holds a 52-byte header
 * (version, save time, two 16-byte hero names), then 2000 four-byte parameters from offset 52,
 * then a table of four-byte entries from offset 8052. The table holds place maps, place open
 * counters and their copy, companions, play flags, the game level and three held items.
 * FillKnownState, KnownStateImage and ExpectKnownState describe one state in three ways, so a save
 * can be checked byte for byte and a load field by field. Other tests pin slot numbering, saves
 * cut off before their rename, refused indexes and counters that saturate.
 */
#include "game/world/StateBlock.h"

#include "engine/file/TovSafeWrite.h"
#include "support/StateTestSupport.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Parameter N sits at 52 + N * 4. The day index is parameter 0 and the partner is parameter 401.
constexpr std::size_t kParamsAt = 52;
// Table entry N sits at 8052 + N * 4. As KnownStateImage lays them out: 0..19 are place maps, 50..
// place open counters, 70.. their saved copy, 100.. companions, 1000.. play flags, 2500 the game
// level and 2501..2503 the held items.
constexpr std::size_t kSlotTableAt = 52 + 2000 * 4;

// Stamped into the header as eight 16-bit values at offsets 4 to 18.
const platform::os::LocalTime kSaveTime{2024, 10, 3, 17, 9, 5, 59, 123};

// Fixes the local time that saves are stamped with for the length of a test.
class FixedLocalTime {
public:
    // Installs a clock that returns time on every call. The destructor hands the same setter an
    // empty function when the object goes away.
    explicit FixedLocalTime(platform::os::LocalTime time) {
        platform::os::SetLocalTimeSource([time] { return time; });
    }
    ~FixedLocalTime() { platform::os::SetLocalTimeSource({}); }
};

// Flag 12 is incremented twice to reach 2. Place 14 is opened with ChangePlaceOpen(14, 0), which
// adds one. SavePlaceOpen then copies the open places 11 and 14 into copy entries 81 and 84.
void FillKnownState(StateBlock& block) {
    block.SetHeroNames(kTaroSjis, kYamadaSjis);
    block.SetDayIndex(5);
    block.SetPartner(3);
    block.SetParam(1999, -7);
    block.IncrementFlag(12);
    block.IncrementFlag(12);
    block.IncrementFlag(1499);
    block.SetCompanion(1, true);
    block.SetCompanion(39, true);
    block.SetPlaceMap(19, 22);
    block.SetPlaceOpen(11, 1);
    block.ChangePlaceOpen(14, 0);
    block.SavePlaceOpen();
    block.SetGameLevel(1);
    block.AddItem(5);
    block.AddItem(9);
}

// The exact bytes FillKnownState must save at kSaveTime. Every offset not set here must be zero.
ImageBuilder KnownStateImage() {
    ImageBuilder image(40052);
    image.I32(0, 257)
        .U16(4, 2024)
        .U16(6, 10)
        .U16(8, 3)
        .U16(10, 17)
        .U16(12, 9)
        .U16(14, 5)
        .U16(16, 59)
        .U16(18, 123)
        .Text(20, kTaroSjis)
        .Text(36, kYamadaSjis)
        .I32(kParamsAt + 0 * 4, 5)
        .I32(kParamsAt + 401 * 4, 3)
        .I32(kParamsAt + 1999 * 4, -7)
        .I32(kSlotTableAt + (1000 + 12) * 4, 2)
        .I32(kSlotTableAt + (1000 + 1499) * 4, 1)
        .I32(kSlotTableAt + (100 + 1) * 4, 1)
        .I32(kSlotTableAt + (100 + 39) * 4, 1)
        .I32(kSlotTableAt + 19 * 4, 22)
        .I32(kSlotTableAt + (50 + 11) * 4, 1)
        .I32(kSlotTableAt + (50 + 14) * 4, 1)
        .I32(kSlotTableAt + (70 + 11) * 4, 1)
        .I32(kSlotTableAt + (70 + 14) * 4, 1)
        .I32(kSlotTableAt + 2500 * 4, 1)
        .I32(kSlotTableAt + 2501 * 4, 5)
        .I32(kSlotTableAt + 2502 * 4, 9);
    return image;
}

// Reads the state back through the getters. Place 0 stays closed, which shows the opens of 11 and
// 14 reached no other entry.
void ExpectKnownState(const StateBlock& block) {
    EXPECT_EQ(block.GetVersion(), 257);
    EXPECT_EQ(block.GetSavedAt(), kSaveTime);
    EXPECT_EQ(block.GetFirstNameText(), kTaroSjis);
    EXPECT_EQ(block.GetLastNameText(), kYamadaSjis);
    EXPECT_EQ(block.GetDayIndex(), 5);
    EXPECT_EQ(block.GetPartner(), 3);
    EXPECT_EQ(block.GetParam(1999), -7);
    EXPECT_EQ(block.GetFlagValue(12), 2);
    EXPECT_EQ(block.GetFlagValue(1499), 1);
    EXPECT_TRUE(block.IsCompanion(39));
    EXPECT_EQ(block.CountCompanions(), 2);
    EXPECT_EQ(block.GetPlaceMap(19), 22);
    EXPECT_TRUE(block.IsPlaceOpen(11));
    EXPECT_TRUE(block.IsPlaceOpen(14));
    EXPECT_FALSE(block.IsPlaceOpen(0));
    EXPECT_EQ(block.GetGameLevel(), 1);
    std::vector<int> items;
    block.GetHeldItems(items);
    EXPECT_EQ(items, (std::vector<int>{5, 9}));
}

TEST(StateBlockTest, SavedSlotMatchesTheFileLayoutFieldByField) {
    ScratchFolder folder;
    FixedLocalTime clock(kSaveTime);
    StateBlock block(folder.Path());
    FillKnownState(block);
    ASSERT_EQ(block.Save(7), StateBlock::SaveResult::Ok);
    // Slot 7 is written to flag07.dat. Comparing against KnownStateImage checks every byte,
    // including the zeros of unused entries.
    EXPECT_EQ(ReadBytes(folder.File("flag07.dat")), KnownStateImage().Bytes());

    StateBlock back;
    // Loading the hand-built image shows that the reader uses the same offsets as the writer.
    EXPECT_EQ(back.ReadImage(KnownStateImage().Bytes(), "fixture"), StateBlock::LoadOutcome::Loaded);
    ExpectKnownState(back);
}

TEST(StateBlockTest, SlotNumbersNameTheirFilesAndOthersAreRefused) {
    ScratchFolder folder;
    StateBlock block(folder.Path());
    // File names pad slot numbers to two digits, and longer numbers keep all their digits.
    EXPECT_EQ(block.SlotFileName(0), folder.Path() + "/flag00.dat");
    EXPECT_EQ(block.SlotFileName(29), folder.Path() + "/flag29.dat");
    EXPECT_EQ(block.SlotFileName(999), folder.Path() + "/flag999.dat");
    // 999 is accepted besides 0..29. The refused numbers just outside those ranges neither save
    // nor load, and the folder ends with flag999.dat as its only file.
    EXPECT_EQ(block.Save(999), StateBlock::SaveResult::Ok);
    EXPECT_TRUE(std::filesystem::exists(folder.File("flag999.dat")));
    for (int slot : {-1, 30, 100, 998, 1000}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(block.Save(slot), StateBlock::SaveResult::BadSlot);
        EXPECT_EQ(block.Load(slot), 1);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(StateBlockTest, SaveInterruptedBeforeItsRenameLeavesTheOldSlot) {
    ScratchFolder folder;
    StateBlock old(folder.Path());
    old.SetDayIndex(3);
    ASSERT_EQ(old.Save(4), StateBlock::SaveResult::Ok);
    const auto oldBytes = ReadBytes(folder.File("flag04.dat"));

    StateBlock newer(folder.Path());
    newer.SetDayIndex(9);
    {
        TovSafeWriter writer;
        // WriteSlot only passes the new bytes to the writer; flag04.dat is replaced only when the
        // writer commits.
        ASSERT_EQ(newer.WriteSlot(writer, 4), StateBlock::SaveResult::Ok);
        // The writer goes away without committing, as when the program stops mid-save.
    }
    EXPECT_EQ(ReadBytes(folder.File("flag04.dat")), oldBytes);
    // The writer left no temporary file behind when it went away.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    StateBlock loaded(folder.Path());
    ASSERT_EQ(loaded.Load(4), 0);
    EXPECT_EQ(loaded.GetDayIndex(), 3);
}

TEST(StateBlockTest, FailedSaveIsReported) {
    ScratchFolder folder;
    // A folder under the slot's file name cannot be written over, so Save must report the failure.
    std::filesystem::create_directories(folder.File("flag05.dat/inside"));
    StateBlock block(folder.Path());
    EXPECT_EQ(block.Save(5), StateBlock::SaveResult::WriteFailed);
    StateBlock nowhere(folder.File("no-such-folder"));
    EXPECT_EQ(nowhere.Save(5), StateBlock::SaveResult::WriteFailed);
}

TEST(StateBlockTest, HeldItemsKeepTheNewestThree) {
    StateBlock block;
    // Only the newest three are held, so 5 drops out when 8 comes in.
    for (int id : {5, 6, 7, 8}) {
        block.AddItem(id);
    }
    std::vector<int> items;
    block.GetHeldItems(items);
    EXPECT_EQ(items, (std::vector<int>{6, 7, 8}));
    // Id 0 is not held, since adding it would have pushed 6 out. Removing an id that is not held
    // (42) changes nothing.
    block.AddItem(0);
    block.RemoveItem(7);
    block.RemoveItem(42);
    block.GetHeldItems(items);
    EXPECT_EQ(items, (std::vector<int>{6, 8}));
    EXPECT_TRUE(block.HasItem(8));
    EXPECT_FALSE(block.HasItem(7));
}

TEST(StateBlockTest, HeldItemSlotsRebuildTheListInSlotOrderSkippingEmptyOnes) {
    // Item slots 2501 and 2503 hold ids, with 2502 empty between them.
    auto image = ImageBuilder(40052).I32(0, 257).I32(kSlotTableAt + 2501 * 4, 5).I32(kSlotTableAt + 2503 * 4, 9);
    StateBlock block;
    // Loading replaces the held list as a whole, so 77 is gone afterwards.
    block.AddItem(77);
    ASSERT_EQ(block.ReadImage(image.Bytes(), "items"), StateBlock::LoadOutcome::Loaded);
    std::vector<int> items;
    block.GetHeldItems(items);
    EXPECT_EQ(items, (std::vector<int>{5, 9}));
    // Saving flattens them again, oldest first, with the empty slot last.
    auto saved = block.WriteImage();
    EXPECT_EQ(saved,
              ImageBuilder(40052).I32(0, 257).I32(kSlotTableAt + 2501 * 4, 5).I32(kSlotTableAt + 2502 * 4, 9).Bytes());
}

TEST(StateBlockTest, PlayCountsOutsideTheTableReadAsZeroAndAreNotCounted) {
    StateBlock block;
    // Play flags cover 0..1499. Outside that range, IncrementFlag still returns the index it was
    // given but stores nothing.
    for (int n : {-1, 1500, 100000}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(block.IncrementFlag(n), n);
        EXPECT_EQ(block.GetFlagValue(n), 0);
        EXPECT_FALSE(block.TestFlag(n));
    }
    // IncrementFlag returns the index, not the new count: both calls return 0 while the count
    // rises to 2.
    EXPECT_EQ(block.IncrementFlag(0), 0);
    EXPECT_EQ(block.IncrementFlag(0), 0);
    EXPECT_EQ(block.GetFlagValue(0), 2);
    // Nothing beyond ADV 0 was touched.
    StateBlock expected;
    expected.SetFlagValue(0, 2);
    EXPECT_EQ(block.WriteImage(), expected.WriteImage());
}

TEST(StateBlockTest, IndexesOutsideTheirSectionsAreRefusedWithoutWriting) {
    // Each call below is just outside its range: parameters 0..1999, companions 0..39, places
    // 0..19, flags 0..1499.
    StateBlock block;
    const auto before = block.WriteImage();
    // SetParam returns the value it was asked to store, even when the index is refused.
    EXPECT_EQ(block.SetParam(2000, 5), 5);
    EXPECT_EQ(block.SetParam(-1, 5), 5);
    block.SetCompanion(40, true);
    block.SetCompanion(-1, true);
    block.SetPlaceMap(20, 1);
    block.SetPlaceOpen(20, 1);
    block.SetPlaceOpen(-1, 1);
    block.ChangePlaceOpen(20, 0);
    block.SetFlagValue(1500, 1);
    EXPECT_EQ(block.WriteImage(), before);
    EXPECT_EQ(block.GetParam(2000), 0);
    EXPECT_FALSE(block.IsCompanion(40));
    EXPECT_FALSE(block.IsPlaceOpen(20));
    EXPECT_EQ(block.GetPlaceMap(-1), 0);
}

TEST(StateBlockTest, RoleGroupsAndCompanionCounts) {
    const int all[] = {3,  4,  6,  7,  25, 28, 35, 1,  2,  5,  8,  9,  12, 22, 24,
                       26, 30, 36, 38, 10, 11, 23, 27, 29, 31, 32, 33, 34, 37};
    StateBlock block;
    // The last id, 37, is left out, so any group that needs it stays incomplete until it is set
    // below.
    for (std::size_t i = 0; i + 1 < std::size(all); ++i) {
        block.SetCompanion(all[i], true);
    }
    EXPECT_FALSE(block.IsGroupComplete(3, 2));
    EXPECT_TRUE(block.IsGroupComplete(3, 0));
    EXPECT_FALSE(block.IsGroupComplete(3, 1));
    EXPECT_FALSE(block.IsGroupComplete(2, 1));
    EXPECT_TRUE(block.IsGroupComplete(1, 5));
    EXPECT_EQ(block.CountGroupCompanions(2, 1), 7);
    EXPECT_EQ(block.CountGroupCompanions(2, 9), 9);
    EXPECT_EQ(block.CountGroupCompanions(3, 0), 0);
    block.SetCompanion(37, true);
    EXPECT_TRUE(block.IsGroupComplete(3, 2));
    EXPECT_FALSE(block.IsGroupComplete(4, 0));
    EXPECT_EQ(block.CountBoyCompanions(), 12);
    EXPECT_EQ(block.CountGirlCompanions(), 17);
    // Companion 0 does not raise the count, which stays at the 29 ids of all.
    block.SetCompanion(0, true);
    EXPECT_EQ(block.CountCompanions(), 29);
}

// Counters a saved file carries at the ends of the range stay there instead of wrapping.
TEST(StateBlockTest, CountersSaturateAtTheEndsOfTheirRange) {
    // ChangePlaceOpen with 0 adds one and with 1 takes one away. A counter already at INT_MAX or
    // INT_MIN stays there instead of wrapping, and can still move back toward zero.
    StateBlock block;
    block.SetFlagValue(7, INT_MAX);
    block.IncrementFlag(7);
    EXPECT_EQ(block.GetFlagValue(7), INT_MAX);
    EXPECT_TRUE(block.TestFlag(7));
    block.SetPlaceOpen(4, INT_MAX);
    block.ChangePlaceOpen(4, 0);
    EXPECT_EQ(block.GetPlaceOpen(4), INT_MAX);
    block.SetPlaceOpen(5, INT_MIN);
    block.ChangePlaceOpen(5, 1);
    EXPECT_EQ(block.GetPlaceOpen(5), INT_MIN);
    block.ChangePlaceOpen(5, 0);
    EXPECT_EQ(block.GetPlaceOpen(5), INT_MIN + 1);
}

TEST(StateBlockTest, PlaceCountersOpenCloseAndComeBackFromTheirCopy) {
    StateBlock block;
    // Two opens and one close leave 1, and a change code of 2 alters nothing.
    block.ChangePlaceOpen(11, 0);
    block.ChangePlaceOpen(11, 0);
    block.ChangePlaceOpen(11, 1);
    block.ChangePlaceOpen(11, 2);
    EXPECT_EQ(block.GetPlaceOpen(11), 1);
    // SavePlaceOpen copies the counters aside. RestorePlaceOpen brings them all back, which undoes
    // both the close of 11 and the open of 3.
    block.SavePlaceOpen();
    block.SetPlaceOpen(11, 0);
    block.SetPlaceOpen(3, 2);
    EXPECT_FALSE(block.IsPlaceOpen(11));
    block.RestorePlaceOpen();
    EXPECT_TRUE(block.IsPlaceOpen(11));
    EXPECT_FALSE(block.IsPlaceOpen(3));
}

TEST(StateBlockTest, GameLevelMapsToTheConfigurationLevel) {
    // Pairs of game level and minigame level: 0 gives 2, 1 gives 1, and 2 or any level outside
    // 0..2 gives 0.
    const int cases[][2] = {{0, 2}, {1, 1}, {2, 0}, {-1, 0}, {7, 0}};
    StateBlock block;
    for (const auto& c : cases) {
        block.SetGameLevel(c[0]);
        EXPECT_EQ(block.GetMinigameLevel(), c[1]) << c[0];
        EXPECT_EQ(block.IsEasyLevel(), c[0] == 0);
    }
}

TEST(StateBlockTest, HeroNamesFillSixteenBytesAtMost) {
    StateBlock block;
    // A 17-byte name is cut to 16 bytes and stored with no terminator, yet GetFirstNameText still
    // stops at 16.
    block.SetHeroNames("ABCDEFGHIJKLMNOPQ", "xy");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.GetFirstName()), 16), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(block.GetFirstNameText(), "ABCDEFGHIJKLMNOP");
    // A shorter name replaces the whole field, so no byte of the earlier name remains.
    block.SetHeroNames("ab", "xy");
    EXPECT_EQ(block.GetFirstNameText(), "ab");
    auto image = block.WriteImage();
    // Image bytes 20 to 51 are the two 16-byte name fields, zero-padded.
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 20, image.begin() + 52),
              ImageBuilder(32).Text(0, "ab").Text(16, "xy").Bytes());
}

} // namespace
