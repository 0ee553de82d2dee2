// sprtool run as a program: descriptions build the bytes the formats define, dump prints the same
// description back, and bad descriptions and damaged files are refused without writing anything.
#include "tests/support/ToolRun.h"

#include "tools/lib/SprWriter.h"

#include <cstring>
#include <functional>

namespace {

// SprTool adds nothing to ToolRun; the tests rely on its Write, Run, ReadBytes and Path helpers
// and compare each run's exit code, stdout and stderr.
class SprTool : public ToolRun {};

// A sheet in the form dump prints: every value written out, floats in shortest round-trip form.
const char* kSheetText = "picture chara.dgf\n"
                         "picture face_15_bytes_x\n"
                         "cell 0 16 32 0 0 32 64\n"
                         "cell 10001 4 4 8 8 24 24 2 0 0.5 -0.25 3.14159274\n"
                         "anim\n"
                         "frame 0 10\n"
                         "frame 1 5\n"
                         "jump 0\n"
                         "anim\n"
                         "anim\n"
                         "frame 1 0\n";

// SheetOfText builds by hand the sheet that kSheetText describes, so a build from the text can be
// compared byte for byte with SprWriter::BuildSpr. The text's first cell gives seven numbers and
// the struct fills the other five with zeros. Because the round-trip test expects dump to print
// kSheetText exactly, that all-zero tail must come out in the seven-number form.
SprSheet SheetOfText() {
    SprSheet s;
    s.pictures = {"chara.dgf", "face_15_bytes_x"};
    s.cells = {{0, 16, 32, 0, 0, 32, 64, 0, 0, 0, 0, 0}, {10001, 4, 4, 8, 8, 24, 24, 2, 0, 0.5f, -0.25f, 3.14159274f}};
    // Three anim lines give three animations, and the bare middle one is an empty vector. The text
    // "jump 0" is stored as the frame {-1, 0}.
    s.animations = {{{0, 10}, {1, 5}, {-1, 0}}, {}, {{1, 0}}};
    return s;
}

const char* kListText = "frame 6 0 0 ev01.dgf\n"
                        "frame 6 -4 2 ev02.dgf\n"
                        "goto 0 0 0\n";

// A comment line and a blank line go in ahead of kSheetText. The dump must print kSheetText
// without them, so both are dropped on build. Building the dumped text again must give the same
// bytes, which makes dump followed by build a fixed point.
TEST_F(SprTool, SheetsRoundTripThroughDumpAndBuild) {
    Write("sheet.txt", std::string("# a comment and a blank line are allowed\n\n") + kSheetText);
    const auto built = Run("sprtool", {"build-spr", "sheet.txt", "sheet.spr"});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    EXPECT_EQ(ReadBytes("sheet.spr"), SprWriter::BuildSpr(SheetOfText()));

    const auto dumped = Run("sprtool", {"dump", "sheet.spr"});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_EQ(dumped.out, kSheetText);

    Write("again.txt", dumped.out);
    ASSERT_EQ(Run("sprtool", {"build-spr", "again.txt", "again.spr"}).exitCode, 0);
    EXPECT_EQ(ReadBytes("again.spr"), ReadBytes("sheet.spr"));
}

// Every float dump prints reads back to the same bits, also where a decimal cannot carry them.
TEST_F(SprTool, DumpedFloatsReadBackToTheSameBits) {
    // memcpy reinterprets the exact 32 bits as a float, so subnormals and NaN payloads can be made
    // without arithmetic changing them.
    const auto fromBits = [](std::uint32_t bits) {
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    };
    SprSheet sheet;
    sheet.pictures = {"a.dgf"};
    // Subnormal, NaN with a payload, negative quiet NaN, negative zero, infinity, the largest float, 0.1.
    sheet.cells = {{0, 0, 0, 0, 0, 1, 1, fromBits(0x00000001u), fromBits(0x7fc00123u), fromBits(0xffc00000u),
                    fromBits(0x80000000u), fromBits(0x7f800000u)},
                   {0, 0, 0, 0, 0, 1, 1, fromBits(0x7f7fffffu), fromBits(0x3dcccccdu), fromBits(0x807fffffu), 0, 0}};
    sheet.animations = {{{0, 1}}};
    const std::vector<std::uint8_t> bytes = SprWriter::BuildSpr(sheet);
    Write("floats.spr", bytes);
    const auto dumped = Run("sprtool", {"dump", "floats.spr"});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    // Values that a decimal would not carry back are printed as bits:XXXXXXXX. Here those are the
    // subnormal and the payload NaN in the first cell and the negative subnormal 0x807fffff in the
    // second. The largest float and 0.1 still print as shortest decimals.
    EXPECT_NE(dumped.out.find("cell 0 0 0 0 0 1 1 bits:00000001 bits:7fc00123 "), std::string::npos) << dumped.out;
    EXPECT_NE(dumped.out.find(" 3.40282347e+38 0.100000001 bits:807fffff 0 0\n"), std::string::npos) << dumped.out;

    // Rebuilding from the dump must reproduce every bit, including the NaN payload and the sign of
    // negative zero.
    Write("floats.txt", dumped.out);
    const auto built = Run("sprtool", {"build-spr", "floats.txt", "again.spr"});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    EXPECT_EQ(ReadBytes("again.spr"), bytes);
    // A bit pattern must have exactly eight hex digits.
    Write("short.txt", "picture a.dgf\ncell 0 0 0 0 0 1 1 bits:7fc0 0 0 0 0\n");
    // Four hex digits after "bits:" are refused with exit 1 rather than being padded.
    EXPECT_EQ(Run("sprtool", {"build-spr", "short.txt", "short.spr"}).exitCode, 1);
}

TEST_F(SprTool, FrameListsRoundTripThroughDumpAndBuild) {
    Write("list.txt", kListText);
    const auto built = Run("sprtool", {"build-faf", "list.txt", "list.faf"});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    // The text gives the picture name last and the record gives it first. A goto line becomes a
    // record named "goto" that carries its three numbers.
    const std::vector<FafRecord> records = {{"ev01.dgf", 6, 0, 0}, {"ev02.dgf", 6, -4, 2}, {"goto", 0, 0, 0}};
    EXPECT_EQ(ReadBytes("list.faf"), SprWriter::BuildFaf(records));
    const auto dumped = Run("sprtool", {"dump", "list.faf"});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_EQ(dumped.out, kListText);
}

// Each case must exit 1, put the quoted phrase on stderr and leave out.bin absent, so no refused
// description writes any output. Both "cell 1" and "cell 10001" must be reported as picture 1 when
// only one picture exists. "cell 0 0 0 0 0 8" has six numbers, too few for a cell. 99999999999
// does not fit 32 bits. "frame 1 0" names cell 1 of a one-cell sheet.
TEST_F(SprTool, BadDescriptionsAreRefusedAndWriteNothing) {
    struct Case {
        const char* command;
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"build-spr", "picture sixteen_bytes_xx\n", "longer than 15 bytes"},
        {"build-spr", "picture a.dgf\ncell 1 0 0 0 0 8 8\n", "picture 1"},
        {"build-spr", "picture a.dgf\ncell 10001 0 0 0 0 8 8\n", "picture 1"},
        {"build-spr", "picture a.dgf\ncell 0 0 0 0 0 8\n", "line 2"},
        {"build-spr", "picture a.dgf\ncell 0 0 0 0 0 8 x8\n", "x8"},
        {"build-spr", "picture a.dgf\ncell 0 0 0 0 0 8 8 1 1 0 0 zero\n", "zero"},
        {"build-spr", "picture a.dgf\ncell 0 0 0 0 0 8 99999999999\n", "99999999999"},
        {"build-spr", "frame 0 1\n", "before the first anim"},
        {"build-spr", "picture a.dgf\ncell 0 0 0 0 0 8 8\nanim\nframe 1 0\n", "cell 1"},
        {"build-spr", "anim\njump\n", "jump takes FRAME"},
        {"build-spr", "sprite a.dgf\n", "unknown keyword"},
        {"build-faf", "frame 5 0 0 sixteen_bytes_xx\n", "longer than 15 bytes"},
        {"build-faf", "frame 5 0 ev01.dgf\n", "line 1"},
        {"build-faf", "goto 1 0 0 extra\n", "goto takes"},
        {"build-faf", "show 5 0 0 a.dgf\n", "unknown keyword"},
    };
    for (const Case& c : cases) {
        Write("bad.txt", c.text);
        const auto r = Run("sprtool", {c.command, "bad.txt", "out.bin"});
        EXPECT_EQ(r.exitCode, 1) << c.text;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.text << " -> " << r.err;
        EXPECT_FALSE(std::filesystem::exists(Path("out.bin"))) << c.text;
    }
    // Fifteen bytes fit with the terminator.
    Write("ok.txt", "picture fifteen_bytes_x\n");
    // "fifteen_bytes_x" is 15 bytes and fits, while the 16-byte name above is refused.
    EXPECT_EQ(Run("sprtool", {"build-spr", "ok.txt", "ok.spr"}).exitCode, 0);
    // Command-line misuse (a missing output path or an unknown command) exits 2. A missing input
    // file is an input problem and exits 1.
    EXPECT_EQ(Run("sprtool", {"build-spr", "ok.txt"}).exitCode, 2);
    EXPECT_EQ(Run("sprtool", {"pack", "ok.txt", "x"}).exitCode, 2);
    EXPECT_EQ(Run("sprtool", {"build-spr", "absent.txt", "x.spr"}).exitCode, 1);
}

