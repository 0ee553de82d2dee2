#pragma once
// One of the 20 places of the school: its quarter-view map, the map objects standing in it (ordered by
// id, not owned), the states of the objects that block their tile, and a path finder over its grid.
// Used on the thread that advances the world.

#include "engine/core/smart_ptr.h"
#include "engine/map/TovQuarterMapFile.h"
#include "game/world/path/PathFinder.h"

#include <cstddef>
#include <set>
#include <vector>

class CharacterState;
class PathCost;
class RTChara;

class Place : public TovQuarterMapFile {
public:
    struct ById {
        bool operator()(const RTChara* a, const RTChara* b) const;
    };
    using ObjectSet = std::set<RTChara*, ById>;

    Place();
    ~Place() override;
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    // Loads the map; on failure returns non-zero and leaves map, objects and path finder as they were.
    // On success the object sets are emptied and the path finder takes the new grid.
    [[nodiscard]] int LoadMap(const char* name);
    // The same from bytes in memory; `name` only names the map in the log.
    [[nodiscard]] int LoadMapData(const unsigned char* data, std::size_t size, const char* name);

    void ClearObjects();
    void AddObject(RTChara* object);
    void RemoveObject(RTChara* object);

    // Outside the map, a blocked cell, or a tile on which a blocking object stands.
    bool IsTileBlocked(int tileX, int tileY) const;
    // The exit point nearest to the tile (squared distance; the first listed wins a tie); false without exits.
    bool FindNearestExit(int tileX, int tileY, int& exitX, int& exitY) const;
    bool FindPath(int fromX, int fromY, int toX, int toY, smart_ptr<TilePath>& path);

    // The entry tile: the map's start cell.
    int GetEntryX() const { return GetStartX(); }
    int GetEntryY() const { return GetStartY(); }

    const ObjectSet& GetObjects() const { return mObjects; }
    const std::vector<CharacterState*>& GetOccupied() const { return mOccupied; }
    PathFinder& GetPathFinder() { return mPathFinder; }

private:
    void AfterMapLoad();

    PathFinder mPathFinder;
    ObjectSet mObjects;
    std::vector<CharacterState*> mOccupied;
    smart_ptr<PathCost> mPathCost;
};
