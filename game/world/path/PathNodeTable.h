#pragma once
// The nodes of one search grid: allocated once per map, cleared per search, each node initialised on
// its first use within a search. Used on the thread that advances the world.

#include "game/world/path/PathCost.h"

#include <vector>

class PathNodeTable final {
public:
    virtual ~PathNodeTable() = default;
    // n zeroed nodes.
    virtual void Resize(int n);
    // Node `index`, initialised on first use (index stored, cost 0, marks cleared). Null outside the table.
    virtual PathNode* Node(int index);
    // Every node back to uninitialised.
    virtual void Clear();

    int Size() const { return static_cast<int>(mNodes.size()); }

private:
    std::vector<PathNode> mNodes;
};