// Each case takes intact SprWriter output and changes it in one place. Dump must exit 1, name the
// problem and print nothing on stdout, so no partial description comes out.
TEST_F(SprTool, DamagedFilesAreRefusedByDump) {
    const auto sheet = SprWriter::BuildSpr(SheetOfText());
    const auto list = SprWriter::BuildFaf({{"a.dgf", 1, 0, 0}});
    // poke writes v little-endian at byte offset at. The cases use it at 52, the field their names
    // call the picture count and the list count, to claim more entries than the file holds.
    auto poke = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> base;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"not either", sheet, [](auto& b) { b[0] = 'Q'; }, "neither"},
        {"sheet cut short", sheet, [](auto& b) { b.resize(b.size() - 3); }, "does not fit"},
        {"picture count too large", sheet, [&](auto& b) { poke(b, 52, 1000000); }, "does not fit"},
        {"unterminated picture name", sheet, [](auto& b) { std::memset(&b[80], 'p', 16); }, "does not fit"},
        {"no SPRI", sheet, [](auto& b) { b[80 + 32] = 's'; }, "SPRI"},
        {"no FLAM", list, [](auto& b) { b[48] = 'f'; }, "FLAM"},
        {"list count too large", list, [&](auto& b) { poke(b, 52, 2); }, "does not fit"},
        {"unterminated frame name", list, [](auto& b) { std::memset(&b[80], 'n', 16); }, "does not fit"},
    };
    for (const Case& c : cases) {
        // Copying base means each case starts from intact bytes and damage from one case never
        // leaks into the next.
        auto bytes = c.base;
        c.damage(bytes);
        Write("bad.bin", bytes);
        const auto r = Run("sprtool", {"dump", "bad.bin"});
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << " -> " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.name;
    }
}

} // namespace
