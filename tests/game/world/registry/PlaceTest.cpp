/*
 * Checks Place on maps built from text rows by MapImage, with 'S' as the start cell and '#' as a
 * wall, plus optional exit points. It covers which tiles count as blocked (walls, tiles outside
 * the map, objects flagged blocks), the id-ordered object list, the occupied list of blocking
 * objects, path search, and nearest-exit search with ties and extreme coordinates. It also checks
 * that a failed load keeps the previous map, objects and path finder, while a successful load
 * empties the object sets. The fixture owns the StillObject instances, and Place receives only raw
 * pointers to them.
 */
#include "game/world/Place.h"
#include "game/world/RTChara.h"

#include "tools/lib/MapWriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A map object that neither moves nor decides anything.
class StillObject : public RTChara {
public:
    // Both overrides do nothing, so only the tests change the objects' states.
    void BeginDay(int /*dayIndex*/) override {}
    void Think() override {}
};

std::vector<unsigned char> MapBytes(const std::vector<std::string>& rows,
                                    std::vector<TovMapFile::ExitPoint> exits = {}) {
    MapImage image = MapImage::FromRows(rows);
    image.exits = std::move(exits);
    return image.ToBytes();
}

class PlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The map is 4 wide and 3 high, starts at (0, 0), has one wall at (1, 1), and has exits at
        // three corners: (3, 0), (0, 2) and (3, 2).
        const auto bytes = MapBytes({"S...", ".#..", "...."}, {{3, 0}, {0, 2}, {3, 2}});
        ASSERT_EQ(mPlace.LoadMapData(bytes.data(), bytes.size(), "place.map"), 0);
    }
    // SetTile puts the object at the tile's pixel centre, tile * 16 + 8, which the x shifts below
    // rely on.
    StillObject& Object(int id, int tileX, int tileY, bool blocks) {
        mObjects.push_back(std::make_unique<StillObject>());
        StillObject& object = *mObjects.back();
        object.GetState().id = id;
        object.GetState().SetTile(tileX, tileY);
        object.GetState().blocks = blocks ? 1 : 0;
        return object;
    }
    Place mPlace;
    std::vector<std::unique_ptr<StillObject>> mObjects;
};

TEST_F(PlaceTest, EntryTileIsTheMapsStartCell) {
    EXPECT_EQ(mPlace.GetEntryX(), 0);
    EXPECT_EQ(mPlace.GetEntryY(), 0);
    EXPECT_EQ(mPlace.GetPathFinder().GetWidth(), 4);
    EXPECT_EQ(mPlace.GetPathFinder().GetHeight(), 3);
}

TEST_F(PlaceTest, BlockedTiles) {
    EXPECT_FALSE(mPlace.IsTileBlocked(0, 0));
    EXPECT_TRUE(mPlace.IsTileBlocked(1, 1));  // wall cell
    EXPECT_TRUE(mPlace.IsTileBlocked(-1, 0)); // outside
    EXPECT_TRUE(mPlace.IsTileBlocked(4, 0));
    EXPECT_TRUE(mPlace.IsTileBlocked(0, 3));

    // The object stands on an open tile but has blocks 0, so the tile stays free.
    StillObject& standing = Object(5, 2, 1, false);
    mPlace.AddObject(&standing);
    EXPECT_FALSE(mPlace.IsTileBlocked(2, 1)); // an object that does not block

    StillObject& blocking = Object(450, 2, 2, true);
    mPlace.AddObject(&blocking);
    EXPECT_TRUE(mPlace.IsTileBlocked(2, 2));
    blocking.GetState().x += 7; // still inside the tile
    EXPECT_TRUE(mPlace.IsTileBlocked(2, 2));
    blocking.GetState().x += 16; // walked on
    EXPECT_FALSE(mPlace.IsTileBlocked(2, 2));
    // x went from 40 to 47 to 63, and 63 lies in tile 3 (48 to 63). Blocking follows the object's
    // pixel position, not the tile it was given.
    EXPECT_TRUE(mPlace.IsTileBlocked(3, 2));

    // Objects never block the path search: only the map's cells do.
    smart_ptr<TilePath> path;
    EXPECT_TRUE(mPlace.FindPath(0, 2, 3, 2, path));
    // The three entries are the steps from (0, 2) to (3, 2), including (2, 2), where the blocking
    // object stands.
    EXPECT_EQ(path->size(), 3u);
}

