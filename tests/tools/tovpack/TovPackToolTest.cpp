// tovpack: archives it creates are read by the engine, list shows the directory, extract
// gives the bytes back, and bad input is refused with a message and a non-zero exit.

#include <gtest/gtest.h>

#include <string>

#include "engine/file/TovFileRead.h"
#include "engine/file/TovPackFileLoader.h"
#include "tests/support/ToolRun.h"

using TovPackTool = ToolRun;

namespace {

const std::string kKatakana = "\x83"
                              "A.dgf"; // trail byte "A" must stay upper case

} // namespace

TEST_F(TovPackTool, CreateListExtractRoundTrip) {
    Write("in/ABC.txt", "hello");
    Write("in/" + kKatakana, std::vector<unsigned char>{0x00, 0xFF});
    Write("in/A", "xyz");
    const auto created = Run("tovpack", {"create", "std.dat", "in/ABC.txt", "in/" + kKatakana, "in/A"});
    ASSERT_EQ(created.exitCode, 0) << created.err;

    // Three entries, three buckets. Hashes worked by hand: "abc.txt" 0x1B0 (432 % 3 = 0),
    // the katakana name 0xFFFFFC48 (4294966344 % 3 = 0), "a" 0x308 (776 % 3 = 2).
    // Data follows the 32-byte header and three 32-byte records, at 128.
    const auto listed = Run("tovpack", {"list", "std.dat"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, "abc.txt\t5\t128\t0\n" + kKatakana + "\t2\t133\t0\na\t3\t135\t2\n");

    const auto extracted = Run("tovpack", {"extract", "std.dat",
                                           "\x83"
                                           "A.DGF",
                                           "out.bin"});
    ASSERT_EQ(extracted.exitCode, 0) << extracted.err;
    EXPECT_EQ(ReadBytes("out.bin"), (std::vector<unsigned char>{0x00, 0xFF}));

    // The engine reads the tool's archive.
    TovPackFileLoader loader;
    TovPackFileLoader* old = TovPackFileLoader::SetInstance(&loader);
    ASSERT_EQ(loader.AddPackFile(Path("std.dat").c_str()), TovPackFileLoader::kAddOk);
    TovFileRead reader;
    ASSERT_EQ(reader.Load("Abc.TXT"), TovFileRead::kOk);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reader.GetData()), reader.GetSize()), "hello");
    ASSERT_EQ(reader.Load("a"), TovFileRead::kOk);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reader.GetData()), reader.GetSize()), "xyz");
    TovPackFileLoader::SetInstance(old);
}

TEST_F(TovPackTool, EmptyEntriesAndAnEmptyArchive) {
    Write("zero.bin", "");
    ASSERT_EQ(Run("tovpack", {"create", "z.dat", "zero.bin"}).exitCode, 0);
    EXPECT_EQ(Run("tovpack", {"list", "z.dat"}).out, "zero.bin\t0\t64\t0\n");
    ASSERT_EQ(Run("tovpack", {"extract", "z.dat", "zero.bin", "zero.out"}).exitCode, 0);
    EXPECT_TRUE(ReadBytes("zero.out").empty());
}

TEST_F(TovPackTool, BadInputIsRefused) {
    Write("a/Same.txt", "1");
    Write("b/same.TXT", "2");
    Write("sixteen_bytes.tx", "x"); // 16 bytes: one too many
    Write("fifteen_byte.tx", "x");
    Write("notpack.dat", "this is not an archive of any kind at all");
    Write("short.dat", "PACK");

    ExpectRefused("tovpack", {
                                 {"duplicate name", {"create", "dup.dat", "a/Same.txt", "b/same.TXT"}, 1, "duplicate"},
                                 {"name over 15 bytes", {"create", "long.dat", "sixteen_bytes.tx"}, 1, "15"},
                                 {"missing input", {"create", "miss.dat", "nothere.txt"}, 1, "nothere.txt"},
                                 {"folder as input", {"create", "dir.dat", "a"}, 1, "cannot read"},
                                 {"list of a text file", {"list", "notpack.dat"}, 1, "not a PACK"},
                                 {"list of a cut archive", {"list", "short.dat"}, 1, "damaged"},
                                 {"list of a missing file", {"list", "nothere.dat"}, 1, "cannot open"},
                                 {"extract of a missing entry", {"extract", "notpack.dat", "x", "y"}, 1, "not a PACK"},
                                 {"no command", {}, 2, "usage"},
                                 {"unknown command", {"pack", "x.dat"}, 2, "usage"},
                                 {"create without files", {"create", "x.dat"}, 2, "usage"},
                             });
    EXPECT_FALSE(std::filesystem::exists(Path("dup.dat")));
    EXPECT_FALSE(std::filesystem::exists(Path("long.dat")));

    ASSERT_EQ(Run("tovpack", {"create", "ok.dat", "fifteen_byte.tx"}).exitCode, 0);
    const auto missing = Run("tovpack", {"extract", "ok.dat", "sixteen_bytes.tx", "out"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("no entry"), std::string::npos);
}

// A tool run beside a game's log leaves it alone and says why the engine refused the archive.
TEST_F(TovPackTool, RefusalReasonGoesToStandardErrorAndGameLogIsKept) {
    Write("TovSDKlog.txt", "the game's own log\r\n");
    Write("short.dat", "PACK");
    const auto result = Run("tovpack", {"list", "short.dat"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("short.dat: pack archive refused"), std::string::npos) << result.err;
    EXPECT_EQ(Read(Path("TovSDKlog.txt")), "the game's own log\r\n");
}
