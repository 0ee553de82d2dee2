#include "game/world/path/PathFinder.h"

#include "engine/log/TovLog.h"

void PathFinder::SetGrid(const smart_ptr<PathCost>& cost, int width, int height) {
    if (width < 0 || height < 0 || (width > 0 && height > (1 << 30) / width)) {
        TovLog::Printf("PathFinder: grid %d x %d refused", width, height);
        width = 0;
        height = 0;
    }
    // The open list lets go of the old table's nodes while that table still lives.
    mOpen.Reset(width * height);
    mNodes.Reset(new PathNodeTable());
    mNodes->Resize(width * height);
    mPlans.clear();
    mCost = cost;
    mWidth = width;
    mHeight = height;
    NoteBlockedCells();
}

void PathFinder::ForgetPlans() {
    mPlans.clear();
    NoteBlockedCells();
}

void PathFinder::NoteBlockedCells() {
    mBlocked.clear();
    if (!mCost || !mCost->PlansStayValid()) {
        return;
    }
    const int cells = mWidth * mHeight;
    mBlocked.resize(static_cast<std::size_t>(cells));
    for (int index = 0; index < cells; ++index) {
        mBlocked[static_cast<std::size_t>(index)] = mCost->IsBlocked(index) ? 1 : 0;
    }
}

void PathFinder::Relax(PathCost& cost, PathNodeTable& nodes, PathOpenList& open, PathNode& node, int neighbour) {
    if (node.predecessor != nullptr && node.predecessor->index == neighbour) {
        return;
    }
    if (IsBlocked(cost, neighbour)) {
        return;
    }
    // Costs stay whole numbers: the sum is truncated toward zero.
    const float newCost = static_cast<float>(static_cast<std::int64_t>(node.cost + cost.StepCost(node, neighbour)));
    PathNode* next = nodes.Node(neighbour);
    if (next == nullptr) {
        return;
    }
    if (next->open && newCost > next->cost) {
        return;
    }
    if (next->closed && newCost > next->cost) {
        return;
    }
    // An equal cost does not skip: the newer predecessor wins.
    next->closed = 0;
    next->predecessor = &node;
    next->cost = newCost;
    open.PushOrDecrease(next);
}

bool PathFinder::FindPath(int fromX, int fromY, int toX, int toY, smart_ptr<TilePath>& path) {
    if (!mNodes || (fromX == toX && fromY == toY)) {
        return false;
    }
    path.Reset(new TilePath());
    if (!mCost) {
        return false;
    }
    const auto inside = [this](int x, int y) { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; };
    if (!inside(fromX, fromY) || !inside(toX, toY)) {
        return false; // a tile outside the grid has no path
    }
    const bool keep = mCost->PlansStayValid();
    const std::uint64_t key =
        static_cast<std::uint64_t>(NodeIndex(fromX, fromY)) * static_cast<std::uint64_t>(mNodes->Size()) +
        static_cast<std::uint64_t>(NodeIndex(toX, toY));
    if (keep) {
        const auto kept = mPlans.find(key);
        if (kept != mPlans.end()) {
            ++mReused;
            *path = kept->second.path; // a copy: walkers keep and consume their own
            return kept->second.found;
        }
    }
    const bool found = Search(fromX, fromY, toX, toY, *path);
    if (keep) {
        if (mPlans.size() >= kMaxPlans) {
            mPlans.clear();
        }
        mPlans.emplace(key, Plan{found, *path});
    }
    return found;
}

bool PathFinder::Search(int fromX, int fromY, int toX, int toY, TilePath& path) {
    mNodes->Clear();
    ++mSearches;
    // Raw pointers for the loop: both objects are held by this finder for the whole search.
    PathCost& cost = *mCost;
    PathNodeTable& nodes = *mNodes;
    const int goal = NodeIndex(toX, toY);
    PathOpenList& open = mOpen;
    open.Reset(nodes.Size());
    PathNode* start = nodes.Node(NodeIndex(fromX, fromY));
    start->predecessor = nullptr;
    start->cost = 0.0f;
    open.PushOrDecrease(start);

    while (!open.IsEmpty()) {
        PathNode* node = open.PopMin();
        if (node->index == goal) {
            // Walk back to the start. A cost object returning steps below 1 could make the chain loop;
            // the count bound ends such a walk instead of hanging.
            int remaining = nodes.Size();
            for (PathNode* at = node; at->predecessor != nullptr; at = at->predecessor) {
                if (--remaining < 0) {
                    TovLog::Write("PathFinder: predecessor chain does not end; no path");
                    path.clear();
                    return false;
                }
                path.push_back(TilePoint{at->index % mWidth, at->index / mWidth});
            }
            return true;
        }
        const int x = node->index % mWidth;
        const int y = node->index / mWidth;
        if (x > 0) {
            Relax(cost, nodes, open, *node, node->index - 1);
        }
        if (x < mWidth - 1) {
            Relax(cost, nodes, open, *node, node->index + 1);
        }
        if (y > 0) {
            Relax(cost, nodes, open, *node, node->index - mWidth);
        }
        if (y < mHeight - 1) {
            Relax(cost, nodes, open, *node, node->index + mWidth);
        }
        node->closed = 1;
    }
    return false;
}
