/*
 * Hands out search nodes by index and resets each one lazily, when the current generation first
 * touches it, so Clear costs nothing until the generation counter wraps.
 */
#include "game/world/path/PathNodeTable.h"

#include <algorithm>

void PathNodeTable::Resize(int n) {
    mNodes.assign(static_cast<std::size_t>(std::max(n, 0)), PathNode{});
    mGeneration = 1;
}

PathNode* PathNodeTable::Node(int index) {
    if (index < 0 || index >= Size()) {
        return nullptr;
    }
    PathNode& node = mNodes[static_cast<std::size_t>(index)];
    // A node left from an earlier search still holds that search's predecessor, cost and marks, so
    // they are wiped before this search uses it.
    if (node.generation != mGeneration) {
        node.index = index;
        node.predecessor = nullptr;
        node.cost = 0.0f;
        node.open = 0;
        node.closed = 0;
        node.generation = mGeneration;
    }
    return &node;
}

void PathNodeTable::Clear() {
    if (++mGeneration == 0) {
        // Wrapped: nodes of an old search could carry the new number; wipe them once.
        std::fill(mNodes.begin(), mNodes.end(), PathNode{});
        mGeneration = 1;
    }
}
