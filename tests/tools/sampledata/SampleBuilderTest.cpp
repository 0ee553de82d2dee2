// The sample-data builder on small manifests of its own: the same sources give the same bytes whatever
// the thread count, and faults in the sources stop it with the file and line.

#include "support/ToolRun.h"

#include "engine/graphics/TovDGFReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Each test starts from ToolRun's setup and adds three small sources: a grid description that
// yields both a sheet and its picture, an 8 x 8 map that uses that sheet, and a one-key tuning
// file.
class SampleBuilder : public ToolRun {
protected:
    void SetUp() override {
        ToolRun::SetUp();
        // The good manifest names this recipe twice, as grid for dot.spr and as gridpicture for
        // dot.dgf; the map below names dot.spr for both of its sheets.
        Write("data-src/grids/dot.txt", "picture dot.dgf\ncells 4 16 16\ncolumns 2\norigin 8 8\nlabel d\n");
        Write("data-src/maps/m00.txt", "size 8 8\nsheets dot.spr dot.spr\nborder\nblock 3 3 4 4\n"
                                       "area 2 1 1 2 2\nexit 0 4\nstart 1 4\n");
        // The first test compares the loose game_config.txt with this text byte for byte, so the
        // CRLF ending must come through the build unchanged.
        Write("data-src/tuning.txt", "#RT_SkipFrame 10\r\n");
    }

    static constexpr const char* kGoodManifest = "# a small set\n"
                                                 "std.dat dot.spr grid grids/dot.txt\n"
                                                 "std.dat dot.dgf gridpicture grids/dot.txt\n"
                                                 "std.dat m00.map map maps/m00.txt\n"
                                                 "event.dat a005a.dgf eventcg 0\n"
                                                 "etc.dat se001.wav wave tone:880:0.1 noise:0.05 chirp:300:600:0.1\n"
                                                 "etc.dat music01.ogg music 1\n"
                                                 "loose game_config.txt text tuning.txt\n";

    // The manifest is rewritten on every call, so each build in a loop sees only its own lines.
    // The source folder goes first, then the output folder, then any extra flags.
    Output Build(const std::string& manifest, const std::string& out, const std::vector<std::string>& extra = {}) {
        Write("data-src/manifest.txt", manifest);
        std::vector<std::string> arguments = {"data-src", out};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return Run("sampledata", arguments);
    }
};

