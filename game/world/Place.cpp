/*
 * Holds what stands on one map: the objects present and, kept apart, the states of those that
 * block a tile, which IsTileBlocked checks together with the map's own cells. Loading a map, from
 * a file or from memory, runs AfterMapLoad only on success; it empties both lists and gives the
 * path finder the path cost and the new map's size.
 */
#include "game/world/Place.h"

#include "game/world/RTChara.h"
#include "game/world/PlacePathCost.h"

#include <algorithm>
#include <cstdint>

bool Place::ById::operator()(const RTChara* a, const RTChara* b) const {
    return a->GetId() < b->GetId();
}

Place::Place() {
    mPathCost.Reset(new PlacePathCost(this));
}

Place::~Place() {
    mPathCost.Release();
    mOccupied.clear();
    mObjects.clear();
}

int Place::LoadMap(const char* name) {
    const int result = Load(name);
    if (result != kLoadOk) {
        return result;
    }
    AfterMapLoad();
    return kLoadOk;
}

int Place::LoadMapData(const unsigned char* data, std::size_t size, const char* name) {
    const int result = LoadFromMemory(data, size, name);
    if (result != kLoadOk) {
        return result;
    }
    AfterMapLoad();
    return kLoadOk;
}

void Place::AfterMapLoad() {
    mOccupied.clear();
    mObjects.clear();
    mPathFinder.SetGrid(mPathCost, GetWidth(), GetHeight());
}

void Place::ClearObjects() {
    mObjects.clear();
    mOccupied.clear();
}

// Only an object whose blocks flag is set when it arrives enters the occupied list.
void Place::AddObject(RTChara* object) {
    if (object == nullptr) {
        return;
    }
    mObjects.insert(object);
    if (object->GetState().blocks) {
        mOccupied.push_back(&object->GetState());
    }
}

void Place::RemoveObject(RTChara* object) {
    if (object == nullptr) {
        return;
    }
    mObjects.erase(object);
    // Looked up whatever the blocks flag says now: an object whose flag was cleared while it stood here
    // must not keep blocking a tile of a place it has left.
    const auto it = std::find(mOccupied.begin(), mOccupied.end(), &object->GetState());
    if (it != mOccupied.end()) {
        mOccupied.erase(it);
    }
}

bool Place::IsTileBlocked(int tileX, int tileY) const {
    const Cell* cell = GetCell(tileX, tileY);
    // A tile off the map has no cell and counts as blocked.
    if (cell == nullptr || cell->IsBlocked()) {
        return true;
    }
    for (const CharacterState* state : mOccupied) {
        // States hold pixel positions and a tile is 16 pixels, so x 40 lies on tile 2.
        if (state->x / 16 == tileX && state->y / 16 == tileY) {
            return true;
        }
    }
    return false;
}

bool Place::FindNearestExit(int tileX, int tileY, int& exitX, int& exitY) const {
    // Any two ints differ by less than 2^32, so a square fits 64 bits and the sum of two 128.
    __extension__ using Wide = unsigned __int128;
    bool found = false;
    Wide best = 0;
    for (const ExitPoint& exit : GetExits()) {
        const std::int64_t dx = std::int64_t{exit.x} - tileX;
        const std::int64_t dy = std::int64_t{exit.y} - tileY;
        const auto ax = static_cast<std::uint64_t>(dx < 0 ? -dx : dx);
        const auto ay = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
        const Wide d = Wide{ax} * ax + Wide{ay} * ay;
        // The strict < keeps the earlier exit on a tie: from (0,0), exits (3,4) and (5,0) both
        // give 25 and the first wins. With no exits the outputs are left untouched and the result
        // is false.
        if (!found || d < best) {
            found = true;
            best = d;
            exitX = exit.x;
            exitY = exit.y;
        }
    }
    return found;
}

bool Place::FindPath(int fromX, int fromY, int toX, int toY, smart_ptr<TilePath>& path) {
    return mPathFinder.FindPath(fromX, fromY, toX, toY, path);
}
