// Every cell the crowd may walk onto in the sample maps, cell by cell: the fixed areas their random walks draw
// targets from, the straight lines they walk without a path search or a wall test, and the routes their
// placed records describe. Each must be free on the day map of its place and on its night map, if it has one.
// A wall on a cell between two free corners traps a walker (or lets a straight walk cross it).

#include "engine/file/TovFileRead.h"
#include "engine/map/TovMapFile.h"
#include "game/world/PlacedObjectTable.h"
#include "support/FileTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSampleDataDir = DW_SAMPLE_DATA;

// A random walk's targets: x in [x0, x1), y in [y0, y1); equal bounds give the lower one.
struct Area {
    int place, x0, y0, x1, y1;
    const char* who;
};

// A straight walk: every cell from (x0, y0) to (x1, y1), both ends included; one coordinate stays.
struct Line {
    int place, x0, y0, x1, y1;
    const char* who;
};

// The areas and lines the behaviours fix themselves, whatever their records say.
constexpr Area kFixedAreas[] = {
    {11, 16, 2, 19, 70, "types 272-273, first area"},
    {11, 3, 6, 24, 9, "types 272-273, second area"},
    {15, 2, 29, 12, 38, "types 288-290"},
    // Type 6 walks the wide area in place 7 at step 9 and, after its small one, in place 13 at step 7.
    {7, 6, 11, 60, 25, "type 6's walk at step 9"},
    {13, 6, 11, 60, 25, "type 6's walk at step 9"},
    {13, 9, 8, 14, 24, "type 6's walk at step 7"},
};

constexpr Line kFixedLines[] = {
    {12, 5, 26, 4, 26, "type 5 to its seat"},
    {12, 8, 25, 8, 26, "type 279 beside type 5"},
    {7, 63, 24, 63, 25, "types 7 and 21 into object 505"},
    {2, 4, 3, 4, 2, "type 21 into object 528"},
    {13, 15, 15, 16, 15, "type 21 into object 529"},
    // Type 28 steps out of its club room from the end of its walk and back in from the tile before the door.
    {6, 24, 10, 24, 9, "type 28 out of its club room"},
    {6, 24, 7, 24, 8, "type 28 into its club room"},
    {10, 28, 22, 29, 22, "type 23's post"},
    {11, 4, 43, 3, 43, "type 10 onto object 455"},
    {11, 8, 40, 7, 40, "type 20 onto object 454"},
    {11, 4, 46, 5, 46, "type 23's evening seat"},
    {11, 10, 46, 9, 46, "type 27's evening seat"},
    {11, 6, 46, 7, 46, "type 31's evening seat"},
    {11, 10, 43, 9, 43, "type 32 onto object 458"},
    {19, 12, 6, 11, 6, "type 26's evening post"},
    {2, 24, 56, 24, 58, "the door of object 439"},
    // Type 34's training run in place 1 (from its own column, 67).
    {1, 67, 10, 67, 8, "type 34's run"},
    {1, 67, 8, 69, 8, "type 34's run"},
    {1, 69, 8, 69, 44, "type 34's run"},
    {1, 69, 44, 67, 44, "type 34's run"},
    {1, 67, 44, 67, 41, "type 34's run"},
};

// The last steps onto the benches of place 11 (objects 454-464), from the tile beside the bench object:
// (object, dx, dy) of the start; the step ends on the bench's column, on the start's row.
struct BenchStep {
    int object, dx, dy;
    const char* who;
};
constexpr BenchStep kBenchSteps[] = {
    {456, 1, -1, "the step onto object 456"},
    {457, 0, 0, "the walk onto object 457 from (8, 43)"},
    {459, 1, -1, "the step onto object 459"},
    {460, 1, 1, "the step onto the seat below object 460"},
    {464, -1, 1, "the step onto the seat below object 464"},
};

// The corners of the square that types 148-151 walk in place 1.
constexpr int kSquareCorners[][2] = {{3, 5}, {3, 70}, {70, 70}, {70, 5}};

class WalkingAreas : public FileTestFolder {
protected:
    void SetUp() override {
        FileTestFolder::SetUp();
        ASSERT_EQ(mLoader.AddPackFile((kSampleDataDir + "/std.dat").c_str()), TovPackFileLoader::kAddOk);
    }

    // The day map of the place and its night map where the set has one.
    std::vector<const TovMapFile*> MapsOf(int place) {
        std::vector<const TovMapFile*> maps;
        for (const int number : {place, place + 20}) {
            char name[16];
            std::snprintf(name, sizeof name, "m%02d.map", number);
            auto found = mMaps.find(name);
            if (found == mMaps.end()) {
                TovFileRead probe;
                std::unique_ptr<TovMapFile> map;
                if (number == place || probe.Open(name) == TovFileRead::kOk) {
                    map = std::make_unique<TovMapFile>();
                    EXPECT_EQ(map->Load(name), TovMapFile::kLoadOk) << name;
                }
                found = mMaps.emplace(name, std::move(map)).first;
            }
            if (found->second != nullptr)
                maps.push_back(found->second.get());
        }
        return maps;
    }

    void ExpectFree(int place, int x, int y, const std::string& what) {
        for (const TovMapFile* map : MapsOf(place)) {
            const TovMapFile::Cell* cell = map->GetCell(x, y);
            if (cell == nullptr || cell->IsBlocked()) {
                ADD_FAILURE() << what << ": (" << x << ", " << y << ") of place " << place
                              << (map == MapsOf(place).front() ? " (day map)" : " (night map)") << " is "
                              << (cell == nullptr ? "off the map" : "a wall");
            }
        }
    }
    void ExpectFree(const Area& a) {
        for (int y = a.y0; y < std::max(a.y0 + 1, a.y1); ++y)
            for (int x = a.x0; x < std::max(a.x0 + 1, a.x1); ++x)
                ExpectFree(a.place, x, y, a.who);
    }
    void ExpectFree(const Line& l) {
        ASSERT_TRUE(l.x0 == l.x1 || l.y0 == l.y1) << l.who << " is not straight";
        for (int y = std::min(l.y0, l.y1); y <= std::max(l.y0, l.y1); ++y)
            for (int x = std::min(l.x0, l.x1); x <= std::max(l.x0, l.x1); ++x)
                ExpectFree(l.place, x, y, l.who);
    }

