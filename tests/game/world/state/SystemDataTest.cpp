/*
 * Checks SystemData, the program-wide settings kept in system.dat and the data version kept in
 * version.dat. The settings file must be exactly 3052 bytes and maps to the record with every
 * offset 8 lower. Settings fields run up to offset 56. From 452 comes a 500-byte bit array of seen
 * pictures, from 952 a bit array of unlocked recollections, and from 1452 and 2252 the 16-byte
 * first and last names of 50 recollection entries. Reading checks the size, mends out-of-range
 * settings and keeps reserved bytes. Load moves a file that is the wrong size or cannot be read
 * aside under a .bad name before defaults take over, and Save fails rather than write over a file
 * it could not move.
 */
#include "game/world/SystemData.h"

#include "support/LogCapture.h"
#include "support/StateTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

// File offsets: record offset - 8.
ImageBuilder DefaultFileImage() {
    // Every field not set here is zero in the default file, including the picture and recollection
    // bits and all names.
    ImageBuilder image(3052);
    image
        .I32(4, 1)   // skipMode
        .U8(8, 1)    // effectsOn
        .I32(12, 5)  // messageSpeed
        .U8(16, 0)   // autoAdvance
        .U8(17, 1)   // textWithVoice
        .I32(20, 0)  // screenMode
        .U8(24, 1)   // UseHardwareT&L
        .U8(25, 0)   // UseMultiBuffering
        .U8(26, 1)   // UseVSyncWait
        .U8(27, 1)   // UseFrameSkip
        .U8(28, 0)   // Use16BitTextuer
        .U8(29, 0)   // UseSpriteOffset
        .U8(30, 1)   // soundOn
        .U8(31, 1)   // voiceCategory1On
        .U8(32, 1)   // voiceCategory2On
        .I32(36, 50) // voiceVolume
        .I32(40, 50) // bgmVolume
        .I32(44, 50) // seVolume
        .I32(48, 50) // masterVolume
        .I32(52, 1)  // titleMenuUnlocked
        .I32(56, 0); // bonusAdvUnlocked
    return image;
}

TEST(SystemDataTest, DefaultsMatchTheFileLayoutFieldByField) {
    SystemData data;
    // SetDefaults gives the settings of DefaultFileImage, a data version of 1110 and no game
    // loaded.
    data.SetDefaults();
    EXPECT_EQ(data.WriteFileImage(), DefaultFileImage().Bytes());
    EXPECT_EQ(data.GetDataVersion(), 1110u);
    EXPECT_FALSE(data.IsGameLoaded());
}

