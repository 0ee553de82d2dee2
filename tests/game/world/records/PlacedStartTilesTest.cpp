// Every placed object of a new game starts on a tile of its own: a free cell of its place's sample map that no
// other placed object starts on. The check that says so is also shown finding a shared tile.

#include "engine/map/TovMapFile.h"
#include "game/world/CharacterState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/PlacedObjectTable.h"
#include "game/world/RTChara.h"
#include "tests/support/FileTestFolder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const std::string kDataDir = DW_SAMPLE_DATA;

class PlacedStartTilesTest : public FileTestFolder {
protected:
    void SetUp() override {
        FileTestFolder::SetUp();
        ASSERT_EQ(mLoader.AddPackFile((kDataDir + "/std.dat").c_str()), TovPackFileLoader::kAddOk);
    }

    const TovMapFile& DayMap(int place) {
        auto [map, fresh] = mMaps.try_emplace(place);
        if (fresh) {
            char name[16];
            std::snprintf(name, sizeof name, "m%02d.map", place);
            EXPECT_EQ(map->second.Load(name), 0) << name;
        }
        return map->second;
    }

    std::map<int, TovMapFile> mMaps;
};

TEST_F(PlacedStartTilesTest, EveryPlacedObjectStartsOnAFreeTileOfItsOwn) {
    MapObjectRegistry registry(nullptr);
    ASSERT_EQ(registry.CreateDefaultObjects(), 0);
    EXPECT_EQ(CheckPlacedStartTiles(registry), 0);

    int onMaps = 0;
    for (const PlacedSegment& segment : PlacedSegments()) {
        for (int id = segment.firstId; id <= segment.lastId; ++id) {
            const RTChara* object = registry.Find(id);
            ASSERT_NE(object, nullptr) << id;
            const CharacterState& state = object->GetState();
            if (state.place <= 0) {
                continue;
            }
            ++onMaps;
            const TovMapFile::Cell* cell = DayMap(state.place).GetCell(state.TileX(), state.TileY());
            ASSERT_NE(cell, nullptr) << "object " << id << " outside place " << state.place;
            EXPECT_FALSE(cell->IsBlocked()) << "object " << id << " on a wall of place " << state.place << " at ("
                                            << state.TileX() << ", " << state.TileY() << ")";
        }
    }
    EXPECT_GT(onMaps, 300);
}

// Two objects on one tile of a map are a fault, named in the log; the same tile on another place, or off the maps
// (place 0), is not.
TEST_F(PlacedStartTilesTest, ASharedStartTileIsLoggedOncePerLaterObject) {
    struct Case {
        const char* name;
        int secondPlace;
        int thirdPlace;
        int faults;
        const char* logged;
    };
    const Case cases[] = {
        {"three on place 2", 2, 2, 2, "placed object 528: starts on tile (24, 20) of place 2, where object 194 starts"},
        {"one of them on place 3", 3, 2, 1, "placed object 531: starts on tile (24, 20) of place 2, where object 194"},
        {"two off the maps", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapObjectRegistry registry(nullptr);
        const int places[] = {2, c.secondPlace, c.thirdPlace};
        int index = 0;
        for (int id : {194, 528, 531}) { // ascending, as the registry's search expects
            RTChara* object = registry.CreateMapObject(id, 0, 0, 0);
            ASSERT_NE(object, nullptr);
            object->GetState().place = places[index++];
            object->GetState().SetTile(24, 20);
        }
        LogCapture log;
        EXPECT_EQ(CheckPlacedStartTiles(registry), c.faults);
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
    }
}

} // namespace