    // Each placed record of a walking routine as its areas and lines.
    void ExpectRecordFree(int id, PlacedRoutine routine, std::span<const int> w) {
        std::ostringstream who;
        who << "placed object " << id;
        const std::string name = who.str();
        const char* n = name.c_str();
        switch (routine) {
        case PlacedRoutine::R180:
            ExpectFree(Area{w[0], w[3], w[4], w[5], w[6], n});
            break;
        case PlacedRoutine::R193:
            ExpectFree(Area{18, w[3], w[4], w[5], w[6], n});
            break;
        // The pacers walk between the two ends of their records.
        case PlacedRoutine::R125:
            ExpectFree(1, w[0], w[1], name);
            ExpectFree(1, w[2], w[3], name);
            break;
        case PlacedRoutine::R175:
            ExpectFree(w[0], w[1], w[2], name);
            ExpectFree(w[0], w[3], w[4], name);
            break;
        case PlacedRoutine::R400:
            ExpectFree(1, w[2], w[3], name);
            ExpectFree(1, w[4], w[5], name);
            break;
        case PlacedRoutine::R410:
            ExpectFree(5, w[0], w[1], name);
            ExpectFree(5, w[2], w[3], name);
            break;
        case PlacedRoutine::R190:
            ExpectFree(18, w[3], w[4], name + " (its tile from 16:00)");
            break;
        case PlacedRoutine::R248:
            // Every target lies exactly the radius away from home, along x plus along y.
            for (int dx = -w[2]; dx <= w[2]; ++dx) {
                const int dy = w[2] - std::abs(dx);
                ExpectFree(8, w[0] + dx, w[1] - dy, name);
                ExpectFree(8, w[0] + dx, w[1] + dy, name);
            }
            break;
        case PlacedRoutine::R152: {
            // Away from the front of the line and back to its end: up its column, round by x 69 and row 44.
            const int x = 68 - w[0];
            for (const Line& l : {Line{1, x, 44, x, 8, n}, Line{1, x, 8, 69, 8, n}, Line{1, 69, 8, 69, 44, n},
                                  Line{1, 69, 44, x, 44, n}})
                ExpectFree(l);
            break;
        }
        case PlacedRoutine::R163: {
            // Along row 49 to column 64, down to the turn and back round by column 62.
            const int turn = w[2] + 54;
            for (const Line& l : {Line{1, 62, 49, 64, 49, n}, Line{1, 64, 49, 64, std::max(54, turn), n},
                                  Line{1, 64, turn, 62, turn, n}, Line{1, 62, turn, 62, 49, n}})
                ExpectFree(l);
            break;
        }
        case PlacedRoutine::R227:
            ExpectFree(Line{6, w[0], w[1], w[0], w[2], n});
            break;
        case PlacedRoutine::R403: {
            // The slide from the start to coordinate B and back to coordinate A, along x when the axis is 0.
            const bool alongX = w[7] == 0;
            const int from = std::min({alongX ? w[2] : w[3], w[4], w[5]});
            const int to = std::max({alongX ? w[2] : w[3], w[4], w[5]});
            ExpectFree(alongX ? Line{1, from, w[3], to, w[3], n} : Line{1, w[2], from, w[2], to, n});
            break;
        }
        default:
            break;
        }
    }

    std::map<std::string, std::unique_ptr<TovMapFile>> mMaps;
};

TEST_F(WalkingAreas, TheFixedAreasAndLinesAreFreeOnEveryCell) {
    for (const Area& area : kFixedAreas)
        ExpectFree(area);
    for (const Line& line : kFixedLines)
        ExpectFree(line);
    for (const auto& corner : kSquareCorners)
        ExpectFree(1, corner[0], corner[1], "the square of types 148-151");
    for (const BenchStep& step : kBenchSteps) {
        PlacedRoutine routine = PlacedRoutine::None;
        std::span<const int> w;
        ASSERT_TRUE(FindPlacedRecord(step.object, routine, w)) << step.who;
        ASSERT_EQ(routine, PlacedRoutine::R454) << step.who;
        // Object 457's walk starts from (8, 43), the others' beside the object.
        const int x0 = step.object == 457 ? 8 : w[0] + step.dx;
        const int y = step.object == 457 ? 43 : w[1] + step.dy;
        ExpectFree(Line{11, x0, y, w[0], y, step.who});
    }
}

TEST_F(WalkingAreas, ThePlacedRecordsAreasAndRoutesAreFreeOnEveryCell) {
    const std::span<const int> records = PlacedRecords();
    std::size_t at = 0;
    int walking = 0;
    for (const PlacedSegment& segment : PlacedSegments()) {
        const auto length = static_cast<std::size_t>(PlacedRecordLength(segment.routine));
        for (int id = segment.firstId; id <= segment.lastId && at + length <= records.size(); ++id, at += length) {
            ExpectRecordFree(id, segment.routine, records.subspan(at + 1, length - 1));
            walking += segment.routine == PlacedRoutine::R180 || segment.routine == PlacedRoutine::R403;
        }
    }
    EXPECT_GT(walking, 10) << "the walking records are read";
}

} // namespace
