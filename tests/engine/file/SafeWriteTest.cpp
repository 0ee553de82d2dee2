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
