#pragma once
// The placed objects a new game creates (340 of them, ids 100-538): groups in creation order, the
// set-up routine each id is handed to, one integer record per id (the id followed by the routine's
// words) and the adjustments the groups make right after the set-up. Constant data.

#include "game/world/CharacterState.h"

#include <span>

class GameState;
class MapObjectRegistry;
class RTChara;

// The set-up routine a record is handed to, named by the number of its class. None: created only.
enum class PlacedRoutine {
    None,
    R100,
    R121,
    R125,
    R143,
    R148,
    R152,
    R163,
    R175,
    R180,
    R190,
    R193,
    R195,
    R227,
    R248,
    R272,
    R288,
    R294,
    R323,
    R327,
    R400,
    R403,
    R410,
    R450,
    R454,
    R465,
};

// A run of consecutive ids of one group that share a set-up routine, in creation order.
struct PlacedSegment {
    int group;
    int place; // the group's place; -1 for the group that places nothing
    PlacedRoutine routine;
    int firstId;
    int lastId;
};

// Record length in ints, the id included.
int PlacedRecordLength(PlacedRoutine routine);

std::span<const PlacedSegment> PlacedSegments();
// Every record, one after the other, in the order of the segments.
std::span<const int> PlacedRecords();

// Hands one record's words (the ints after the id) to the set-up routine; None leaves the object as
// created.
void RunPlacedSetup(PlacedRoutine routine, RTChara& object, std::span<const int> words);

// The routine and words of an id's record; false for an id the table does not hold.
bool FindPlacedRecord(int id, PlacedRoutine& routine, std::span<const int>& words);

// Checks the records against the loaded place maps and logs each fault: an area with inverted bounds, a
// tile (start, target, route, corner or line) outside its map or on a wall cell, a straight walk that
// starts on its own target, a pose wait below 0. Returns the number of faults logged.
int CheckPlacedRecords(GameState& world);
// The same for one record (the words after the id).
int CheckPlacedRecord(GameState& world, int id, PlacedRoutine routine, std::span<const int> words);
// Checks the placed objects of a new game as their set-up left them, before any day start: no two on a map
// (place 1 and above) start on the same tile. Logs each shared tile; returns the number of them.
int CheckPlacedStartTiles(const MapObjectRegistry& registry);

// The groups' adjustments of one object's state (icon, flags, picking rectangle, icon offset) after
// its set-up; objects without adjustments keep the construction defaults.
void ApplyPlacedAdjustments(CharacterState& state);
