/*
 * Sets the path costs of a place: a cell is blocked when the place has no map cell at that index
 * or the cell is flagged, and a step costs more when it changes direction from the step before it.
 */
#include "game/world/PlacePathCost.h"

#include "game/world/Place.h"

namespace {

enum class StepKind { Left, Right, Up, Down };

// A difference of 1 or -1 is a step within a row. Any larger difference counts as a change of row:
// up when it is negative, down when it is positive.
StepKind Classify(int from, int to) {
    const int d = to - from;
    if (d == -1) {
        return StepKind::Left;
    }
    if (d == 1) {
        return StepKind::Right;
    }
    return d < -1 ? StepKind::Up : StepKind::Down;
}

} // namespace

bool PlacePathCost::IsBlocked(int index) {
    const TovMapFile::Cell* cell = mPlace != nullptr ? mPlace->GetCellAt(index) : nullptr;
    // A cell the map does not have is never entered.
    return cell == nullptr || cell->IsBlocked();
}

float PlacePathCost::StepCost(const PathNode& from, int to) {
    if (from.predecessor == nullptr) {
        return 1.0f;
    }
    const StepKind in = Classify(from.predecessor->index, from.index);
    const StepKind out = Classify(from.index, to);
    return in == out ? 1.0f : 10.0f;
}
