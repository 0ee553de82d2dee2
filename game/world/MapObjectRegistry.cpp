/*
 * Builds and keeps the game's map objects: ClassForId turns an id into a class number through the
 * factory table, CreateBehaviour makes the object of that class, and CreateMapObject fills in its
 * state and appends it. CreateDefaultObjects builds a new game's list and sorts it by id, which
 * the binary searches of Find and ReplaceObject rely on. Save writes every object's record in list
 * order. LoadFromBytes builds a whole new list from such records and swaps it in only after every
 * check has passed.
 */
#include "game/world/MapObjectRegistry.h"

#include "engine/file/TovFileRead.h"
#include "engine/file/TovSafeWrite.h"
#include "engine/log/TovLog.h"
#include "engine/util/TovBytes.h"
#include "game/world/CharacterState.h"
#include "game/world/PlacedObjectTable.h"
#include "game/world/RTChara.h"
#include "game/world/SlotSeal.h"
#include "game/world/characters/ClassmateFactory.h"
#include "game/world/characters/CrowdFactory.h"
#include "game/world/characters/MinorFactory.h"
#include "game/world/characters/RTChara000.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// One row for an object every new game gets besides the hero and the placed objects; the fields go
// unchanged to CreateMapObject.
struct FixedObject {
    int id;
    int role;
    int club;
    int active;
};

// clang-format off
constexpr FixedObject kFixedObjects[] = {
    {1, 3, 11, 1},  {2, 3, 13, 1},  {3, 2, 7, 1},   {4, 2, 1, 1},   {5, 3, 6, 1},   {6, 2, 9, 1},
    {7, 2, 18, 1},  {8, 3, 10, 1},  {9, 3, 3, 1},   {10, 4, 8, 1},  {11, 4, 11, 1}, {12, 3, 1, 1},
    {20, 4, 11, 1}, {21, 5, 17, 1}, {22, 3, 19, 1}, {23, 4, 2, 1},  {24, 3, 11, 1}, {25, 2, 7, 1},
    {26, 3, 4, 1},  {27, 4, 20, 1}, {28, 2, 5, 1},  {29, 4, 14, 1}, {30, 3, 21, 1}, {31, 4, 2, 1},
    {32, 4, 15, 1}, {33, 4, 10, 1}, {34, 4, 4, 1},  {35, 2, 14, 1}, {36, 3, 2, 1},  {37, 4, 11, 1},
    {38, 3, 6, 1},
    {337, 0, 0, 0}, {338, 0, 0, 0}, {339, 0, 0, 0}, {326, 0, 33, 1}, {346, 0, 29, 0}, {347, 0, 0, 0},
    {503, 0, 0, 0}, {301, 0, 31, 1}, {131, 0, 32, 1}, {340, 0, 5, 1}, {182, 0, 34, 1}, {341, 0, 28, 1},
    {343, 0, 25, 1}, {344, 0, 26, 1}, {345, 0, 27, 1}, {280, 0, 24, 1}, {320, 0, 23, 1},
};