// The same manifest is built into two folders, one with one job and one with three. Each pack and
// the loose file must match byte for byte.
TEST_F(SampleBuilder, TheSameSourcesGiveTheSameBytesOnAnyNumberOfThreads) {
    const auto first = Build(kGoodManifest, "one", {"--jobs", "1"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto second = Build(kGoodManifest, "two", {"--jobs", "3"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    for (const char* file : {"event.dat", "std.dat", "etc.dat", "game_config.txt"}) {
        SCOPED_TRACE(file);
        const auto a = ReadBytes(std::string("one/") + file);
        // An empty first copy fails here, so two empty outputs cannot pass as equal.
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a, ReadBytes(std::string("two/") + file));
    }
    EXPECT_EQ(Read(Path("one/game_config.txt")), "#RT_SkipFrame 10\r\n");
    // Each stage reports its time.
    EXPECT_NE(first.out.find("total:"), std::string::npos);
}

TEST_F(SampleBuilder, AFaultInTheSourcesStopsTheBuildWithItsFileAndLine) {
    struct Case {
        const char* what;
        std::string manifest;
        const char* message;
    };
    const std::string good = kGoodManifest;
    const Case cases[] = {
        {"a line without a kind", good + "std.dat lonely.dgf\n", "data-src/manifest.txt:9: expected"},
        {"an unknown pack", "other.dat x.dgf eventcg 1\n", "data-src/manifest.txt:1: unknown pack"},
        {"an unknown kind", "std.dat x.dgf painting 1\n", "data-src/manifest.txt:1: unknown recipe kind"},
        {"a name made twice", good + "std.dat DOT.spr grid grids/dot.txt\n",
         "data-src/manifest.txt:9: 'DOT.spr' is already made on line 2"},
        {"a 16-byte name", "std.dat abcdefghijkl.dgf eventcg 1\n",
         "data-src/manifest.txt:1: name 'abcdefghijkl.dgf' is longer than 15 bytes"},
        {"a missing recipe", good + "std.dat m01.map map maps/m01.txt\n",
         "data-src/manifest.txt:9: recipe 'maps/m01.txt' is missing"},
        {"a bad line in a recipe", "std.dat m02.map map maps/bad.txt\n",
         "data-src/maps/bad.txt:2: unknown line 'wall'"},
        {"a sheet whose picture is not made", "std.dat dot.spr grid grids/dot.txt\n",
         "data-src/manifest.txt:1: the sheet's picture 'dot.dgf' is not made"},
        {"a bad sound segment", "etc.dat se002.wav wave tone:abc:1\n",
         "data-src/manifest.txt:1: cannot read the sound segment 'tone:abc:1'"},
        {"a polygon of two corners", "loose two.dgf picture pictures/two.txt\n",
         "data-src/pictures/two.txt:3: cannot read the 'polygon' line"},
        {"a script that does not compile", "event.dat adv0001.scr script scripts/bad.txt\n",
         "data-src/scripts/bad.txt:2: unknown record 'Frobnicate'"},
        {"a script range without %04d", "event.dat adv.scr scriptrange 0-3\n",
         "data-src/manifest.txt:1: a script range names its files"},
        {"a reversed script range", "event.dat adv%04d.scr scriptrange 5-3\n",
         "data-src/manifest.txt:1: script range '5-3'"},
    };
    Write("data-src/maps/bad.txt", "size 8 8\nwall 1 1\n");
    Write("data-src/pictures/two.txt", "size 8 8\ndepth 32\npolygon #ffffff 0 0 7 7\n");
    Write("data-src/scripts/bad.txt", "Wait 1\nFrobnicate 2\nEnd\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = Build(c.manifest, "out");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // Every case reuses "out", and a failed build must leave no std.dat there, even when its
        // manifest names no std.dat entry.
        EXPECT_FALSE(std::filesystem::exists(Path("out/std.dat")));
    }
}

// A polygon fills the pixels whose centres lie inside it or on its outline: a pointer's tip is inked on its
// hot spot.
TEST_F(SampleBuilder, APolygonFillsThePixelsInsideItsOutline) {
    // Take the red triangle (0,0) (0,12) (12,12). Pixel (11,11) has its centre (11.5, 11.5) on the
    // slanted edge y = x, so it is filled. Pixel (12,11) has centre x 12.5, past y = x, so it is
    // not. The two edges of the green shape both lie on y = x - 8, so pixel (15,7), with centre
    // (15.5, 7.5), sits on its outline and is filled.
    Write("data-src/pictures/arrow.txt", "size 16 16\ndepth 32\nfill #00000000\n"
                                        "polygon #ff0000 0 0 0 12 12 12\n"
                                        "polygon #00ff0080 8 0 16 0 16 8 12 4\n");
    const auto result = Build("loose arrow.dgf picture pictures/arrow.txt\n", "out");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto bytes = ReadBytes("out/arrow.dgf");
    TovDGFReader dgf;
    ASSERT_EQ(dgf.Decode(bytes.data(), bytes.size()), TovDGFReader::kOk);
    ASSERT_EQ(dgf.BitsPerPixel(), 32u);
    // Reads one 32-bit pixel from rows 16 pixels wide and packs bytes B, G, R, A from low to high.
    // Opaque red is then 0xffff0000, and #00ff0080 is 0x8000ff00.
    const auto bgra = [&](int x, int y) {
        const unsigned char* p = dgf.Pixels() + (std::size_t(y) * 16 + std::size_t(x)) * 4;
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    };
    struct Pixel {
        int x, y;
        std::uint32_t bgra;
    };
    const Pixel pixels[] = {
        {0, 0, 0xffff0000u},   // the tip of the triangle
        {0, 11, 0xffff0000u},  // its bottom left corner
        {10, 11, 0xffff0000u}, // along its bottom edge
        {11, 11, 0xffff0000u}, // a centre on the slanted edge counts as inside
        {12, 11, 0},
        {5, 2, 0},             // right of the slanted edge
        {0, 12, 0},            // below it
        {15, 0, 0x8000ff00u},  // the second shape keeps its colour's alpha
        {12, 6, 0},            // in the notch of the second shape
        {15, 7, 0x8000ff00u},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(bgra(p.x, p.y), p.bgra) << p.x << "," << p.y;
}

// The range 0-2 would make adv0000 to adv0002 and the extra 5000, but adv0001 comes from the
// script line. The range therefore fills only 0, 2 and 5000.
TEST_F(SampleBuilder, AScriptRangeFillsTheNumbersNoOtherLineMakes) {
    Write("data-src/scripts/one.txt", "Wait 1\nEnd\n");
    const auto result = Build("event.dat adv%04d.scr scriptrange 0-2 5000\n"
                              "event.dat adv0001.scr script scripts/one.txt\n",
                              "out");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Those three placeholders plus the written adv0001 give the four files reported for
    // event.dat.
    EXPECT_NE(result.out.find("event.dat: 4 files"), std::string::npos) << result.out;
}

} // namespace
