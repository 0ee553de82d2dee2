#pragma once
// Owns every map object of one game, creates them by id through one factory, finds them by id (binary
// search of the id-sorted list) and saves and loads them as the slot file "data/chara%02d.dat". A load
// that meets a bad record is refused as a whole and the objects held before stay. Used on the thread
// that advances the world.

#include "engine/core/smart_ptr.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

class GameState;
class RTChara;

class MapObjectRegistry {
public:
    enum SaveResult : int {
        kSaveOk = 0,
        kSaveFailed = 1, // nothing was replaced; the old slot file stays
    };
    enum LoadResult : int {
        kLoadOk = 0,
        kLoadUnreadable = 1, // the file is missing or cannot be read
        kLoadBadRecord = 2,  // a record is cut short, has a negative extra size, or an unknown or repeated id
        kLoadNoHero = 3,     // no object of id 0
    };

    // One row of the factory: ids first..last are served by the behaviour class of that number.
    struct FactoryRange {
        int classNumber;
        int firstId;
        int lastId;
    };

    explicit MapObjectRegistry(GameState* owner);
    ~MapObjectRegistry();
    MapObjectRegistry(const MapObjectRegistry&) = delete;
    MapObjectRegistry& operator=(const MapObjectRegistry&) = delete;

    // Creates the object of the id's class with the given values and appends it (the list is sorted
    // again only by the callers that need it). Null for an id without a class.
    RTChara* CreateMapObject(int id, int role, int club, int active);
    // The objects of a new game: the hero, the fixed objects and the placed objects, sorted by id.
    [[nodiscard]] int CreateDefaultObjects();
    RTChara* Find(int id) const;
    // Puts `object` in place of the held object of the same id, taking over its state; the owner is set.
    // A seam for tests that watch a behaviour's calls. False (nothing changed) when no object has that id.
    // Lists of the day and places still point at the old object: the caller starts a day afterwards.
    [[nodiscard]] bool ReplaceObject(smart_ptr<RTChara> object, int id);
    RTChara* GetHero() const { return mHero; }
    GameState* GetOwner() const { return mOwner; }
    const std::vector<smart_ptr<RTChara>>& GetObjects() const { return mObjects; }
    std::size_t Count() const { return mObjects.size(); }

    // Every object's record, in list order.
    std::vector<unsigned char> Serialize() const;
    // Writes the slot file safely (temporary file, then rename); a failure leaves the old file.
    [[nodiscard]] SaveResult Save(int slot) const;
    // Reads the slot file into fresh objects that replace the current ones only when every record is
    // sound and the hero is there; otherwise the current objects stay.
    [[nodiscard]] LoadResult Load(int slot);
    // The same from the file `name` (the staged file of an interrupted save).
    [[nodiscard]] LoadResult LoadFile(const std::string& name);
    // The same from bytes in memory; `name` only names the data in the log. A save seal at the end (see
    // SlotSeal) is not a record.
    [[nodiscard]] LoadResult LoadFromBytes(const unsigned char* data, std::size_t size, const char* name);

    static std::string SlotFileName(int slot);

    // The factory: the class number of an id, -1 for an id without a class.
    static int ClassForId(int id);
    static std::span<const FactoryRange> FactoryTable();

private:
    static RTChara* CreateBehaviour(int classNumber);
    void SortObjects();

    GameState* mOwner; // not owned
    RTChara* mHero = nullptr;
    std::vector<smart_ptr<RTChara>> mObjects;
};
