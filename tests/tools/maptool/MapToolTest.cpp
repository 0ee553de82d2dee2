/*
 * Tests the map format's text form and the maptool program. A map that uses every feature goes
 * from bytes to text and back without loss. The grid and keys written for a small map are checked.
 * Hand-written text reads as the map it describes, and bad text is refused with its line or reason
 * in the error. The program tests write a binary map, run maptool totext and fromtext, and compare
 * the files byte for byte; they are skipped when maptool is not built.
 */
#include "tests/support/ToolRun.h"

#include "tools/lib/MapWriter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A map that uses every feature of the format: names, exits, blocked and exit cells, unusual flags,
// bytes the game never reads, and header bytes outside the typed fields.
MapImage FullMap() {
    // Each row string is one line of cells, so this map is 5 wide and 3 high; its glyphs place the
    // start, blocked and exit cells.
    MapImage map = MapImage::FromRows({"S.#.e", "##..E", "....."});
    map.tileSprite = "m01tile.spr";
    map.objectSprite = "m01obj.spr";
    map.exits = {{4, 0}, {0, 2}};
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            // Tiles encode the position, e.g. cell (3, 2) gets 23, so cells swapped in a round
            // trip change the bytes.
            map.At(x, y).tile = x + 10 * y;
            // Objects sit only on the diagonal; every other cell holds -1, the value the text
            // prints for no object.
            map.At(x, y).object = (x == y) ? 3 : -1;
            map.At(x, y).area = y == 2 ? 7 : 0;
        }
    }
    map.At(3, 2).flags = 0x81;
    map.At(1, 2).exit = 2;
    // These cell bytes and the header bytes below are outside the typed fields, so they survive
    // only if the format carries raw bytes through.
    map.At(2, 2).unused9 = {1, 2, 3};
    map.At(2, 2).unused24[7] = 0xff;
    map.rawHeader[0] = 'M';
    map.rawHeader[1] = 'A';
    map.rawHeader[52] = 9; // not used by the game, kept by the tool
    map.rawHeader[200] = 0x42;
    map.rawHeader[201] = 0x43;
    return map;
}

TEST(MapTextTest, TextAndBinaryConvertBothWaysWithoutLoss) {
    const MapImage original = FullMap();
    const std::vector<unsigned char> bytes = original.ToBytes();

    MapImage fromBytes;
    std::string error;
    ASSERT_TRUE(fromBytes.FromBytes(bytes, error)) << error;
    const std::string text = fromBytes.ToText();
    MapImage fromText;
    ASSERT_TRUE(fromText.FromText(text, error)) << error << "\n" << text;
    // Both the bytes and the text are compared, which checks the bytes-to-text conversion and the
    // text-to-bytes conversion.
    EXPECT_EQ(fromText.ToBytes(), bytes);
    EXPECT_EQ(fromText.ToText(), text);
}