TEST(SystemDataTest, ChangedSettingsAndUnlocksLandAtTheirOffsets) {
    SystemData data;
    data.SetSkipMode(0);
    data.SetEffectsOn(false);
    data.SetMessageSpeed(15);
    data.SetAutoAdvance(true);
    data.SetTextWithVoice(false);
    data.SetScreenMode(2);
    data.SetUseMultiBuffering(true);
    data.SetUseSpriteOffset(true);
    data.SetVoiceCategory2On(false);
    data.SetVoiceVolume(10);
    data.SetBgmVolume(20);
    data.SetSeVolume(30);
    data.SetMasterVolume(100);
    data.UnlockBonusAdv();
    // Picture n is bit n % 8 of byte n / 8 in the array at 452. For 339 = 42 * 8 + 3 that is byte
    // 494, bit 3. 3999 is bit 7 of the last byte, 951.
    data.SetCgSeen(0);
    data.SetCgSeen(339);
    data.SetCgSeen(3999);
    data.UnlockRecollection(3, kTaroSjis, kYamadaSjis);
    // Recollection 49 is bit 1 of byte 6 (49 = 6 * 8 + 1). Its 16-letter first name fills the
    // field with no terminator.
    data.UnlockRecollection(49, "abcdefghijklmnop", "Q");

    auto expected = DefaultFileImage();
    expected.I32(4, 0)
        .U8(8, 0)
        .I32(12, 15)
        .U8(16, 1)
        .U8(17, 0)
        .I32(20, 2)
        .U8(25, 1)
        .U8(29, 1)
        .U8(32, 0)
        .I32(36, 10)
        .I32(40, 20)
        .I32(44, 30)
        .I32(48, 100)
        .I32(56, 1)
        .U8(452, 0x01)                  // picture 0: byte 460 - 8, bit 0
        .U8(452 + 42, 0x08)             // picture 339: byte 460 + 42, bit 3
        .U8(452 + 499, 0x80)            // picture 3999
        .U8(952, 0x08)                  // recollection 3
        .U8(952 + 6, 0x02)              // recollection 49
        .Text(1452 + 3 * 16, kTaroSjis) // first name of entry 3
        .Text(2252 + 3 * 16, kYamadaSjis)
        .Text(1452 + 49 * 16, "abcdefghijklmnop")
        .Text(2252 + 49 * 16, "Q");
    EXPECT_EQ(data.WriteFileImage(), expected.Bytes());

    SystemData back;
    // Reading the expected image back shows that each setter's offset is also the reader's, and
    // that an untouched field such as UseHardwareT&L keeps its default.
    ASSERT_TRUE(back.ReadFileImage(expected.Bytes()));
    EXPECT_EQ(back.GetSkipMode(), 0);
    EXPECT_FALSE(back.GetEffectsOn());
    EXPECT_EQ(back.GetMessageSpeed(), 15);
    EXPECT_TRUE(back.GetAutoAdvance());
    EXPECT_FALSE(back.GetTextWithVoice());
    EXPECT_EQ(back.GetScreenMode(), 2);
    EXPECT_TRUE(back.GetUseHardwareTnL());
    EXPECT_TRUE(back.GetUseMultiBuffering());
    EXPECT_TRUE(back.GetUseSpriteOffset());
    EXPECT_TRUE(back.GetVoiceCategory1On());
    EXPECT_FALSE(back.GetVoiceCategory2On());
    EXPECT_EQ(back.GetVoiceVolume(), 10);
    EXPECT_EQ(back.GetMasterVolume(), 100);
    EXPECT_TRUE(back.IsTitleMenuUnlocked());
    EXPECT_TRUE(back.IsBonusAdvUnlocked());
    EXPECT_TRUE(back.IsCgSeen(339));
    EXPECT_FALSE(back.IsCgSeen(338));
    std::string first;
    std::string last;
    ASSERT_TRUE(back.GetRecollectionNames(3, first, last));
    EXPECT_EQ(first, kTaroSjis);
    EXPECT_EQ(last, kYamadaSjis);
    ASSERT_TRUE(back.GetRecollectionNames(49, first, last));
    EXPECT_EQ(first, "abcdefghijklmnop");
    EXPECT_EQ(last, "Q");
    EXPECT_EQ(back.WriteFileImage(), expected.Bytes());
}

TEST(SystemDataTest, ReservedBytesSurviveARoundTrip) {
    auto image = DefaultFileImage();
    // None of the fields use offsets 0, 9, 18, 33, 60 or 451. ReadFileImage keeps those bytes and
    // WriteFileImage writes them back as they were.
    image.U8(0, 0x11).U8(9, 0x22).U8(18, 0x33).U8(33, 0x44).U8(60, 0x55).U8(451, 0x66);
    SystemData data;
    ASSERT_TRUE(data.ReadFileImage(image.Bytes()));
    EXPECT_EQ(data.WriteFileImage(), image.Bytes());
}

TEST(SystemDataTest, ImagesOfAnotherSizeAreRefusedUntouched) {
    SystemData data;
    data.SetMessageSpeed(10);
    // Only exactly 3052 bytes are accepted. One byte more or fewer returns false and leaves the
    // settings, here message speed 10, as they were.
    EXPECT_FALSE(data.ReadFileImage(std::vector<std::uint8_t>(3051, 0)));
    EXPECT_FALSE(data.ReadFileImage(std::vector<std::uint8_t>(3053, 0)));
    EXPECT_EQ(data.GetMessageSpeed(), 10);
}