// The one factory table: ids to the number of their behaviour class, in class order.
constexpr MapObjectRegistry::FactoryRange kFactory[] = {
    {0, 0, 0},
    {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6},
    {7, 7, 7}, {8, 8, 8}, {9, 9, 9}, {10, 10, 10}, {11, 11, 11}, {12, 12, 12},
    {20, 20, 20}, {21, 21, 21}, {22, 22, 22}, {23, 23, 23}, {24, 24, 24}, {25, 25, 25}, {26, 26, 26},
    {27, 27, 27}, {28, 28, 28}, {29, 29, 29}, {30, 30, 30}, {31, 31, 31}, {32, 32, 32}, {33, 33, 33},
    {34, 34, 34}, {35, 35, 35}, {36, 36, 36}, {37, 37, 37}, {38, 38, 38},
    {100, 100, 120}, {100, 128, 130}, {100, 132, 141}, {100, 145, 145}, {100, 166, 174}, {100, 176, 177},
    {100, 179, 179}, {100, 183, 187}, {100, 194, 194}, {100, 209, 221}, {100, 226, 226}, {100, 234, 246},
    {100, 253, 265}, {100, 282, 287}, {100, 313, 316}, {100, 318, 319}, {100, 321, 321}, {100, 325, 325},
    {100, 342, 342}, {100, 349, 351}, {100, 439, 439}, {100, 500, 502}, {100, 504, 538},
    {121, 121, 124},
    {125, 125, 127},
    {131, 131, 131},
    {142, 142, 142},
    {143, 143, 144},
    {148, 148, 151},
    {152, 152, 159}, {152, 161, 162},
    {160, 160, 160},
    {163, 163, 164},
    {165, 165, 165},
    {175, 175, 175}, {175, 178, 178}, {175, 207, 208},
    {180, 180, 181}, {180, 188, 189}, {180, 232, 233}, {180, 267, 271}, {180, 274, 278}, {180, 281, 281},
    {180, 322, 322},
    {182, 182, 182},
    {190, 190, 190},
    {191, 191, 191},
    {192, 192, 192},
    {193, 193, 193},
    {195, 195, 206}, {195, 222, 225},
    {227, 227, 231},
    {247, 247, 247},
    {248, 248, 252},
    {266, 266, 266},
    {272, 272, 273},
    {279, 279, 279},
    {280, 280, 280},
    {288, 288, 289},
    {290, 290, 290},
    {291, 291, 292},
    {293, 293, 293},
    {294, 294, 300},
    {301, 301, 301},
    {302, 302, 303}, {302, 305, 312},
    {304, 304, 304},
    {320, 320, 320},
    {323, 323, 324}, {323, 348, 348}, {323, 440, 449},
    {326, 326, 326},
    {327, 327, 336},
    {337, 337, 337},
    {338, 338, 338},
    {339, 339, 339},
    {340, 340, 340},
    {341, 341, 341},
    {343, 343, 343},
    {344, 344, 344},
    {345, 345, 345},
    {346, 346, 346},
    {347, 347, 347},
    {400, 400, 401},
    {402, 402, 402},
    {403, 403, 403},
    {404, 404, 404}, {404, 406, 409},
    {405, 405, 405},
    {410, 410, 417},
    {422, 422, 422},
    {423, 423, 423},
    {424, 424, 424},
    {450, 450, 453},
    {454, 454, 464},
    {465, 465, 491},
    {503, 503, 503},
};
// clang-format on

constexpr int kMaxId = 538;

// Orders by id for stable_sort; objects with equal ids keep their list order.
bool ById(const smart_ptr<RTChara>& a, const smart_ptr<RTChara>& b) {
    return a->GetId() < b->GetId();
}

} // namespace

MapObjectRegistry::MapObjectRegistry(GameState* owner) : mOwner(owner) {}

MapObjectRegistry::~MapObjectRegistry() {
    mHero = nullptr;
    mObjects.clear();
}

std::span<const MapObjectRegistry::FactoryRange> MapObjectRegistry::FactoryTable() {
    return kFactory;
}

int MapObjectRegistry::ClassForId(int id) {
    // Built on the first call: kMaxId+1 entries, -1 for each id no row covers and the row's class
    // number for each id a row covers, a later row overwriting an earlier one. Every row's lastId
    // must stay at or below kMaxId. Example: 130 lies in row {100, 128, 130} and maps to 100,
    // while 13 lies in no row and maps to -1.
    static const std::vector<int> classOf = [] {
        std::vector<int> table(kMaxId + 1, -1);
        for (const FactoryRange& range : kFactory) {
            for (int i = range.firstId; i <= range.lastId; ++i) {
                table[static_cast<std::size_t>(i)] = range.classNumber;
            }
        }
        return table;
    }();
    if (id < 0 || id > kMaxId) {
        return -1;
    }
    return classOf[static_cast<std::size_t>(id)];
}

// Class 0 is made here; any other class is offered to the crowd, classmate and minor factories in
// that order, and the first object returned wins. -1 returns null with no log line.
RTChara* MapObjectRegistry::CreateBehaviour(int classNumber) {
    if (classNumber < 0) {
        return nullptr;
    }
    if (classNumber == 0) {
        return new RTChara000();
    }
    if (RTChara* crowd = CreateCrowdBehaviour(classNumber)) {
        return crowd;
    }
    if (RTChara* classmate = CreateClassmateBehaviour(classNumber)) {
        return classmate;
    }
    if (RTChara* minor = CreateMinorBehaviour(classNumber)) {
        return minor;
    }
    TovLog::Printf("class %d has no behaviour", classNumber);
    return nullptr;
}

