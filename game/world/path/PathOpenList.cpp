/*
 * A min-heap of Entry values paired with mSlotOf, the heap slot of each node index. Every move of
 * an entry goes through Place, which keeps mSlotOf in step, so PushOrDecrease can find a node's
 * entry by index. A push and a decrease both end in SiftUp. PopMin walks the hole down to a leaf
 * along the cheaper child, drops the last entry there and sifts it up. The open flag of a node is
 * set on push and never cleared here.
 */
#include "game/world/path/PathOpenList.h"

PathOpenList::PathOpenList(int nodeCount) : mSlotOf(static_cast<std::size_t>(nodeCount > 0 ? nodeCount : 0), -1) {}

void PathOpenList::Reset(int nodeCount) {
    const auto size = static_cast<std::size_t>(nodeCount > 0 ? nodeCount : 0);
    if (size != mSlotOf.size()) {
        mSlotOf.assign(size, -1);
    } else {
        // Popped nodes already gave their slot back; only the ones left in the heap still hold one.
        for (const Entry& entry : mHeap) {
            mSlotOf[static_cast<std::size_t>(entry.node->index)] = -1;
        }
    }
    mHeap.clear();
}

void PathOpenList::Place(const Entry& entry, int slot) {
    mHeap[static_cast<std::size_t>(slot)] = entry;
    mSlotOf[static_cast<std::size_t>(entry.node->index)] = slot;
}

void PathOpenList::SiftUp(int slot) {
    // The moving entry is held aside while parents shift down, and it is written once, at its
    // final slot.
    const Entry entry = mHeap[static_cast<std::size_t>(slot)];
    while (slot > 0) {
        const int parent = (slot - 1) / 2;
        const Entry& up = mHeap[static_cast<std::size_t>(parent)];
        if (!(up.cost > entry.cost)) {
            break; // a parent of equal cost stops the move
        }
        Place(up, slot);
        slot = parent;
    }
    Place(entry, slot);
}

PathNode* PathOpenList::PopMin() {
    if (mHeap.empty()) {
        return nullptr;
    }
    PathNode* root = mHeap.front().node;
    mSlotOf[static_cast<std::size_t>(root->index)] = -1;
    const Entry last = mHeap.back();
    const int kept = static_cast<int>(mHeap.size()) - 1; // the heap without its last entry
    if (kept == 0) {
        mHeap.pop_back();
        return root;
    }
    // Trace: for costs [1,3,3,5], kept is 3. The equal children send the hole to slot 2, where the
    // last entry (5) lands and stays. pop_back then leaves [3,3,5].
    int hole = 0;
    for (;;) {
        const int left = 2 * hole + 1;
        const int right = left + 1;
        if (left >= kept) {
            break;
        }
        int child = left;
        if (right < kept &&
            !(mHeap[static_cast<std::size_t>(right)].cost > mHeap[static_cast<std::size_t>(left)].cost)) {
            child = right; // equal costs: the right child
        }
        Place(mHeap[static_cast<std::size_t>(child)], hole);
        hole = child;
    }
    Place(last, hole);
    SiftUp(hole);
    mHeap.pop_back();
    return root;
}

void PathOpenList::PushOrDecrease(PathNode* node) {
    const auto index = static_cast<std::size_t>(node->index);
    // An index at or past the node count given to Reset is ignored, so mSlotOf is never written
    // out of range.
    if (index >= mSlotOf.size()) {
        return;
    }
    if (node->open) {
        const int slot = mSlotOf[index];
        // A popped node still has open set but its slot is -1, so it is neither pushed again nor
        // moved.
        if (slot >= 0) {
            mHeap[static_cast<std::size_t>(slot)].cost = node->cost;
            SiftUp(slot);
        }
        return;
    }
    mHeap.push_back(Entry{node->cost, node});
    SiftUp(static_cast<int>(mHeap.size()) - 1);
    node->open = 1;
}
