/*
 * Runs the tovsave tool against slot and settings files written by the game's own StateBlock and
 * SystemData code. SetUp saves slot 3 with a fixed clock and a known state into a scratch folder.
 * Each test runs the tool on absolute paths into that folder and compares stdout exactly. The
 * slot, param and flag commands print what was stored, and set edits a slot in place. The system
 * command prints the settings record and marks values the game would correct. Files that do not
 * load print one outcome line and exit 1, while bad command lines exit 2 with nothing on stdout.
 */
#include "tests/support/ToolRun.h"

#include "game/world/SlotSeal.h"
#include "game/world/StateBlock.h"
#include "game/world/SystemData.h"
#include "support/StateTestSupport.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

class TovSaveTest : public ToolRun {
protected:
    void SetUp() override {
        ToolRun::SetUp();
        // The clock is pinned so the "saved" line is known. The fields read back as 2024-10-17
        // 09:05:59.123 weekday 4, so the order is year, month, weekday, day, hour, minute, second,
        // millisecond.
        platform::os::SetLocalTimeSource([] { return platform::os::LocalTime{2024, 10, 4, 17, 9, 5, 59, 123}; });
        StateBlock block(mSaves.Path());
        block.SetHeroNames(kTaroSjis, kYamadaSjis);
        block.SetDayIndex(5);
        block.SetGameLevel(1);
        block.SetPartner(3);
        // Param 1999 is the highest index the tool accepts; 2000 is refused in
        // WrongCommandLinesAreRefused.
        block.SetParam(1999, -7);
        // Flag 12 is counted twice and flag 1499 once, so "flag 12" prints 2 and "flag 1499"
        // prints 1.
        block.IncrementFlag(12);
        block.IncrementFlag(12);
        block.IncrementFlag(1499);
        block.SetCompanion(1, true);
        block.SetCompanion(39, true);
        for (int id : {4, 5, 9, 11}) {
            block.AddItem(id);
        }
        // Slot 3 is the file flag03.dat that Slot() names.
        ASSERT_EQ(block.Save(3), StateBlock::SaveResult::Ok);
    }
    void TearDown() override {
        // An empty source is handed back before ToolRun tears down, so the fixed clock does not
        // outlast the test.
        platform::os::SetLocalTimeSource({});
        ToolRun::TearDown();
    }

    Output RunTovSave(const std::vector<std::string>& arguments) const { return Run("tovsave", arguments); }

    // The game writes below the current folder and the tool runs in the test folder, so the tool is
    // given absolute paths.
    std::string SaveFile(const std::string& name) const {
        return std::filesystem::absolute(mSaves.File(name)).string();
    }
    std::string Slot() const { return SaveFile("flag03.dat"); }

    // mSaves holds the files the game code writes, apart from the folder the tool runs in.
    ScratchFolder mSaves;
};

