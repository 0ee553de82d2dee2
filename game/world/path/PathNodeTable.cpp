#include "game/world/path/PathNodeTable.h"

#include <algorithm>

void PathNodeTable::Resize(int n) {
    mNodes.assign(static_cast<std::size_t>(std::max(n, 0)), PathNode{});
}

PathNode* PathNodeTable::Node(int index) {
    if (index < 0 || index >= Size()) {
        return nullptr;
    }
    PathNode& node = mNodes[static_cast<std::size_t>(index)];
    if (!node.initialised) {
        node.index = index;
        node.cost = 0.0f;
        node.open = 0;
        node.closed = 0;
        node.initialised = 1;
    }
    return &node;
}

void PathNodeTable::Clear() {
    std::fill(mNodes.begin(), mNodes.end(), PathNode{});
}
