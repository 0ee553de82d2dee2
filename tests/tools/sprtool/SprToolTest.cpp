// sprtool run as a program: descriptions build the bytes the formats define, dump prints the same
// description back, and bad descriptions and damaged files are refused without writing anything.
#include "tests/support/ToolRun.h"

#include "tools/lib/SprWriter.h"

#include <cstring>
#include <functional>

namespace {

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

SprSheet SheetOfText() {
    SprSheet s;
    s.pictures = {"chara.dgf", "face_15_bytes_x"};
    s.cells = {{0, 16, 32, 0, 0, 32, 64, 0, 0, 0, 0, 0}, {10001, 4, 4, 8, 8, 24, 24, 2, 0, 0.5f, -0.25f, 3.14159274f}};
    s.animations = {{{0, 10}, {1, 5}, {-1, 0}}, {}, {{1, 0}}};
    return s;
}

const char* kListText = "frame 6 0 0 ev01.dgf\n"
                        "frame 6 -4 2 ev02.dgf\n"
                        "goto 0 0 0\n";

} // namespace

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

TEST_F(SprTool, FrameListsRoundTripThroughDumpAndBuild) {
    Write("list.txt", kListText);
    const auto built = Run("sprtool", {"build-faf", "list.txt", "list.faf"});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    const std::vector<FafRecord> records = {{"ev01.dgf", 6, 0, 0}, {"ev02.dgf", 6, -4, 2}, {"goto", 0, 0, 0}};
    EXPECT_EQ(ReadBytes("list.faf"), SprWriter::BuildFaf(records));
    const auto dumped = Run("sprtool", {"dump", "list.faf"});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_EQ(dumped.out, kListText);
}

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
    EXPECT_EQ(Run("sprtool", {"build-spr", "ok.txt", "ok.spr"}).exitCode, 0);
    EXPECT_EQ(Run("sprtool", {"build-spr", "ok.txt"}).exitCode, 2);
    EXPECT_EQ(Run("sprtool", {"pack", "ok.txt", "x"}).exitCode, 2);
    EXPECT_EQ(Run("sprtool", {"build-spr", "absent.txt", "x.spr"}).exitCode, 1);
}

TEST_F(SprTool, DamagedFilesAreRefusedByDump) {
    const auto sheet = SprWriter::BuildSpr(SheetOfText());
    const auto list = SprWriter::BuildFaf({{"a.dgf", 1, 0, 0}});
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
        auto bytes = c.base;
        c.damage(bytes);
        Write("bad.bin", bytes);
        const auto r = Run("sprtool", {"dump", "bad.bin"});
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << " -> " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.name;
    }
}