TEST(SystemDataTest, RecollectionNamesAreReplacedWhole) {
    SystemData data;
    std::string first = "untouched";
    std::string last = "untouched";
    // With nothing unlocked, GetRecollectionNames returns false and leaves both out strings
    // unchanged.
    EXPECT_FALSE(data.GetRecollectionNames(3, first, last));
    EXPECT_EQ(first, "untouched");

    // A 19-letter first name is cut to 16 letters, and a last name of exactly 16 fits whole.
    data.UnlockRecollection(3, "ABCDEFGHIJKLMNOPQRS", "0123456789abcdef");
    ASSERT_TRUE(data.GetRecollectionNames(3, first, last));
    EXPECT_EQ(first, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(last, "0123456789abcdef");

    data.UnlockRecollection(3, "\x91\xbe", "xy");
    ASSERT_TRUE(data.GetRecollectionNames(3, first, last));
    EXPECT_EQ(first, "\x91\xbe");
    EXPECT_EQ(last, "xy");
    auto image = data.WriteFileImage();
    // The two-byte first name written second replaced all 16 bytes of entry 3's field at 1452 +
    // 48, so bytes 2 to 15 are zero.
    for (std::size_t i = 2; i < 16; ++i) {
        EXPECT_EQ(image[1452 + 48 + i], 0) << i;
    }
}

TEST(SystemDataTest, NumbersOutsideTheRecordAreRefused) {
    SystemData data;
    const auto before = data.WriteFileImage();
    // Pictures run 0..3999, recollections 0..49 and screen modes 0..2. Each of these calls is just
    // outside its range and writes nothing.
    data.SetCgSeen(-1);
    data.SetCgSeen(4000);
    data.UnlockRecollection(50, "a", "b");
    data.UnlockRecollection(-1, "a", "b");
    data.SetScreenMode(3);
    EXPECT_EQ(data.WriteFileImage(), before);
    EXPECT_FALSE(data.IsCgSeen(4000));
    EXPECT_FALSE(data.IsRecollectionUnlocked(50));
    std::string first;
    std::string last;
    EXPECT_FALSE(data.GetRecollectionNames(50, first, last));
}

TEST(SystemDataTest, OutOfRangeVolumesAndScreenModeFromAFileAreMended) {
    auto image = DefaultFileImage();
    // Volumes outside 0..100 are clamped (250 to 100, -5 to 0) and a screen mode of 9 becomes 0.
    // Fields already in range keep their file values.
    image.I32(36, 250).I32(40, -5).I32(20, 9);
    SystemData data;
    ASSERT_TRUE(data.ReadFileImage(image.Bytes()));
    EXPECT_EQ(data.GetVoiceVolume(), 100);
    EXPECT_EQ(data.GetBgmVolume(), 0);
    EXPECT_EQ(data.GetScreenMode(), 0);
    EXPECT_EQ(data.GetSeVolume(), 50);
}

} // namespace

