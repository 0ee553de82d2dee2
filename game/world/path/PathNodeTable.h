#pragma once
// The nodes of one search grid: allocated once per map and kept between searches. A search starts by
// taking a new generation number, and a node of another generation counts as untouched, so a search only
// pays for the nodes it reaches; the table is wiped only when the counter wraps. Used on the thread that
// advances the world.

#include "game/world/path/PathCost.h"

#include <cstdint>
#include <vector>

class PathNodeTable final {
public:
    virtual ~PathNodeTable() = default;
    // n zeroed nodes.
    virtual void Resize(int n);
    // Node `index`, initialised on first use (index stored, cost 0, marks cleared). Null outside the table.
    virtual PathNode* Node(int index);
    // Every node back to uninitialised (a new generation).
    virtual void Clear();

    int Size() const { return static_cast<int>(mNodes.size()); }
    std::uint32_t GetGeneration() const { return mGeneration; }

private:
    std::vector<PathNode> mNodes;
    // 0 is never a live generation, so zeroed nodes count as untouched.
    std::uint32_t mGeneration = 1;
};
