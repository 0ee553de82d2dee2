#pragma once
// The path cost of a place: a cell may not be entered when its map cell is flagged blocked (objects do
// not block paths); a step costs 1, or 10 when it turns, so paths prefer few turns.

#include "game/world/path/PathCost.h"

class Place;

class PlacePathCost : public PathCost {
public:
    explicit PlacePathCost(Place* place) : mPlace(place) {}

    bool IsBlocked(int index) override;
    float StepCost(const PathNode& from, int to) override;
    // The map's cells change only when a map is loaded, which sets a new grid; objects block no paths.
    bool PlansStayValid() const override { return true; }

private:
    Place* mPlace; // the owning place; not owned
};
