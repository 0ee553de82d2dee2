#pragma once
// Best-first (Dijkstra order) search over a four-neighbour tile grid. Which cells may be entered and what
// a step costs come from the shared PathCost; the neighbour order (left, right, up, down) and the heap
// tie rules fix which of several equal-cost paths is found. The node table and the open list stay with the
// finder between searches and are reset lazily, so that a short walk costs what it expands, not the
// whole grid. When the cost object allows it, the finder also keeps the plans it found, keyed on start and
// goal, and hands out a copy when the same walk is asked for again: a plan depends only on the grid, the
// start and the goal, so the copy is what a new search would find. Used on the thread that advances the
// world. A cost object whose cells change only with a new grid is asked once per cell which are blocked,
// when the grid is set; the searches read that table.

#include "engine/core/smart_ptr.h"
#include "game/world/path/PathCost.h"
#include "game/world/path/PathNodeTable.h"
#include "game/world/path/PathOpenList.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// A tile of a path: two 32-bit ints, x then y.
struct TilePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const TilePoint&) const = default;
};

using TilePath = std::vector<TilePoint>;

class PathFinder {
public:
    PathFinder() = default;

    // A new node table of width * height nodes; shares the cost object. Called after a map load.
    void SetGrid(const smart_ptr<PathCost>& cost, int width, int height);

    // Searches a path between two tiles. False without touching `path` when there is no grid or from
    // equals to. Otherwise `path` becomes a new vector: the goal first, the first step from the start
    // last, the start itself left out; empty when no path exists or a tile lies outside the grid.
    bool FindPath(int fromX, int fromY, int toX, int toY, smart_ptr<TilePath>& path);

    int NodeIndex(int x, int y) const { return x + y * mWidth; }
    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    // Forgets the kept plans and the blocked cells (a cost object whose cells changed without a new grid).
    void ForgetPlans();
    // Plans handed out from the kept ones.
    long GetReusedPlanCount() const { return mReused; }
    // Searches run by this finder (those that got past the argument checks), over every grid it had.
    long GetSearchCount() const { return mSearches; }

private:
    void Relax(PathCost& cost, PathNodeTable& nodes, PathOpenList& open, PathNode& node, int neighbour);
    bool IsBlocked(PathCost& cost, int index) const {
        return mBlocked.empty() ? cost.IsBlocked(index) : mBlocked[static_cast<std::size_t>(index)] != 0;
    }
    // Asks the cost object for every cell when its cells stay as they are; else leaves the table empty.
    void NoteBlockedCells();
    bool Search(int fromX, int fromY, int toX, int toY, TilePath& path);

    struct Plan {
        bool found = false;
        TilePath path;
    };
    // More than this many kept plans are dropped all at once; a day needs far fewer distinct walks.
    static constexpr std::size_t kMaxPlans = 4096;

    smart_ptr<PathCost> mCost;
    smart_ptr<PathNodeTable> mNodes;
    PathOpenList mOpen;
    int mWidth = 0;
    int mHeight = 0;
    long mSearches = 0;
    long mReused = 0;
    std::unordered_map<std::uint64_t, Plan> mPlans;
    std::vector<std::uint8_t> mBlocked; // one per cell, 1 blocked; empty: ask the cost object
};