RTChara* MapObjectRegistry::CreateMapObject(int id, int role, int club, int active) {
    RTChara* object = CreateBehaviour(ClassForId(id));
    if (object == nullptr) {
        TovLog::Printf("map object %d has no class; not created", id);
        return nullptr;
    }
    object->SetOwner(mOwner);
    CharacterState& state = object->GetState();
    state.id = id;
    state.role = role;
    state.club = club;
    state.active = static_cast<std::uint8_t>(active);
    // Appended at the end, so until SortObjects runs the list may be out of id order and Find may
    // miss this object.
    mObjects.push_back(smart_ptr<RTChara>(object));
    return object;
}

int MapObjectRegistry::CreateDefaultObjects() {
    mHero = nullptr;
    mObjects.clear();

    // The hero is id 0 and is kept in mHero as well as in the list.
    mHero = CreateMapObject(0, 0, 0, 0);
    for (const FixedObject& fixed : kFixedObjects) {
        CreateMapObject(fixed.id, fixed.role, fixed.club, fixed.active);
    }

    // The placed records are one flat run of ints: each segment covers ids firstId..lastId, and
    // each of its records is the id followed by the routine's words, PlacedRecordLength ints in
    // all.
    const std::span<const int> records = PlacedRecords();
    std::size_t at = 0;
    for (const PlacedSegment& segment : PlacedSegments()) {
        const auto length = static_cast<std::size_t>(PlacedRecordLength(segment.routine));
        for (int id = segment.firstId; id <= segment.lastId; ++id) {
            // The record must fit in what is left and start with the id expected next; otherwise
            // the rest of this segment is skipped and the next segment reads on from the same
            // position.
            if (at + length > records.size() || records[at] != id) {
                TovLog::Printf("placed-object table out of step at object %d", id);
                break;
            }
            // Example: with a length of 4 the record is {id, a, b, c}; words is {a, b, c} and at
            // moves on by 4.
            const std::span<const int> words = records.subspan(at + 1, length - 1);
            at += length;
            // at has already moved past the record, so skipping an id without a class keeps the
            // table in step.
            RTChara* object = CreateMapObject(id, 0, 0, 0);
            if (object == nullptr) {
                continue;
            }
            RunPlacedSetup(segment.routine, *object, words);
            ApplyPlacedAdjustments(object->GetState());
        }
    }
    // The fixed rows are not in id order and the placed ids follow them, so the list is sorted
    // once at the end; the result is always 0.
    SortObjects();
    return 0;
}

void MapObjectRegistry::SortObjects() {
    std::stable_sort(mObjects.begin(), mObjects.end(), ById);
}

RTChara* MapObjectRegistry::Find(int id) const {
    // Correct only while mObjects is sorted by id; lower_bound lands on the first object whose id
    // is not below the one sought.
    const auto it =
        std::lower_bound(mObjects.begin(), mObjects.end(), id,
                         [](const smart_ptr<RTChara>& object, int value) { return object->GetId() < value; });
    if (it != mObjects.end() && (*it)->GetId() == id) {
        return it->Get();
    }
    return nullptr;
}

bool MapObjectRegistry::ReplaceObject(smart_ptr<RTChara> object, int id) {
    const auto it = std::lower_bound(mObjects.begin(), mObjects.end(), id,
                                     [](const smart_ptr<RTChara>& held, int value) { return held->GetId() < value; });
    if (!object || it == mObjects.end() || (*it)->GetId() != id) {
        return false;
    }
    // The new object takes the old one's whole state, id included, so the sorted order holds.
    object->GetState() = (*it)->GetState();
    object->SetOwner(mOwner);
    // Without this mHero would go on pointing at the object dropped below.
    if (mHero == it->Get()) {
        mHero = object.Get();
    }
    *it = std::move(object);
    return true;
}

