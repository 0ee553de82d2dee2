#pragma once
// The open list of one search: a binary min-heap of nodes on their cost. Its tie rules decide which of
// several equal-cost paths is found: a parent of equal cost stops a sift-up, and the hole left by
// PopMin moves into the right child when both children cost the same. Kept by its finder between
// searches: Reset empties it at the cost of the entries still left in the heap, not of the grid.

#include "game/world/path/PathCost.h"

#include <vector>

class PathOpenList {
public:
    // nodeCount bounds the node indexes, for the index-to-slot map of the decrease step.
    explicit PathOpenList(int nodeCount = 0);

    // Empty, ready for a search over nodeCount nodes; keeps its buffers.
    void Reset(int nodeCount);

    bool IsEmpty() const { return mHeap.empty(); }
    int Size() const { return static_cast<int>(mHeap.size()); }
    // Removes and returns the node of least cost; null when empty.
    PathNode* PopMin();
    // A node not yet open is appended, sifted up and marked open; an open node still in the heap is
    // sifted up after its cost went down; an open node already popped is left alone.
    void PushOrDecrease(PathNode* node);

private:
    // The cost is kept beside the node so that heap moves compare without touching the nodes; it is
    // refreshed whenever PushOrDecrease sees the node again.
    struct Entry {
        float cost;
        PathNode* node;
    };

    void Place(const Entry& entry, int slot);
    void SiftUp(int slot);

    std::vector<Entry> mHeap;
    // Heap slot of each node index, -1 when the node is not in the heap. Stands in for a search of the
    // heap by index; a node is in the heap at most once, so both find the same entry.
    std::vector<int> mSlotOf;
};
