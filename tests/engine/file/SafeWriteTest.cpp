// Safe replacement of saves and settings: the old file survives anything short of the final
// rename, and no temporary file is left behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/file/TovSafeWrite.h"
#include "tests/support/FileTestFolder.h"

namespace fs = std::filesystem;

using SafeWrite = FileTestFolder;

TEST_F(SafeWrite, ReplacesTheFileAndLeavesNothingElse) {
    fs::create_directories("data");
    EXPECT_EQ(TovWriteFileSafely("data\\system.dat", "first", 5), TovSafeWriter::kOk);
    EXPECT_EQ(ReadText("data/system.dat"), "first");
    EXPECT_EQ(TovWriteFileSafely("data/system.dat", "second!", 7), TovSafeWriter::kOk);
    EXPECT_EQ(ReadText("data/system.dat"), "second!");
    EXPECT_EQ(TovWriteFileSafely("data/empty.dat", nullptr, 0), TovSafeWriter::kOk);
    EXPECT_EQ(fs::file_size("data/empty.dat"), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 2);
}

TEST_F(SafeWrite, InterruptedBeforeTheRenameKeepsTheOldFile) {
    fs::create_directories("data");
    WriteText("data/flag01.dat", "old save");
    {
        TovSafeWriter writer;
        ASSERT_EQ(writer.Begin("data/flag01.dat"), TovSafeWriter::kOk);
        ASSERT_EQ(writer.Write("new save, longer than the old one", 33), TovSafeWriter::kOk);
        // The new bytes are on the disk beside the target, which still holds the old ones.
        EXPECT_TRUE(fs::exists(writer.TempPath()));
        EXPECT_EQ(fs::path(writer.TempPath()).parent_path(), fs::path("data"));
        EXPECT_EQ(ReadText("data/flag01.dat"), "old save");
    } // abandoned here, as when the program stops before the rename
    EXPECT_EQ(ReadText("data/flag01.dat"), "old save");
    EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 1);
}

TEST_F(SafeWrite, FailuresAreReportedAndKeepTheOldFile) {
    fs::create_directories("data");
    WriteText("data/flag02.dat", "old");
    EXPECT_EQ(TovWriteFileSafely("missing/flag02.dat", "x", 1), TovSafeWriter::kRefusedName);
    EXPECT_EQ(TovWriteFileSafely("../flag02.dat", "x", 1), TovSafeWriter::kRefusedName);
    EXPECT_EQ(TovWriteFileSafely("/tmp/flag02.dat", "x", 1), TovSafeWriter::kRefusedName);
    EXPECT_EQ(TovWriteFileSafely("data/flag02.dat", nullptr, 4), TovSafeWriter::kWriteFailed);
    EXPECT_EQ(ReadText("data/flag02.dat"), "old");

    // A folder where the file should be: the rename fails and the folder is left alone.
    fs::create_directories("data/flag03.dat/inside");
    EXPECT_EQ(TovWriteFileSafely("data/flag03.dat", "x", 1), TovSafeWriter::kRenameFailed);
    EXPECT_TRUE(fs::is_directory("data/flag03.dat/inside"));

    TovSafeWriter idle;
    EXPECT_EQ(idle.Write("x", 1), TovSafeWriter::kWriteFailed);
    EXPECT_EQ(idle.Commit(), TovSafeWriter::kWriteFailed);
    EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 2);
}

TEST_F(SafeWrite, ReplacesAnExistingCaseVariant) {
    fs::create_directories("Data");
    WriteText("Data/Chara01.DAT", "old");
    EXPECT_EQ(TovWriteFileSafely("data/chara01.dat", "new", 3), TovSafeWriter::kOk);
    EXPECT_EQ(ReadText("Data/Chara01.DAT"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator("Data"), fs::directory_iterator()), 1);
}

// Only the writer's own leftovers go: a save, a user's file and look-alike names stay.
TEST_F(SafeWrite, SweepRemovesOnlyTheWritersLeftoversInTheDataFolder) {
    fs::create_directories("data/sub");
    WriteText("data/flag01.dat", "a real save");
    WriteText("data/flag01.dat.4242.7.tmp", "half a save");
    WriteText("data/system.dat.1.0.tmp", "half the settings");
    WriteText("data/notes.tmp", "the player's own");
    WriteText("data/backup.7.tmp", "the player's own");
    WriteText("data/.1.2.tmp", "no name before the numbers");
    WriteText("data/flag01.dat.x1.2.tmp", "not numbers");
    WriteText("data/sub/flag02.dat.5.6.tmp", "below the data folder");
    WriteText("flag03.dat.5.6.tmp", "outside the data folder");
    fs::create_directories("data/folder.1.2.tmp");

    EXPECT_EQ(TovSweepSafeWriteLeftovers("data"), 2);
    EXPECT_EQ(ReadText("data/flag01.dat"), "a real save");
    EXPECT_FALSE(fs::exists("data/flag01.dat.4242.7.tmp"));
    EXPECT_FALSE(fs::exists("data/system.dat.1.0.tmp"));
    for (const char* kept : {"data/notes.tmp", "data/backup.7.tmp", "data/.1.2.tmp", "data/flag01.dat.x1.2.tmp",
                             "data/sub/flag02.dat.5.6.tmp", "flag03.dat.5.6.tmp", "data/folder.1.2.tmp"})
        EXPECT_TRUE(fs::exists(kept)) << kept;

    // The pattern is the one the writer really uses.
    TovSafeWriter writer;
    ASSERT_EQ(writer.Begin("data/flag04.dat"), TovSafeWriter::kOk);
    EXPECT_TRUE(platform::fs::IsUniqueName(fs::path(writer.TempPath()).filename().string())) << writer.TempPath();
    EXPECT_EQ(TovSweepSafeWriteLeftovers("data"), 1);
    writer.Abort();
    EXPECT_EQ(TovSweepSafeWriteLeftovers("no such folder"), 0);
}