namespace {

TEST(SystemDataFileTest, SettingsFileOfTheWrongSizeIsKeptAsideBeforeDefaultsReplaceIt) {
    // Both sizes one byte off and an empty file count as WrongSize.
    for (std::size_t size : {std::size_t{3051}, std::size_t{3053}, std::size_t{0}}) {
        SCOPED_TRACE(size);
        ScratchFolder folder;
        std::vector<std::uint8_t> damaged(size, 0xEE);
        WriteBytes(folder.File("system.dat"), damaged);

        SystemData data(folder.Path());
        EXPECT_EQ(data.Load(), SystemData::LoadOutcome::WrongSize);
        EXPECT_EQ(data.WriteFileImage(), DefaultFileImage().Bytes());
        EXPECT_TRUE(data.IsTitleMenuUnlocked());
        EXPECT_FALSE(data.IsCgSeen(0));
        // The damaged bytes are moved to system.dat.bad before defaults replace them in memory. A
        // later Save writes a fresh system.dat and leaves the kept copy alone.
        EXPECT_EQ(ReadBytes(folder.File("system.dat.bad")), damaged);

        ASSERT_EQ(data.Save(), SystemData::SaveResult::Ok);
        EXPECT_EQ(ReadBytes(folder.File("system.dat")), DefaultFileImage().Bytes());
        EXPECT_EQ(ReadBytes(folder.File("system.dat.bad")), damaged);
    }
}

TEST(SystemDataFileTest, EachBadSettingsFileIsKeptBesideTheEarlierOnesUpToFive) {
    ScratchFolder folder;
    const std::vector<std::string> kept = {"system.dat.bad", "system.dat.bad.2", "system.dat.bad.3", "system.dat.bad.4",
                                           "system.dat.bad.5"};
    // Seven bad files in turn, each of its own size: the first four stay, the fifth name holds the latest.
    for (std::size_t bad = 0; bad < 7; ++bad) {
        // Each round writes a system.dat of a new size (10 + round), so the kept files can be told
        // apart afterwards.
        WriteBytes(folder.File("system.dat"), std::vector<std::uint8_t>(10 + bad, 0xEE));
        SystemData data(folder.Path());
        EXPECT_EQ(data.Load(), SystemData::LoadOutcome::WrongSize);
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(kept[i]);
        // Rounds 0 to 3 fill the first four names with sizes 10 to 13. Rounds 4, 5 and 6 all go to
        // system.dat.bad.5, which ends with round 6's 16 bytes.
        const std::size_t expected = i < 4 ? 10 + i : 16;
        EXPECT_EQ(ReadBytes(folder.File(kept[i].c_str())), std::vector<std::uint8_t>(expected, 0xEE));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("system.dat.bad.6")));
    // Each Load moved system.dat away, and nothing was saved, so none was written back.
    EXPECT_FALSE(std::filesystem::exists(folder.File("system.dat")));
}

// A settings file that is there but cannot be read holds the player's unlocks as much as a damaged one: it is
// kept aside the same way, or, when it cannot be moved, left where it is and never saved over.
TEST(SystemDataFileTest, SettingsFileThatCannotBeReadIsKeptAsideOrNeverSavedOver) {
    namespace fs = std::filesystem;
    ScratchFolder folder;
    const std::string settings = folder.File("system.dat");
    SystemData player(folder.Path());
    player.SetBgmVolume(77);
    player.UnlockRecollection(28, kTaroSjis, kYamadaSjis);
    const auto saved = player.WriteFileImage();

    // One way to make system.dat unreadable, the reason the log must name, and the name the file
    // must be kept under.
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* why; // what the log line says of it
        const char* keptAs;
        bool needsPermissions;
    };
    // Both cases share one folder and run in order. The folder in the first case takes
    // system.dat.bad, so the unreadable file of the second goes to system.dat.bad.2.
    const Case cases[] = {
        {"a folder in its place", [&] { fs::create_directories(settings + "/inner"); }, "a folder, not a file",
         "system.dat.bad", false},
        {"no read permission",
         [&] {
             WriteBytes(settings, saved);
             fs::permissions(settings, fs::perms::none);
         },
         "Permission denied", "system.dat.bad.2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Root reads any file, so the permission case cannot make the file unreadable and is
        // skipped.
        if (c.needsPermissions && ::geteuid() == 0) {
            std::printf("running as root, who reads any file: \"%s\" is left out\n", c.name);
            continue;
        }
        c.make();
        LogCapture log;
        SystemData data(folder.Path());
        EXPECT_EQ(data.Load(), SystemData::LoadOutcome::Unreadable);
        EXPECT_EQ(data.WriteFileImage(), DefaultFileImage().Bytes());
        EXPECT_NE(log.Text().find(c.why), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find(c.keptAs), std::string::npos) << log.Text();
        // After Load the unreadable file is gone from its place, so Save can write the defaults
        // there.
        ASSERT_FALSE(fs::exists(settings));
        ASSERT_EQ(data.Save(), SystemData::SaveResult::Ok);
        EXPECT_EQ(ReadBytes(settings), DefaultFileImage().Bytes());
        if (!c.needsPermissions)
            continue;
        // The kept file still has no permissions; read permission is given back only to compare
        // its bytes with what was written.
        fs::permissions(folder.File(c.keptAs), fs::perms::owner_read);
        EXPECT_EQ(ReadBytes(folder.File(c.keptAs)), saved);
    }
    // The folder that was moved aside keeps its contents.
    EXPECT_TRUE(fs::is_directory(folder.File("system.dat.bad/inner")));

    // Every name to keep it under is taken by a file, onto which no folder can be renamed: it stays, and the
    // settings are not saved over it.
    fs::remove(settings);
    fs::create_directories(settings + "/inner");
    for (const char* kept :
         {"system.dat.bad", "system.dat.bad.2", "system.dat.bad.3", "system.dat.bad.4", "system.dat.bad.5"}) {
        fs::remove_all(folder.File(kept));
        // Each kept name gets a one-byte file, replacing whatever the cases above left there.
        WriteBytes(folder.File(kept), {1});
    }
    SystemData data(folder.Path());
    EXPECT_EQ(data.Load(), SystemData::LoadOutcome::Unreadable);
    // With the folder still in the settings file's place, Save reports WriteFailed instead of
    // replacing it.
    EXPECT_EQ(data.Save(), SystemData::SaveResult::WriteFailed);
    EXPECT_TRUE(fs::is_directory(settings + "/inner"));
    EXPECT_EQ(ReadBytes(folder.File("system.dat.bad.5")), std::vector<std::uint8_t>{1});
}