TEST(MapTextTest, TheGridShowsCellsStartAndExits) {
    MapImage map = MapImage::FromRows({"S.#", "e.E"});
    map.exits = {{0, 1}};
    const std::string text = map.ToText();
    EXPECT_NE(text.find("size 3 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("start 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("exit 0 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("grid\nS.#\ne.E\n"), std::string::npos) << text;
    // The object layer is printed even when no cell has an object.
    EXPECT_NE(text.find("object\n-1 -1 -1\n-1 -1 -1\n"), std::string::npos) << text;
}

TEST(MapTextTest, HandWrittenTextReadsAsTheMapItDescribes) {
    const std::string text = "# a corridor\n"
                             "size 3 2\n"
                             "start 1 1\n"
                             "tiles floor.spr\n"
                             "exit 2 0\n"
                             "grid\n"
                             ".#e\n"
                             "...\n"
                             "area\n"
                             "1 2 3\n"
                             "4 5 6\n";
    MapImage map;
    std::string error;
    ASSERT_TRUE(map.FromText(text, error)) << error;
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.height, 2);
    EXPECT_EQ(map.startX, 1);
    EXPECT_EQ(map.startY, 1);
    EXPECT_EQ(map.tileSprite, "floor.spr");
    EXPECT_TRUE(map.At(1, 0).IsBlocked());
    EXPECT_EQ(map.At(2, 0).exit, 1);
    EXPECT_EQ(map.At(2, 1).area, 6);
    EXPECT_EQ(map.At(0, 0).object, -1);
    ASSERT_EQ(map.exits.size(), 1u);
    // The exit list is kept apart from the cells' exit numbers, so both are checked.
    EXPECT_EQ(map.exits[0], (TovMapFile::ExitPoint{2, 0}));
}

TEST(MapTextTest, BadTextIsRefusedWithTheLine) {
    struct Bad {
        const char* text;
        const char* expected;
    };
    const Bad cases[] = {
        {"grid\n..\n", "line 1"},
        {"size 2 1\ngrid\n...\n", "line 3"},
        {"size 2 1\ngrid\n.x\n", "glyph"},
        {"size 2 2\ngrid\n..\n", "fewer rows"},
        {"size 2 1\ntile\n1\n", "line 3"},
        {"size 2 1\ntile\n1 z\n", "bad number"},
        {"size -1 1\n", "size"},
        {"size 2 1\nstart 1\n", "line 2"},
        {"size 2 1\nwidth 4\n", "unknown key"},
        {"size 2 1\ncell 5 0 flags=1\n", "line 2"},
        {"size 2 1\ncell 0 0 raw9=0102\n", "line 2"},
        {"size 2 1\nheader 250 00112233445566778899\n", "line 2"},
        {"tiles abc\n", "no 'size'"},
        {"size 2 1\nstart 2 0\n", "line 2: start cell (2, 0) lies outside"},
        {"start 0 -1\nsize 2 1\n", "line 1: start cell"},
        {"size 2 1\nexit 0 0\nexit 0 1\n", "line 3: exit point"},
        {"size 0 0\n", "start cell (0, 0) lies outside"},
    };
    for (const Bad& bad : cases) {
        MapImage map;
        std::string error;
        EXPECT_FALSE(map.FromText(bad.text, error)) << bad.text;
        EXPECT_NE(error.find(bad.expected), std::string::npos) << bad.text << " -> " << error;
    }
}

// The command-line tool, run as a program.
class MapToolProgramTest : public ToolRun {
protected:
    void SetUp() override {
        // The skip comes before ToolRun::SetUp, so nothing is set up for a tool that cannot run.
        if (!std::filesystem::exists(std::string(DW_BINARY_DIR) + "/bin/maptool")) {
            GTEST_SKIP() << "maptool not built";
        }
        ToolRun::SetUp();
    }
    int RunMapTool(const std::vector<std::string>& arguments) const { return Run("maptool", arguments).exitCode; }
};

TEST_F(MapToolProgramTest, ToTextAndBackGivesTheSameFile) {
    std::string error;
    ASSERT_TRUE(FullMap().WriteBinaryFile(Path("in.map"), error)) << error;
    ASSERT_EQ(RunMapTool({"totext", "in.map", "map.txt"}), 0);
    ASSERT_EQ(RunMapTool({"fromtext", "map.txt", "out.map"}), 0);
    EXPECT_EQ(ReadBytes("out.map"), ReadBytes("in.map"));
}

TEST_F(MapToolProgramTest, ErrorsGiveANonZeroExit) {
    // Exit 2 marks a wrong command line, and exit 1 marks a file that cannot be read or parsed.
    EXPECT_EQ(RunMapTool({}), 2);
    EXPECT_EQ(RunMapTool({"convert", "a", "b"}), 2);
    EXPECT_EQ(RunMapTool({"totext", "missing.map", "x.txt"}), 1);
    Write("bad.txt", "size 2 1\ngrid\n.\n");
    EXPECT_EQ(RunMapTool({"fromtext", "bad.txt", "x.map"}), 1);
    // A failed fromtext must leave no output file behind.
    EXPECT_FALSE(std::filesystem::exists(Path("x.map")));
    Write("short.map", "too short");
    EXPECT_EQ(RunMapTool({"totext", "short.map", "y.txt"}), 1);
}

} // namespace