// The expected output also fixes the order of the lines. Only items 5, 9 and 11 appear of the four
// added.
TEST_F(TovSaveTest, SlotPrintsTheSavedState) {
    auto run = RunTovSave({"slot", Slot()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "version 257\n"
                       "saved 2024-10-17 09:05:59.123 weekday 4\n"
                       "first 太郎\n"
                       "last 山田\n"
                       "day 5\n"
                       "level 1\n"
                       "partner 3\n"
                       "items 5 9 11\n"
                       "companions 1 39\n"
                       "played 12 1499\n");
}

TEST_F(TovSaveTest, ParamAndFlagPrintTheRequestedIndexes) {
    // The output shows that day index 5 lives in param 0 and partner 3 in param 401. Param 2 was
    // never set and prints 0.
    auto params = RunTovSave({"param", Slot(), "0", "401", "1999", "2"});
    EXPECT_EQ(params.exitCode, 0);
    EXPECT_EQ(params.out, "param 0 5\nparam 401 3\nparam 1999 -7\nparam 2 0\n");
    auto flags = RunTovSave({"flag", Slot(), "12", "13", "1499"});
    EXPECT_EQ(flags.exitCode, 0);
    EXPECT_EQ(flags.out, "flag 12 2\nflag 13 0\nflag 1499 1\n");
}

// A set rewrites only what it names: the rest of the state, the time stamp and the seal pairing the file with its
// map objects stay, so the game still loads the slot.
TEST_F(TovSaveTest, SetAppliesItsEditsAndKeepsTheRestOfTheSlot) {
    // A seal is appended before editing so the test can check that set keeps it byte for byte.
    std::vector<std::uint8_t> sealed;
    ASSERT_TRUE(ReadHostFile(Slot(), sealed));
    SlotSeal::Append(sealed, 0x1122334455667788u);
    WriteHostFile(Slot(), sealed);

    // Edits apply left to right, so param 28 is set to 21 and then to -4, and the later value
    // wins. Setting flag 12 to 0 drops it from "played" and flag 733 joins. Companion 1 goes off
    // and 22 comes on, giving "companions 22 39".
    auto run = RunTovSave({"set", Slot(),      "param", "28", "21",        "flag", "12", "0",     "flag", "733",
                           "1",   "companion", "1",     "0",  "companion", "22",   "1",  "param", "28",   "-4"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(RunTovSave({"param", Slot(), "28", "401", "1999"}).out, "param 28 -4\nparam 401 3\nparam 1999 -7\n");
    auto slot = RunTovSave({"slot", Slot()});
    EXPECT_NE(slot.out.find("saved 2024-10-17 09:05:59.123 weekday 4\n"), std::string::npos) << slot.out;
    EXPECT_NE(slot.out.find("items 5 9 11\ncompanions 22 39\nplayed 733 1499\n"), std::string::npos) << slot.out;
    std::vector<std::uint8_t> written;
    ASSERT_TRUE(ReadHostFile(Slot(), written));
    // The file keeps its size and its seal, and no file with the ".new" suffix is left beside the
    // slot.
    EXPECT_EQ(written.size(), sealed.size());
    EXPECT_EQ(SlotSeal::Read(written), std::optional<std::uint64_t>(0x1122334455667788u));
    EXPECT_FALSE(std::filesystem::exists(Slot() + ".new"));
}

// Defaults plus a few changes. The expected text lists every field of the record in order, with
// the seen CG indexes and recollections gathered on their own lines.
TEST_F(TovSaveTest, SystemPrintsEveryFieldOfTheSettingsRecord) {
    SystemData data(mSaves.Path());
    data.SetDefaults();
    data.SetBgmVolume(70);
    data.SetScreenMode(2);
    data.SetCgSeen(0);
    data.SetCgSeen(339);
    data.UnlockRecollection(3, kTaroSjis, kYamadaSjis);
    ASSERT_EQ(data.Save(), SystemData::SaveResult::Ok);
    auto run = RunTovSave({"system", SaveFile("system.dat")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "skipMode 1\n"
                       "effectsOn 1\n"
                       "messageSpeed 5\n"
                       "autoAdvance 0\n"
                       "textWithVoice 1\n"
                       "screenMode 2\n"
                       "UseHardwareT&L 1\n"
                       "UseMultiBuffering 0\n"
                       "UseVSyncWait 1\n"
                       "UseFrameSkip 1\n"
                       "Use16BitTextuer 0\n"
                       "UseSpriteOffset 0\n"
                       "soundOn 1\n"
                       "voiceCategory1On 1\n"
                       "voiceCategory2On 1\n"
                       "voiceVolume 50\n"
                       "bgmVolume 70\n"
                       "seVolume 50\n"
                       "masterVolume 50\n"
                       "titleMenuUnlocked 1\n"
                       "bonusAdvUnlocked 0\n"
                       "cgSeen 0 339\n"
                       "recollectionSeen 3\n"
                       "recollection 3 太郎 山田\n");
}

// The stored values are printed as they stand; one the game corrects on loading says what it becomes.
TEST_F(TovSaveTest, SystemPrintsStoredValuesAndMarksTheOnesTheGameCorrects) {
    SystemData data(mSaves.Path());
    data.SetDefaults();
    std::vector<std::uint8_t> image = data.WriteFileImage();
    // put takes an offset in the record's own layout and subtracts SystemData::kFileOffset to
    // index the file image. It writes the value little-endian, so -5 becomes FB FF FF FF.
    const auto put = [&image](std::size_t offset, std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            image[offset - SystemData::kFileOffset + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    };
    put(28, 7);   // screen mode: the game knows 0..2
    put(48, -5);  // bgm volume
    put(56, 250); // master volume
    WriteHostFile(SaveFile("system.dat"), image);
    auto run = RunTovSave({"system", SaveFile("system.dat")});
    EXPECT_EQ(run.exitCode, 0);
    // Out-of-range values print as stored, followed by what the game uses instead: screen mode 7
    // becomes 0, bgm volume -5 becomes 0 and master volume 250 becomes 100. In-range volumes such
    // as 50 print without a note.
    EXPECT_NE(run.out.find("\nscreenMode 7 (the game uses 0)\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nvoiceVolume 50\nbgmVolume -5 (the game uses 0)\nseVolume 50\n"
                           "masterVolume 250 (the game uses 100)\n"),
              std::string::npos)
        << run.out;
}

// FailureRow describes one file that does not load: its bytes, whether to write it, the command to
// run, the exact stdout and the exit code.
struct FailureRow {
    const char* name;
    std::vector<std::uint8_t> bytes; // empty with write = false: no file at all
    bool write;
    const char* command;
    const char* out;
    int exitCode;
};

TEST_F(TovSaveTest, FilesThatDoNotLoadPrintTheirOutcome) {
    // header makes a 40052-byte image with the version in its first int, then cuts or pads it to
    // size. The 40051-byte version-257 row is one byte short and reports "truncated". Only 19
    // bytes reports "too-short", and version 3 reports "unknown-version".
    auto header = [](std::int32_t version, std::size_t size) {
        auto bytes = ImageBuilder(40052).I32(0, version).Bytes();
        bytes.resize(size);
        return bytes;
    };
    const FailureRow rows[] = {
        {"missing slot", {}, false, "slot", "outcome missing\n", 1},
        {"19 bytes", header(257, 19), true, "slot", "outcome too-short\n", 1},
        {"short version 257", header(257, 40051), true, "param", "outcome truncated\n", 1},
        {"version 256", header(256, 40052), true, "flag", "outcome version-256\n", 1},
        {"unknown version", header(3, 20), true, "slot", "outcome unknown-version\n", 1},
        {"settings of 3051 bytes", std::vector<std::uint8_t>(3051, 0), true, "system", "outcome wrong-size\n", 1},
        {"missing settings", {}, false, "system", "outcome missing\n", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto path = SaveFile("case.dat");
        // The file is removed first so a row without a file never sees the previous row's file.
        std::remove(path.c_str());
        if (row.write) {
            WriteBytes(path, row.bytes);
        }
        std::vector<std::string> args = {row.command, path};
        // param and flag need an index. "1" makes the command line valid, so only the file decides
        // the outcome.
        if (std::string(row.command) == "param" || std::string(row.command) == "flag") {
            args.push_back("1");
        }
        auto run = RunTovSave(args);
        EXPECT_EQ(run.out, row.out);
        EXPECT_EQ(run.exitCode, row.exitCode);
    }
}

TEST_F(TovSaveTest, WrongCommandLinesAreRefused) {
    // Each line is misuse: a missing path or index, param 2000 above 1999, a negative or
    // non-numeric flag, an unknown command, set with no edits, an out-of-range or incomplete edit,
    // companion given 2, and an unknown edit "day".
    const std::vector<std::vector<std::string>> commandLines = {{"slot"},
                                                                {"param", Slot()},
                                                                {"param", Slot(), "2000"},
                                                                {"flag", Slot(), "-1"},
                                                                {"flag", Slot(), "x"},
                                                                {"copy", Slot()},
                                                                {"set", Slot()},
                                                                {"set", Slot(), "param", "2000", "1"},
                                                                {"set", Slot(), "flag", "12"},
                                                                {"set", Slot(), "companion", "1", "2"},
                                                                {"set", Slot(), "day", "1", "2"}};
    for (const auto& args : commandLines) {
        std::string shown;
        // The words are joined with spaces so a failing case shows its command line in the trace.
        for (const std::string& word : args) {
            shown += (shown.empty() ? "" : " ") + word;
        }
        SCOPED_TRACE(shown);
        auto run = RunTovSave(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