TEST_F(PlaceTest, ObjectsAreKeptByIdAndRemoved) {
    StillObject& a = Object(30, 0, 0, false);
    StillObject& b = Object(2, 0, 0, true);
    StillObject& c = Object(451, 3, 1, true);
    mPlace.AddObject(&a);
    mPlace.AddObject(&b);
    mPlace.AddObject(&c);
    std::vector<int> ids;
    for (const RTChara* object : mPlace.GetObjects()) {
        ids.push_back(object->GetId());
    }
    // The objects were added as 30, 2, 451 but are listed by ascending id. The occupied list keeps
    // only the two with blocks set, also in id order.
    EXPECT_EQ(ids, (std::vector<int>{2, 30, 451}));
    EXPECT_EQ(mPlace.GetOccupied(), (std::vector<CharacterState*>{&b.GetState(), &c.GetState()}));

    mPlace.RemoveObject(&b);
    EXPECT_EQ(mPlace.GetObjects().size(), 2u);
    EXPECT_EQ(mPlace.GetOccupied(), (std::vector<CharacterState*>{&c.GetState()}));
    mPlace.RemoveObject(&b); // not there any more: nothing changes
    EXPECT_EQ(mPlace.GetOccupied().size(), 1u);

    // A blocking flag cleared while the object stands here does not leave it blocking after it left.
    c.GetState().blocks = 0;
    // Removal takes c out of the occupied list even though its flag is now 0.
    mPlace.RemoveObject(&c);
    EXPECT_TRUE(mPlace.GetOccupied().empty());
    EXPECT_FALSE(mPlace.IsTileBlocked(3, 1));

    mPlace.ClearObjects();
    EXPECT_TRUE(mPlace.GetObjects().empty());
}

TEST_F(PlaceTest, NearestExit) {
    int x = -1;
    int y = -1;
    // From (2, 0), exit (3, 0) lies at squared distance 1, the smallest of the three.
    ASSERT_TRUE(mPlace.FindNearestExit(2, 0, x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 0);
    // From (1, 2): squared distances 1 to (0, 2), 4 to (3, 2), 5 to (3, 0).
    ASSERT_TRUE(mPlace.FindNearestExit(1, 2, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 2);
    // From far corners the squares exceed 64 bits: from (INT_MIN, INT_MIN) the sums are
    // 2^63 + 2^33 + 4 to (0, 2) and 2^63 + 3 * 2^32 + 9 to (3, 0).
    ASSERT_TRUE(mPlace.FindNearestExit(INT_MIN, INT_MIN, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 2);
    ASSERT_TRUE(mPlace.FindNearestExit(INT_MAX, INT_MAX, x, y));
    // From the far positive corner, (3, 2) is nearer than (3, 0) because of the smaller y
    // difference.
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);
}

TEST(PlaceExitTest, EqualDistancesGoToTheFirstListed) {
    Place place;
    const auto bytes = MapBytes({".....", ".....", "....."}, {{4, 1}, {0, 1}});
    ASSERT_EQ(place.LoadMapData(bytes.data(), bytes.size(), "tie.map"), 0);
    int x = -1;
    int y = -1;
    // From (2, 1), both exits lie at squared distance 4, and the first one listed, (4, 1), wins.
    ASSERT_TRUE(place.FindNearestExit(2, 1, x, y));
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 1);

    Place noExits;
    const auto plain = MapBytes({"..", ".."});
    ASSERT_EQ(noExits.LoadMapData(plain.data(), plain.size(), "plain.map"), 0);
    // Without exits the search returns false.
    EXPECT_FALSE(noExits.FindNearestExit(0, 0, x, y));
}

TEST_F(PlaceTest, FailedLoadLeavesMapObjectsAndPathFinder) {
    StillObject& blocking = Object(450, 2, 2, true);
    mPlace.AddObject(&blocking);
    std::vector<unsigned char> bad = MapBytes({"......", "......"});
    // The 6 by 2 image is cut to 300 bytes, so its cell data ends early.
    bad.resize(300); // cells cut short
    EXPECT_NE(mPlace.LoadMapData(bad.data(), bad.size(), "bad.map"), 0);
    EXPECT_NE(mPlace.LoadMap("s2_no_such_folder/m99.map"), 0);

    // The 4 by 3 map is still in place. The path below still runs along row 0: target first, start
    // left out.
    EXPECT_EQ(mPlace.GetWidth(), 4);
    EXPECT_EQ(mPlace.GetObjects().size(), 1u);
    EXPECT_EQ(mPlace.GetOccupied().size(), 1u);
    EXPECT_EQ(mPlace.GetPathFinder().GetWidth(), 4);
    smart_ptr<TilePath> path;
    EXPECT_TRUE(mPlace.FindPath(0, 0, 3, 0, path));
    EXPECT_EQ(*path, (TilePath{{3, 0}, {2, 0}, {1, 0}}));
}

TEST_F(PlaceTest, SuccessfulLoadEmptiesTheObjectSets) {
    StillObject& blocking = Object(450, 2, 2, true);
    mPlace.AddObject(&blocking);
    const auto bytes = MapBytes({"..", ".."});
    // A successful load drops both the object and the occupied lists and resizes the path finder
    // to the new width.
    ASSERT_EQ(mPlace.LoadMapData(bytes.data(), bytes.size(), "small.map"), 0);
    EXPECT_TRUE(mPlace.GetObjects().empty());
    EXPECT_TRUE(mPlace.GetOccupied().empty());
    EXPECT_EQ(mPlace.GetPathFinder().GetWidth(), 2);
}

} // namespace
