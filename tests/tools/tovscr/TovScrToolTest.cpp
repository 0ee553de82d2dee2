// tovscr: containers it packs load in the engine, dump shows the header and every record,
// and malformed input is refused with a message and a non-zero exit.

#include <gtest/gtest.h>

#include <string>

#include "engine/script/TovScriptFile.h"
#include "tests/support/ToolRun.h"
#include "tools/lib/ScrWriter.h"

using TovScrTool = ToolRun;

namespace {

// Records 100 (12 bytes), 301 (13 bytes, odd), 900 (8 bytes): 33 bytes in all.
std::vector<unsigned char> Stream() {
    // AppendWord puts the 4-byte value 5 into word, so record 100 is an 8-byte header plus 4
    // bytes, 12 in all. "text" plus its NUL makes record 301 8 + 5 = 13 bytes, and record 900 with
    // no payload is 8.
    std::vector<unsigned char> stream;
    std::vector<unsigned char> word;
    ScrWriter::AppendWord(word, 5);
    ScrWriter::AppendRecord(stream, 100, word);
    ScrWriter::AppendRecord(stream, 301, {'t', 'e', 'x', 't', 0});
    ScrWriter::AppendRecord(stream, 900);
    return stream;
}

} // namespace

// The packed file must load in the engine's TovScriptFile with the same body and record count.
// Dump lists the offset, opcode and length of each record. The offsets 0, 12 and 25 are the
// running sums 0, 0 + 12 and 12 + 13.
TEST_F(TovScrTool, PackAndDumpRoundTrip) {
    Write("adv0001.bin", Stream());
    const auto packed = Run("tovscr", {"pack", "adv0001.bin", "adv0001.scr"});
    ASSERT_EQ(packed.exitCode, 0) << packed.err;

    const std::vector<unsigned char> file = ReadBytes("adv0001.scr");
    // The packed size dump reports is the file size less this 36-byte header.
    ASSERT_GT(file.size(), 36u);
    TovScriptFile script;
    ASSERT_EQ(script.LoadFromMemory(file.data(), file.size(), "adv0001.scr"), TovScriptFile::kOk);
    EXPECT_EQ(script.GetBody(), Stream());
    EXPECT_EQ(script.GetRecordCount(), 3);

    const auto dumped = Run("tovscr", {"dump", "adv0001.scr"});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_EQ(dumped.out, "magic\tSCR \nrecords\t3\npacked\t" + std::to_string(file.size() - 36) +
                              "\ninflated\t33\n0\t100\t12\n12\t301\t13\n25\t900\t8\n");
}

TEST_F(TovScrTool, EmptyStreamMakesAnEmptyScript) {
    Write("empty.bin", std::vector<unsigned char>{});
    ASSERT_EQ(Run("tovscr", {"pack", "empty.bin", "empty.scr"}).exitCode, 0);
    const auto dumped = Run("tovscr", {"dump", "empty.scr"});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_NE(dumped.out.find("records\t0\n"), std::string::npos);
    EXPECT_NE(dumped.out.find("inflated\t0\n"), std::string::npos);
}

TEST_F(TovScrTool, BadInputIsRefused) {
    std::vector<unsigned char> trailing = Stream();
    // A single byte is too short to hold a record header, so pack reports the stream as cut short.
    trailing.push_back(0); // one byte that is no record
    Write("trailing.bin", trailing);
    std::vector<unsigned char> shortLength = Stream();
    // Byte 4 is the low byte of the first record's length field. Setting it to 4 claims less than
    // the 8-byte header.
    shortLength[4] = 4; // first record claims 4 bytes
    Write("short.bin", shortLength);
    Write("text.scr", "SCR but nothing after it");
    Write("notscr.scr", "PACK");
    // ScrWriter::Build gives a valid script. Cutting 2 bytes makes the body disagree with the size
    // its header states.
    std::vector<unsigned char> cut = ScrWriter::Build(Stream(), 3);
    cut.resize(cut.size() - 2);
    Write("cut.scr", cut);

    ExpectRefused("tovscr", {
                                {"trailing byte", {"pack", "trailing.bin", "out.scr"}, 1, "cut short"},
                                {"length under 8", {"pack", "short.bin", "out.scr"}, 1, "length 4"},
                                {"missing input", {"pack", "nothere.bin", "out.scr"}, 1, "cannot read"},
                                {"dump of a non-script", {"dump", "notscr.scr"}, 1, "not a compiled script"},
                                {"dump of a short header", {"dump", "text.scr"}, 1, "header"},
                                {"dump of a cut file", {"dump", "cut.scr"}, 1, "body size"},
                                {"dump of a missing file", {"dump", "nothere.scr"}, 1, "cannot read"},
                                {"no command", {}, 2, "usage"},
                                {"unknown command", {"list", "x"}, 2, "usage"},
                            });
    // None of the refused packs leaves an out.scr behind.
    EXPECT_FALSE(std::filesystem::exists(Path("out.scr")));
}