TEST(SystemDataFileTest, MissingSettingsGiveDefaultsAndSavedSettingsComeBack) {
    ScratchFolder folder;
    SystemData data(folder.Path());
    EXPECT_EQ(data.Load(), SystemData::LoadOutcome::Missing);
    EXPECT_EQ(data.WriteFileImage(), DefaultFileImage().Bytes());
    // A missing file is only Missing, so nothing is kept aside.
    EXPECT_FALSE(std::filesystem::exists(folder.File("system.dat.bad")));

    data.SetBgmVolume(80);
    data.SetCgSeen(12);
    data.UnlockRecollection(28, kTaroSjis, kYamadaSjis);
    ASSERT_EQ(data.Save(), SystemData::SaveResult::Ok);
    // The saved file has the full 3052 bytes, even though only a few fields differ from the
    // defaults.
    EXPECT_EQ(ReadBytes(folder.File("system.dat")).size(), 3052u);

    SystemData back(folder.Path());
    EXPECT_EQ(back.Load(), SystemData::LoadOutcome::Loaded);
    EXPECT_EQ(back.WriteFileImage(), data.WriteFileImage());
    EXPECT_TRUE(back.IsRecollectionUnlocked(28));
}

TEST(SystemDataFileTest, FailedSaveIsReported) {
    ScratchFolder folder;
    // Saving into a folder that does not exist fails.
    SystemData data(folder.File("missing-folder"));
    EXPECT_EQ(data.Save(), SystemData::SaveResult::WriteFailed);
}

// The version.dat bytes to write, if any, and the data version expected after Load.
struct VersionRow {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool present;
    std::uint32_t version;
};

TEST(SystemDataFileTest, DataVersionComesFromExactlyFourBytes) {
    // A missing file, or one of fewer than four bytes, leaves the default 1110. A file of six
    // bytes still gives a version, so only a file too short for four bytes is passed over.
    const VersionRow rows[] = {
        {"missing", {}, false, 1110},
        {"four bytes", {0xB0, 0x04, 0, 0}, true, 1200},
        {"two bytes", {0xB0, 0x04}, true, 1110},
        {"six bytes", {0x57, 0x04, 0, 0, 0xFF, 0xFF}, true, 1111},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        if (row.present) {
            WriteBytes(folder.File("version.dat"), row.bytes);
        }
        SystemData data(folder.Path());
        // 7 is set first to show that Load replaces it, even when Load falls back to the default.
        data.SetDataVersion(7);
        (void)data.Load();
        EXPECT_EQ(data.GetDataVersion(), row.version);
    }
}

} // namespace
