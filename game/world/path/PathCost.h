#pragma once
// The search node of the tile path finder and the cost object it asks which cells may be entered and
// what a step costs. Used on the thread that advances the world.

#include <cstdint>

// One grid cell as seen by one search.
struct PathNode {
    std::int32_t index = 0;          // x + y * width
    PathNode* predecessor = nullptr; // the node this one was reached from; null for the start
    float cost = 0.0f;               // best known cost from the start, always a whole number
    std::uint8_t open = 0;           // pushed on the open list during this search
    std::uint8_t closed = 0;         // expanded; cleared when relaxed again
    std::uint32_t generation = 0;    // the search that last initialised it; another one counts as untouched
};

class PathCost {
public:
    virtual ~PathCost() = default;
    // True when the cell may not be entered.
    virtual bool IsBlocked(int index) = 0;
    // Cost of stepping from `from` into the neighbouring cell `to`; `from.predecessor` is available.
    virtual float StepCost(const PathNode& from, int to) = 0;
    // True when the blocked cells and the step costs change only with a new grid (PathFinder::SetGrid),
    // so that the finder may keep the plans it found and hand them out again.
    virtual bool PlansStayValid() const { return false; }
};