std::vector<unsigned char> MapObjectRegistry::Serialize() const {
    std::vector<unsigned char> out;
    std::vector<unsigned char> record;
    for (const smart_ptr<RTChara>& object : mObjects) {
        object->GetState().Serialize(record);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

std::string MapObjectRegistry::SlotFileName(int slot) {
    char name[32];
    // %02d pads to at least two digits: slot 3 gives "data/chara03.dat", slot 123 gives
    // "data/chara123.dat".
    std::snprintf(name, sizeof name, "data/chara%02d.dat", slot);
    return name;
}

MapObjectRegistry::SaveResult MapObjectRegistry::Save(int slot) const {
    const std::string name = SlotFileName(slot);
    const std::vector<unsigned char> bytes = Serialize();
    if (TovWriteFileSafely(name.c_str(), bytes.data(), bytes.size()) != TovSafeWriter::kOk) {
        TovLog::Printf("%s: map objects not saved", name.c_str());
        return kSaveFailed;
    }
    return kSaveOk;
}

MapObjectRegistry::LoadResult MapObjectRegistry::Load(int slot) {
    return LoadFile(SlotFileName(slot));
}

MapObjectRegistry::LoadResult MapObjectRegistry::LoadFile(const std::string& name) {
    TovFileRead file;
    if (file.Load(name.c_str()) != TovFileRead::kOk) {
        TovLog::Printf("%s: cannot be read", name.c_str());
        return kLoadUnreadable;
    }
    return LoadFromBytes(file.GetData(), file.GetSize(), name.c_str());
}

MapObjectRegistry::LoadResult MapObjectRegistry::LoadFromBytes(const unsigned char* data, std::size_t size,
                                                               const char* name) {
    const char* shown = name != nullptr ? name : "";
    // Null data is read as empty: no record is read and the load ends in kLoadNoHero.
    if (data == nullptr) {
        size = 0;
    }
    // A seal at the end is cut off before the records are walked, so it is never read as one.
    if (SlotSeal::Read(std::span<const std::uint8_t>(data, size)))
        size -= SlotSeal::kSize;
    std::vector<smart_ptr<RTChara>> fresh;
    std::vector<bool> seen(kMaxId + 1, false);
    std::size_t at = 0;
    while (at < size) {
        const unsigned char* record = data + at;
        const std::size_t left = size - at;
        // Each record takes at least kBlockSize bytes; fewer left means the last record is cut
        // short.
        if (left < CharacterState::kBlockSize) {
            TovLog::Printf("%s: record at byte %u is cut short; load refused", shown, static_cast<unsigned>(at));
            return kLoadBadRecord;
        }
        const int id = TovReadI32Le(record + 24);
        // The id is the little-endian 32-bit int at byte 24. An id outside 0..kMaxId has class -1
        // and is refused here, which keeps the index into seen in range.
        RTChara* object = CreateBehaviour(ClassForId(id));
        if (object == nullptr) {
            TovLog::Printf("%s: unknown map object %d at byte %u; load refused", shown, id, static_cast<unsigned>(at));
            return kLoadBadRecord;
        }
        smart_ptr<RTChara> held(object);
        // seen has one flag per possible id, so a second record with the same id is refused.
        if (seen[static_cast<std::size_t>(id)]) {
            TovLog::Printf("%s: map object %d appears twice; load refused", shown, id);
            return kLoadBadRecord;
        }
        seen[static_cast<std::size_t>(id)] = true;
        object->SetOwner(mOwner);
        CharacterState& state = object->GetState();
        state.id = id;
        // role and club come from bytes 32 and 36, and active starts at 0, before state.Load reads
        // the block.
        state.role = TovReadI32Le(record + 32);
        state.club = TovReadI32Le(record + 36);
        state.active = 0;
        // Load returns the bytes the record takes; 0 refuses the load, and the log shows the int
        // at byte 140 of the record.
        const std::size_t used = state.Load(record, left);
        if (used == 0) {
            TovLog::Printf("%s: map object %d has extra bytes of size %d outside the file; load refused", shown, id,
                           static_cast<int>(TovReadI32Le(record + 140)));
            return kLoadBadRecord;
        }
        fresh.push_back(held);
        at += used;
    }
    // The ids read are all 0 or above and all different, so after sorting the first has id 0
    // exactly when a hero was read.
    std::stable_sort(fresh.begin(), fresh.end(), ById);
    if (fresh.empty() || fresh.front()->GetId() != 0) {
        TovLog::Printf("%s: no hero among the map objects; load refused", shown);
        return kLoadNoHero;
    }
    // Until here every refusal left mObjects and mHero untouched; the old objects end up in fresh.
    mObjects.swap(fresh);
    mHero = mObjects.front().Get();
    return kLoadOk;
}
