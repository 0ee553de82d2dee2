#pragma once
// What the state-dependent picture names read of the world: where map objects stand, the
// companions and story values, the day number and the area value of the hero's map cell. The game
// answers from its state; tests answer from a table. Main thread only.

class AdvWorldFacts {
public:
    virtual ~AdvWorldFacts() = default;
    // The place number of map object `id`; false when there is no such object.
    [[nodiscard]] virtual bool PlaceOf(int id, int& place) const = 0;
    virtual bool IsCompanion(int id) const = 0;
    virtual int GetParam(int index) const = 0;
    virtual int GetDayNumber() const = 0;
    // The area value of the map cell under the hero; false when the hero has no place, map or cell.
    [[nodiscard]] virtual bool HeroCellValue(int& value) const = 0;
};
