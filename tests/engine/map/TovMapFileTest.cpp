/*
 * Checks TovMapFile and TovQuarterMapFile. TovMapFile reads a binary map made of a 256-byte
 * header, 32-byte cells row by row, and 8-byte exit points. TovQuarterMapFile adds conversion
 * between cells and the screen positions of their 64 x 32 diamonds. Test maps are written byte by
 * byte with PutU32 or produced by MapImage. The tests cover field reading, grid bounds, files
 * refused as corrupt or unreadable without losing the map loaded before, the log line for a
 * refusal, and the screen arithmetic worked through on known sizes.
 */
#include "engine/map/TovMapFile.h"
#include "engine/log/TovLog.h"
#include "engine/map/TovQuarterMapFile.h"
#include "tools/lib/MapWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Writes the value little-endian, low byte first; the offset must leave four bytes inside the
// vector.
void PutU32(std::vector<unsigned char>& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// A 3 x 2 map with two exits, written field by field as the format lays it out.
std::vector<unsigned char> HandBuiltMap() {
    // The map is 256 + 6 × 32 + 2 × 8 = 464 bytes. The header holds the tile sprite name at 4 and
    // the object sprite name at 20, each 16 bytes long. Then come the width at 36, the height at
    // 40, start x and y at 44 and 48, and the exit count at 56.
    std::vector<unsigned char> bytes(256 + 32 * 6 + 8 * 2, 0);
    std::memcpy(&bytes[4], "floor01.spr", 11);
    std::memcpy(&bytes[20], "objects.spr", 11);
    PutU32(bytes, 36, 3);
    PutU32(bytes, 40, 2);
    PutU32(bytes, 44, 1);
    PutU32(bytes, 48, 1);
    PutU32(bytes, 52, 0xdeadbeef); // not used; the loaded copy reads 0
    PutU32(bytes, 56, 2);
    for (std::uint32_t n = 0; n < 6; ++n) {
        // Cells run row by row, so with width 3, cell 1 is (1, 0), cell 2 is (2, 0) and cell 4 is
        // (1, 1).
        const std::size_t cell = 256 + 32 * n;
        PutU32(bytes, cell + 0, 10 + n);            // floor tile
        PutU32(bytes, cell + 4, n == 4 ? 7 : ~0u);  // object, -1 for none
        bytes[cell + 8] = n == 2 ? 1 : 0;           // exit flag
        PutU32(bytes, cell + 12, n == 1 ? 1u : 0u); // blocked
        PutU32(bytes, cell + 20, 100 + n);          // area
    }
    const std::size_t exits = 256 + 32 * 6;
    // Each exit is an x followed by a y, here (2, 0) and (0, 1).
    PutU32(bytes, exits + 0, 2);
    PutU32(bytes, exits + 4, 0);
    PutU32(bytes, exits + 8, 0);
    PutU32(bytes, exits + 12, 1);
    return bytes;
}

TEST(TovMapFileTest, ReadsTheStoredLayout) {
    const std::vector<unsigned char> bytes = HandBuiltMap();
    TovMapFile map;
    ASSERT_EQ(map.LoadFromMemory(bytes.data(), bytes.size(), "hand.map"), TovMapFile::kLoadOk);
    EXPECT_EQ(map.GetTileSpriteName(), "floor01.spr");
    EXPECT_EQ(map.GetObjectSpriteName(), "objects.spr");
    EXPECT_EQ(map.GetWidth(), 3);
    EXPECT_EQ(map.GetHeight(), 2);
    EXPECT_EQ(map.GetStartX(), 1);
    EXPECT_EQ(map.GetStartY(), 1);
    EXPECT_EQ(map.GetHeader()[52] | map.GetHeader()[53] | map.GetHeader()[54] | map.GetHeader()[55], 0);

    const TovMapFile::Cell* first = map.GetCell(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tile, 10);
    EXPECT_EQ(first->object, -1);
    EXPECT_FALSE(first->IsBlocked());
    EXPECT_TRUE(map.GetCell(1, 0)->IsBlocked());
    EXPECT_EQ(map.GetCell(2, 0)->exit, 1);
    EXPECT_EQ(map.GetCell(1, 1)->object, 7);
    // Cell (2, 1) is cell 5, whose area was written as 100 + 5. GetCellAt(4) and GetCell(1, 1)
    // both reach index 1 × 3 + 1.
    EXPECT_EQ(map.GetCell(2, 1)->area, 105);
    EXPECT_EQ(map.GetCellAt(4), map.GetCell(1, 1));

    ASSERT_EQ(map.GetExits().size(), 2u);
    EXPECT_EQ(map.GetExits()[0], (TovMapFile::ExitPoint{2, 0}));
    EXPECT_EQ(map.GetExits()[1], (TovMapFile::ExitPoint{0, 1}));
}

TEST(TovMapFileTest, CellLookupStaysInsideTheGrid) {
    const std::vector<unsigned char> bytes = HandBuiltMap();
    TovMapFile map;
    ASSERT_EQ(map.LoadFromMemory(bytes.data(), bytes.size(), "hand.map"), TovMapFile::kLoadOk);
    // In the 3 x 2 grid, x must lie in 0..2, y in 0..1 and the GetCellAt index in 0..5; anything
    // else gives nullptr.
    EXPECT_EQ(map.GetCell(3, 0), nullptr);
    EXPECT_EQ(map.GetCell(-1, 0), nullptr);
    EXPECT_EQ(map.GetCell(0, 2), nullptr);
    EXPECT_EQ(map.GetCell(0, -1), nullptr);
    ASSERT_NE(map.GetCell(2, 1), nullptr);
    EXPECT_EQ(map.GetCell(2, 1), &map.GetCells().back());
    EXPECT_EQ(map.GetCellAt(-1), nullptr);
    EXPECT_EQ(map.GetCellAt(6), nullptr);
}

TEST(TovMapFileTest, MapWithoutExitsReadsNothingAfterTheCells) {
    MapImage image = MapImage::Open(2, 2);
    std::vector<unsigned char> bytes = image.ToBytes();
    // A 2 x 2 map with no exits is 256 + 4 × 32 = 384 bytes; with an exit count of 0, nothing
    // follows the cells.
    ASSERT_EQ(bytes.size(), 256u + 4 * 32);
    TovMapFile map;
    ASSERT_EQ(map.LoadFromMemory(bytes.data(), bytes.size(), "noexit.map"), TovMapFile::kLoadOk);
    EXPECT_TRUE(map.GetExits().empty());
    EXPECT_EQ(map.GetCells().size(), 4u);
}

TEST(TovMapFileTest, NameFillingItsFieldHasNoTerminator) {
    std::vector<unsigned char> bytes = HandBuiltMap();
    std::memcpy(&bytes[4], "abcdefghijklmnop", 16); // runs straight into the next field
    TovMapFile map;
    ASSERT_EQ(map.LoadFromMemory(bytes.data(), bytes.size(), "name.map"), TovMapFile::kLoadOk);
    // The name stops at the end of its 16-byte field even without a NUL, so it does not run on
    // into the object sprite name.
    EXPECT_EQ(map.GetTileSpriteName(), "abcdefghijklmnop");
    EXPECT_EQ(map.GetObjectSpriteName(), "objects.spr");
}

// A named damage applied to a copy of the hand-built map; the name becomes the test's suffix.
struct BadMap {
    const char* name;
    void (*damage)(std::vector<unsigned char>&);
};

// Each entry breaks one size or bound of the 464-byte map. Height 3 needs 256 + 9 × 32 + 16 = 560
// bytes, three exits need 472, and one missing byte cuts off the last exit. Start and exit
// coordinates are pushed past the 3 x 2 grid or made negative through 0xffffffff and 0x80000000.
// The offsets 256 + 32 × 6 + 4, + 8 and + 12 are the first exit's y and the second exit's x and y.
const BadMap kBadMaps[] = {
    {"Empty", [](std::vector<unsigned char>& b) { b.clear(); }},
    {"ShortHeader", [](std::vector<unsigned char>& b) { b.resize(255); }},
    {"CellsPastEnd", [](std::vector<unsigned char>& b) { PutU32(b, 40, 3); }},
    {"ExitsPastEnd", [](std::vector<unsigned char>& b) { PutU32(b, 56, 3); }},
    {"LastByteMissing", [](std::vector<unsigned char>& b) { b.pop_back(); }},
    {"HugeWidth", [](std::vector<unsigned char>& b) { PutU32(b, 36, 0x80000000u); }},
    {"WidthTimesHeightWraps",
     [](std::vector<unsigned char>& b) {
         // 0x10000 × 0x10000 is 2^32, which wraps to 0 in 32-bit arithmetic, and the map must
         // still be refused.
         PutU32(b, 36, 0x10000u);
         PutU32(b, 40, 0x10000u);
     }},
    {"HugeExitCount", [](std::vector<unsigned char>& b) { PutU32(b, 56, 0xffffffffu); }},
    {"StartPastRightEdge", [](std::vector<unsigned char>& b) { PutU32(b, 44, 3); }},
    {"StartPastBottomEdge", [](std::vector<unsigned char>& b) { PutU32(b, 48, 2); }},
    {"StartNegative", [](std::vector<unsigned char>& b) { PutU32(b, 44, 0xffffffffu); }},
    {"StartFarAway", [](std::vector<unsigned char>& b) { PutU32(b, 48, 0x7fffffffu); }},
    {"ExitPastRightEdge", [](std::vector<unsigned char>& b) { PutU32(b, 256 + 32 * 6 + 8, 3); }},
    {"ExitNegative", [](std::vector<unsigned char>& b) { PutU32(b, 256 + 32 * 6 + 4, 0x80000000u); }},
    {"ExitPastBottomEdge", [](std::vector<unsigned char>& b) { PutU32(b, 256 + 32 * 6 + 12, 2); }},
    {"EmptyGridHasNoStartCell",
     [](std::vector<unsigned char>& b) {
         // A 0 x 0 grid has no cell for the start (0, 0) to lie in.
         PutU32(b, 36, 0);
         PutU32(b, 40, 0);
         PutU32(b, 44, 0);
         PutU32(b, 48, 0);
         PutU32(b, 56, 0);
     }},
};

class BadMapTest : public ::testing::TestWithParam<BadMap> {};

// A refused load must leave the 3 x 2 map, its six cells and its two exits exactly as they were,
// so nothing from the bad file may replace them.
TEST_P(BadMapTest, IsRefusedAndKeepsTheMapLoadedBefore) {
    const std::vector<unsigned char> good = HandBuiltMap();
    TovMapFile map;
    ASSERT_EQ(map.LoadFromMemory(good.data(), good.size(), "good.map"), TovMapFile::kLoadOk);

    std::vector<unsigned char> bad = good;
    GetParam().damage(bad);
    EXPECT_EQ(map.LoadFromMemory(bad.data(), bad.size(), "bad.map"), TovMapFile::kLoadCorrupt);
    EXPECT_EQ(map.GetWidth(), 3);
    EXPECT_EQ(map.GetHeight(), 2);
    EXPECT_EQ(map.GetCells().size(), 6u);
    EXPECT_EQ(map.GetExits().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Files, BadMapTest, ::testing::ValuesIn(kBadMaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TovMapFileTest, RefusalIsLoggedWithTheFileName) {
    const char* logName = "s2_map_test_log.txt";
    const std::string previous = TovLog::GetFileName();
    TovLog::SetFileName(logName, true);
    std::vector<unsigned char> bad = HandBuiltMap();
    // Height 50 needs far more cell bytes than the 464 present.
    PutU32(bad, 40, 50);
    TovMapFile map;
    EXPECT_EQ(map.LoadFromMemory(bad.data(), bad.size(), "m13.map"), TovMapFile::kLoadCorrupt);
    EXPECT_EQ(map.Load("s2_no_such_map.map"), TovMapFile::kLoadUnreadable);
    std::vector<unsigned char> offGrid = HandBuiltMap();
    // Offset 256 + 32 × 6 is the first exit's x, which gives exit (9, 0) on a 3-wide grid.
    PutU32(offGrid, 256 + 32 * 6, 9);
    EXPECT_EQ(map.LoadFromMemory(offGrid.data(), offGrid.size(), "m14.map"), TovMapFile::kLoadCorrupt);
    // The previous log name is restored, without deletion, before the test log is read and
    // removed.
    TovLog::SetFileName(previous.c_str(), false);

    std::ifstream in(logName, std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("m13.map"), std::string::npos) << log;
    EXPECT_NE(log.find("s2_no_such_map.map"), std::string::npos) << log;
    EXPECT_NE(log.find("map m14.map: exit point (9, 0) lies outside its 3 x 2 grid"), std::string::npos) << log;
    std::filesystem::remove(logName);
}

TEST(TovMapFileTest, TrailingBytesAreIgnored) {
    std::vector<unsigned char> bytes = HandBuiltMap();
    // The map is now 465 bytes, and the extra byte after the last exit stays unread.
    bytes.push_back(0x55);
    TovMapFile map;
    EXPECT_EQ(map.LoadFromMemory(bytes.data(), bytes.size(), "tail.map"), TovMapFile::kLoadOk);
    EXPECT_EQ(map.GetExits().size(), 2u);
}

TEST(TovMapFileTest, LoadsFromAFileAndRefusesAMissingOne) {
    const std::filesystem::path folder = "s2_maptest";
    std::filesystem::create_directories(folder);
    const std::vector<unsigned char> bytes = HandBuiltMap();
    {
        std::ofstream out(folder / "m07.map", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    TovQuarterMapFile map;
    ASSERT_EQ(map.Load("s2_maptest/m07.map"), TovMapFile::kLoadOk);
    EXPECT_EQ(map.GetWidth(), 3);
    // A 3-wide map gets origin y 48, just as the 20-wide map below gets 320; both fit 16 per
    // column of width.
    EXPECT_EQ(map.GetOriginY(), 48);
    EXPECT_EQ(map.Load("s2_maptest/missing.map"), TovMapFile::kLoadUnreadable);
    EXPECT_EQ(map.GetWidth(), 3); // the map read before stays
    std::filesystem::remove_all(folder);
}

TEST(TovMapFileTest, ClearEmptiesEverything) {
    const std::vector<unsigned char> bytes = HandBuiltMap();
    TovMapFile map;
    ASSERT_EQ(map.LoadFromMemory(bytes.data(), bytes.size(), "hand.map"), TovMapFile::kLoadOk);
    map.Clear();
    EXPECT_EQ(map.GetWidth(), 0);
    EXPECT_TRUE(map.GetCells().empty());
    EXPECT_TRUE(map.GetExits().empty());
    EXPECT_EQ(map.GetCell(0, 0), nullptr);
}

// EXPECT is used instead of ASSERT because ASSERT cannot return from a function that returns a
// value; a failed load still hands back a map.
TovQuarterMapFile QuarterMap(int width, int height) {
    TovQuarterMapFile map;
    const std::vector<unsigned char> bytes = MapImage::Open(width, height).ToBytes();
    EXPECT_EQ(map.LoadFromMemory(bytes.data(), bytes.size(), "quarter.map"), TovMapFile::kLoadOk);
    return map;
}

TEST(TovQuarterMapFileTest, WorkedExampleOnATwentyCellWideMap) {
    const TovQuarterMapFile map = QuarterMap(20, 20);
    EXPECT_EQ(map.GetOriginY(), 320);
    int sx = 0;
    int sy = 0;
    map.CellToScreen(0, 0, sx, sy);
    EXPECT_EQ(sx, 32);
    // Cell (0, 0) is centred at x 32, half a diamond's width, and at the origin y.
    EXPECT_EQ(sy, 320);
    int x = 99;
    int y = 99;
    map.ScreenToCell(32, 320, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // The outermost columns of a diamond's middle row belong to its neighbours.
    map.ScreenToCell(1, 320, x, y);
    // x = 1 is 31 pixels left of the centre, at the diamond's left tip, and maps to column -1, so
    // ScreenToCell gives cells outside the grid without clamping.
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 0);
}

TEST(TovQuarterMapFileTest, StepsMoveTheDiamond) {
    const TovQuarterMapFile map = QuarterMap(20, 20);
    int sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
    map.CellToScreen(4, 6, sx0, sy0);
    map.CellToScreen(5, 6, sx1, sy1); // stepping x: 32 right, 16 up
    EXPECT_EQ(sx1 - sx0, 32);
    EXPECT_EQ(sy1 - sy0, -16);
    map.CellToScreen(4, 7, sx1, sy1); // stepping y: 32 right, 16 down
    EXPECT_EQ(sx1 - sx0, 32);
    EXPECT_EQ(sy1 - sy0, 16);
}

// Every cell's centre, and every point well inside its 64 x 32 diamond, converts back to the cell.
class QuarterRoundTripTest : public ::testing::TestWithParam<int> {};

TEST_P(QuarterRoundTripTest, CentresAndDiamondInteriorsComeBack) {
    const int width = GetParam();
    const int height = 9;
    const TovQuarterMapFile map = QuarterMap(width, height);
    for (int cy = 0; cy < height; ++cy) {
        for (int cx = 0; cx < width; ++cx) {
            int sx = 0;
            int sy = 0;
            map.CellToScreen(cx, cy, sx, sy);
            // The offsets cover the diamond's bounding box. The filter below keeps (0, 14), where
            // 0 + 28 = 28, and drops (0, 15) at 30; on the middle row it keeps dx up to 28.
            for (int dy = -15; dy <= 15; ++dy) {
                for (int dx = -31; dx <= 31; ++dx) {
                    // Inside the diamond |dx|/32 + |dy|/16 < 1, with two pixels kept clear of the edge.
                    if (std::abs(dx) + 2 * std::abs(dy) > 32 - 4) {
                        continue;
                    }
                    // -99 is no cell, so an output that the call leaves unwritten fails the checks
                    // below.
                    int x = -99;
                    int y = -99;
                    map.ScreenToCell(sx + dx, sy + dy, x, y);
                    ASSERT_EQ(x, cx) << "width " << width << " cell (" << cx << "," << cy << ") offset (" << dx << ","
                                     << dy << ")";
                    ASSERT_EQ(y, cy) << "width " << width << " cell (" << cx << "," << cy << ") offset (" << dx << ","
                                     << dy << ")";
                }
            }
        }
    }
}

// Widths 1 and 2 are the smallest grids, and both odd and even widths, such as 20 and 21, are
// covered.
INSTANTIATE_TEST_SUITE_P(Widths, QuarterRoundTripTest, ::testing::Values(1, 2, 5, 8, 20, 21));

} // namespace
