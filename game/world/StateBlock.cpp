/*
 * Keeps a slot's story state (story values, one int table split into regions for ADV play counts,
 * companions, place maps, place openness with a backup and held items) plus hero names and save
 * time, and moves it to and from "flagNN.dat". SyncHeader and SyncBody run the same RecordSync
 * calls for save and load, so their order is the file layout. Held items live in a vector while
 * playing; WriteImage copies them into the table and ReadImage back. LoadSlot reads into a copy
 * and takes it only once the image is sound and SlotSeal finds its map-object pair.
 */
#include "game/world/StateBlock.h"

#include "engine/file/TovFileRead.h"
#include "engine/file/TovSafeWrite.h"
#include "engine/log/TovLog.h"
#include "game/world/SlotSeal.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Role groups: part 0 holds ids below 20, part 1 ids 20 and above. Group g has festival role g + 2.
struct RoleGroup {
    // Each part lists the companion ids a group needs; IsGroupComplete and CountGroupCompanions
    // walk them.
    std::span<const int> parts[2];
};
constexpr int kGroup0Part0[] = {3, 4, 6, 7};
constexpr int kGroup0Part1[] = {25, 28, 35};
constexpr int kGroup1Part0[] = {1, 2, 5, 8, 9, 12};
constexpr int kGroup1Part1[] = {22, 24, 26, 30, 36, 38};
constexpr int kGroup2Part0[] = {10, 11};
constexpr int kGroup2Part1[] = {23, 27, 29, 31, 32, 33, 34, 37};
constexpr RoleGroup kRoleGroups[3] = {
    {{kGroup0Part0, kGroup0Part1}},
    {{kGroup1Part0, kGroup1Part1}},
    {{kGroup2Part0, kGroup2Part1}},
};

// Text ends at the first zero byte, or at the field's end when the name fills all of it.
std::string FieldText(const std::array<std::uint8_t, StateBlock::kNameBytes>& field) {
    auto end = std::find(field.begin(), field.end(), 0);
    return std::string(field.begin(), end);
}

// Text longer than the field is cut at kNameBytes bytes, and then the field carries no terminating
// zero.
void StoreField(std::array<std::uint8_t, StateBlock::kNameBytes>& field, std::string_view text) {
    field.fill(0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), field.size()));
}

} // namespace

// Also drops the serial, so an image read after Clear has a serial only if its own seal sets one.
void StateBlock::Clear() {
    mVersion = 0;
    mSavedAt = {};
    mFirstName.fill(0);
    mLastName.fill(0);
    mParams.fill(0);
    mTable.fill(0);
    mHeldItems.clear();
    mSerial.reset();
}

// The version is the first value synced, which is what ReadImage peeks at before loading anything.
void StateBlock::SyncHeader(RecordSync& sync) {
    sync.Sync(mVersion);
    sync.Sync(mSavedAt.year);
    sync.Sync(mSavedAt.month);
    sync.Sync(mSavedAt.dayOfWeek);
    sync.Sync(mSavedAt.day);
    sync.Sync(mSavedAt.hour);
    sync.Sync(mSavedAt.minute);
    sync.Sync(mSavedAt.second);
    sync.Sync(mSavedAt.milliseconds);
}

void StateBlock::SyncBody(RecordSync& sync) {
    sync.Sync(mFirstName);
    sync.Sync(mLastName);
    sync.Sync(mParams);
    sync.Sync(mTable);
}

// Accepts 0..kSlotCount-1 and the single end-of-game slot.
bool StateBlock::IsValidSlot(int slot) {
    return (slot >= 0 && slot < kSlotCount) || slot == kEndOfGameSlot;
}

// Slot 3 gives "<folder>/flag03.dat"; ObjectsFileName below builds the matching "chara" name for
// the same number.
std::string StateBlock::SlotFileName(int slot) const {
    char name[32];
    std::snprintf(name, sizeof name, "/flag%02d.dat", slot);
    return mFolder + name;
}

std::string StateBlock::ObjectsFileName(int slot) const {
    char name[32];
    std::snprintf(name, sizeof name, "/chara%02d.dat", slot);
    return mFolder + name;
}

// Every held-item table slot is written: items first in held order, zeros after them.
void StateBlock::FlattenHeldItems() {
    for (int i = 0; i < kMaxHeldItems; ++i) {
        mTable[kHeldItemSlotsBase + i] = i < static_cast<int>(mHeldItems.size()) ? mHeldItems[i] : 0;
    }
}

// Zero entries are skipped, so the vector comes back in table order without gaps.
void StateBlock::RebuildHeldItems() {
    mHeldItems.clear();
    for (int i = 0; i < kMaxHeldItems; ++i) {
        if (mTable[kHeldItemSlotsBase + i] != 0) {
            mHeldItems.push_back(mTable[kHeldItemSlotsBase + i]);
        }
    }
}

// Held items must be flattened first, or the table would save whatever items were last loaded or
// flattened.
std::vector<std::uint8_t> StateBlock::WriteImage() {
    FlattenHeldItems();
    std::vector<std::uint8_t> image;
    image.reserve(kFileSize);
    auto sync = RecordSync::ForSave(image);
    SyncHeader(sync);
    assert(sync.Offset() == kHeaderSize);
    SyncBody(sync);
    assert(sync.Offset() == kFileSize);
    return image;
}

// The file is only begun and written here; it replaces the old one only when the caller commits
// the writer.
StateBlock::SaveResult StateBlock::WriteSlot(TovSafeWriter& writer, int slot, std::optional<std::uint64_t> serial) {
    if (!IsValidSlot(slot)) {
        TovLog::Printf("StateBlock::Save: slot %d outside 0..%d and %d, nothing written", slot, kSlotCount - 1,
                       kEndOfGameSlot);
        return SaveResult::BadSlot;
    }
    mVersion = kVersion;
    mSavedAt = platform::os::GetLocalTime();
    auto image = WriteImage();
    if (serial)
        SlotSeal::Append(image, *serial);
    // Recorded even when the write then fails.
    mSerial = serial;
    auto name = SlotFileName(slot);
    if (writer.Begin(name.c_str()) != TovSafeWriter::kOk ||
        writer.Write(image.data(), image.size()) != TovSafeWriter::kOk) {
        TovLog::Printf("StateBlock::Save: %s could not be written", name.c_str());
        writer.Abort();
        return SaveResult::WriteFailed;
    }
    return SaveResult::Ok;
}

// Calls WriteSlot without a serial argument, so the declaration's default serial applies.
StateBlock::SaveResult StateBlock::Save(int slot) {
    TovSafeWriter writer;
    auto result = WriteSlot(writer, slot);
    if (result != SaveResult::Ok) {
        return result;
    }
    if (writer.Commit() != TovSafeWriter::kOk) {
        TovLog::Printf("StateBlock::Save: %s could not be replaced; the old file is kept", SlotFileName(slot).c_str());
        return SaveResult::WriteFailed;
    }
    return SaveResult::Ok;
}

// LoadedLonger still counts as loaded: its data was taken and only extra bytes were ignored.
bool StateBlock::IsLoaded(LoadOutcome outcome) {
    return outcome == LoadOutcome::Loaded || outcome == LoadOutcome::LoadedLonger;
}

const char* StateBlock::OutcomeName(LoadOutcome outcome) {
    switch (outcome) {
    case LoadOutcome::Loaded:
        return "loaded";
    case LoadOutcome::LoadedLonger:
        return "loaded-longer";
    case LoadOutcome::UnknownVersion:
        return "unknown-version";
    case LoadOutcome::Missing:
        return "missing";
    case LoadOutcome::Unreadable:
        return "unreadable";
    case LoadOutcome::TooShort:
        return "too-short";
    case LoadOutcome::Truncated:
        return "truncated";
    case LoadOutcome::RefusedVersion:
        return "version-256";
    case LoadOutcome::UnmatchedPair:
        return "unmatched-pair";
    case LoadOutcome::ObjectsUnreadable:
        return "objects-unreadable";
    }
    return "?";
}

// Checks run from cheapest to fullest: header size, version, full size; the block is cleared only
// after all three pass.
StateBlock::LoadOutcome StateBlock::ReadImage(std::span<const std::uint8_t> image, const char* name) {
    if (image.size() < kHeaderSize) {
        TovLog::Printf("StateBlock::Load: %s has %u bytes, under the %u-byte header; not loaded", name,
                       static_cast<unsigned>(image.size()), static_cast<unsigned>(kHeaderSize));
        return LoadOutcome::TooShort;
    }
    std::int32_t version = 0;
    auto peek = RecordSync::ForLoad(image);
    peek.Sync(version);
    if (version == kRefusedVersion) {
        // The running block stays as it was (clearing it here would lose the game in progress).
        TovLog::Printf("StateBlock::Load: %s is of version 256; not loaded", name);
        return LoadOutcome::RefusedVersion;
    }
    if (version != kVersion) {
        // Loading it would hand the player a fresh game under a filled slot, which the next save overwrites:
        // the slot shows as not loadable and the file stays for whoever can read it.
        TovLog::Printf("StateBlock::Load: %s is of unknown version %d; not loaded", name, version);
        return LoadOutcome::UnknownVersion;
    }
    if (image.size() < kFileSize) {
        TovLog::Printf("StateBlock::Load: %s has %u bytes, %u expected; not loaded", name,
                       static_cast<unsigned>(image.size()), static_cast<unsigned>(kFileSize));
        return LoadOutcome::Truncated;
    }
    Clear();
    auto sync = RecordSync::ForLoad(image);
    SyncHeader(sync);
    auto outcome = LoadOutcome::Loaded;
    SyncBody(sync);
    // Only an image exactly 12 bytes longer than the format is looked at for a seal.
    if (image.size() == kFileSize + SlotSeal::kSize)
        mSerial = SlotSeal::Read(image);
    // Example: kFileSize + 12 bytes ending in a valid seal loads as Loaded with a serial;
    // kFileSize + 5 bytes, or 12 bytes without the magic, loads as LoadedLonger.
    if (image.size() > kFileSize && !mSerial) {
        TovLog::Printf("StateBlock::Load: %s has %u bytes after its %u; ignored", name,
                       static_cast<unsigned>(image.size() - kFileSize), static_cast<unsigned>(kFileSize));
        outcome = LoadOutcome::LoadedLonger;
    }
    RebuildHeldItems();
    return outcome;
}

// Returns 0 when the slot loaded and 1 for every other outcome.
int StateBlock::Load(int slot) {
    return IsLoaded(LoadSlot(slot)) ? 0 : 1;
}

// An invalid slot reports Missing, the same outcome as an empty slot.
StateBlock::LoadOutcome StateBlock::LoadSlot(int slot) {
    if (!IsValidSlot(slot)) {
        TovLog::Printf("StateBlock::Load: slot %d outside 0..%d and %d", slot, kSlotCount - 1, kEndOfGameSlot);
        return LoadOutcome::Missing;
    }
    const std::string name = SlotFileName(slot);
    TovFileRead file;
    // The file must be read before a copy is made, so an unreadable or missing file leaves the
    // block untouched.
    if (const LoadOutcome read = ReadSlotFile(name, file); !IsLoaded(read))
        return read;
    // Read into a copy first: the block changes only once the file and its pair are both sound.
    StateBlock loaded(*this);
    const LoadOutcome outcome =
        loaded.ReadImage(std::span<const std::uint8_t>(file.GetData(), file.GetSize()), name.c_str());
    if (!IsLoaded(outcome))
        return outcome;
    // Main and Staged both accept the copy, which then replaces this block; Unmatched and
    // Unreadable leave this block and both files as they were.
    switch (SlotSeal::FindObjects(ObjectsFileName(slot), loaded.mSerial)) {
    case SlotSeal::Objects::Main:
    case SlotSeal::Objects::Staged:
        break;
    case SlotSeal::Objects::Unmatched:
        // Half of an interrupted save, or files mixed by hand: neither half is trusted, both are kept.
        TovLog::Printf("StateBlock::Load: %s and %s were not saved together; the slot is not loaded", name.c_str(),
                       ObjectsFileName(slot).c_str());
        return LoadOutcome::UnmatchedPair;
    case SlotSeal::Objects::Unreadable:
        TovLog::Printf("StateBlock::Load: %s cannot be read; the slot is not loaded", ObjectsFileName(slot).c_str());
        return LoadOutcome::ObjectsUnreadable;
    }
    *this = std::move(loaded);
    return outcome;
}

// Returns Loaded only to say the file's bytes are in memory; the caller still parses them.
StateBlock::LoadOutcome StateBlock::ReadSlotFile(const std::string& name, TovFileRead& file) {
    const int result = file.Load(name.c_str());
    if (result == TovFileRead::kOk)
        return LoadOutcome::Loaded;
    // An empty slot has no file (the save screens look at every slot): only a file that is there and
    // cannot be read is worth a line. It is no empty slot: a save must not replace it unasked.
    if (result == TovFileRead::kNotFound)
        return LoadOutcome::Missing;
    TovLog::Printf("StateBlock::Load: %s cannot be read", name.c_str());
    return LoadOutcome::Unreadable;
}

// Unlike LoadSlot, reads straight into this block with no pair check, so a parsed image replaces
// the block at once.
StateBlock::LoadOutcome StateBlock::LoadFile(const std::string& name) {
    TovFileRead file;
    if (const LoadOutcome read = ReadSlotFile(name, file); !IsLoaded(read))
        return read;
    return ReadImage(std::span<const std::uint8_t>(file.GetData(), file.GetSize()), name.c_str());
}

// Every indexed accessor goes through this bounds check, which logs and returns null for an index
// outside 0..count-1.
int* StateBlock::TableEntry(int base, int count, int index, const char* what) {
    if (index < 0 || index >= count) {
        TovLog::Printf("StateBlock: %s %d outside 0..%d, ignored", what, index, count - 1);
        return nullptr;
    }
    return &mTable[static_cast<std::size_t>(base + index)];
}

// Shares the non-const version's bounds check and log, returning the entry read-only.
const int* StateBlock::TableEntry(int base, int count, int index, const char* what) const {
    return const_cast<StateBlock*>(this)->TableEntry(base, count, index, what);
}

// Out-of-range reads give 0 and out-of-range writes are dropped, both with a log line.
int StateBlock::GetParam(int i) const {
    if (i < 0 || i >= kParamCount) {
        TovLog::Printf("StateBlock: story value %d outside 0..%d, read as 0", i, kParamCount - 1);
        return 0;
    }
    return mParams[static_cast<std::size_t>(i)];
}

// Returns the value given whether or not it was stored.
int StateBlock::SetParam(int i, int value) {
    if (i < 0 || i >= kParamCount) {
        TovLog::Printf("StateBlock: story value %d outside 0..%d, not set", i, kParamCount - 1);
        return value;
    }
    mParams[static_cast<std::size_t>(i)] = value;
    return value;
}

int StateBlock::GetFlagValue(int n) const {
    if (n < 0 || n >= kAdvCount) {
        TovLog::Printf("StateBlock: ADV %d outside 0..%d, play count read as 0", n, kAdvCount - 1);
        return 0;
    }
    return mTable[static_cast<std::size_t>(kAdvPlayCountBase + n)];
}

// Returns the ADV number, not the new play count.
int StateBlock::IncrementFlag(int n) {
    if (n >= 0 && n < kAdvCount) {
        // A counter a saved file carries at its top stays there rather than wrapping to "never played".
        int& count = mTable[static_cast<std::size_t>(kAdvPlayCountBase + n)];
        if (count < INT_MAX) {
            ++count;
        }
    } else {
        TovLog::Printf("StateBlock: ADV %d outside 0..%d, play not counted", n, kAdvCount - 1);
    }
    return n;
}

void StateBlock::SetFlagValue(int n, int count) {
    if (int* entry = TableEntry(kAdvPlayCountBase, kAdvCount, n, "ADV")) {
        *entry = count;
    }
}

bool StateBlock::IsCompanion(int id) const {
    const int* entry = TableEntry(kCompanionBase, kCompanionCount, id, "companion id");
    return entry != nullptr && *entry == 1;
}

void StateBlock::SetCompanion(int id, bool joined) {
    if (int* entry = TableEntry(kCompanionBase, kCompanionCount, id, "companion id")) {
        *entry = joined ? 1 : 0;
    }
}

// Ids 1..19 are counted, so id 0 never counts; unlike IsCompanion this reads the table directly,
// without logging.
int StateBlock::CountBoyCompanions() const {
    int count = 0;
    for (int id = 1; id < 20; ++id) {
        count += mTable[static_cast<std::size_t>(kCompanionBase + id)] == 1 ? 1 : 0;
    }
    return count;
}

// Counts ids 20 up to kCompanionCount - 1.
int StateBlock::CountGirlCompanions() const {
    int count = 0;
    for (int id = 20; id < kCompanionCount; ++id) {
        count += mTable[static_cast<std::size_t>(kCompanionBase + id)] == 1 ? 1 : 0;
    }
    return count;
}

// Group 3 asks all three groups with the same part.
bool StateBlock::IsGroupComplete(int group, int part) const {
    if (group == 3) {
        return IsGroupComplete(0, part) && IsGroupComplete(1, part) && IsGroupComplete(2, part);
    }
    if (group < 0 || group > 2) {
        return false;
    }
    for (int p = 0; p < 2; ++p) {
        // A part of 0 or 1 checks only that part; any other part value checks both, so group 1
        // with part 2 needs all twelve of its ids.
        if (part != p && (part == 0 || part == 1)) {
            continue;
        }
        for (int id : kRoleGroups[group].parts[p]) {
            if (!IsCompanion(id)) {
                return false;
            }
        }
    }
    return true;
}

// Any group outside 0..2 counts as 0; parts are chosen as in IsGroupComplete.
int StateBlock::CountGroupCompanions(int group, int part) const {
    if (group < 0 || group > 2) {
        return 0;
    }
    int count = 0;
    for (int p = 0; p < 2; ++p) {
        if (part != p && (part == 0 || part == 1)) {
            continue;
        }
        for (int id : kRoleGroups[group].parts[p]) {
            count += IsCompanion(id) ? 1 : 0;
        }
    }
    return count;
}

void StateBlock::SetPlaceMap(int place, int map) {
    if (int* entry = TableEntry(kPlaceMapBase, kPlaceCount, place, "place")) {
        *entry = map;
    }
}

int StateBlock::GetPlaceMap(int place) const {
    const int* entry = TableEntry(kPlaceMapBase, kPlaceCount, place, "place");
    return entry != nullptr ? *entry : 0;
}

bool StateBlock::IsPlaceOpen(int place) const {
    return GetPlaceOpen(place) > 0;
}

int StateBlock::GetPlaceOpen(int place) const {
    const int* entry = TableEntry(kPlaceOpenBase, kPlaceCount, place, "place");
    return entry != nullptr ? *entry : 0;
}

// Mode 0 raises the value, mode 1 lowers it, and any other mode leaves it unchanged.
void StateBlock::ChangePlaceOpen(int place, int mode) {
    if (int* entry = TableEntry(kPlaceOpenBase, kPlaceCount, place, "place")) {
        // Saturating: a saved counter at either end of the range must not wrap to the other.
        if (mode == 0 && *entry < INT_MAX) {
            ++*entry;
        } else if (mode == 1 && *entry > INT_MIN) {
            --*entry;
        }
    }
}

void StateBlock::SetPlaceOpen(int place, int value) {
    if (int* entry = TableEntry(kPlaceOpenBase, kPlaceCount, place, "place")) {
        *entry = value;
    }
}

// Copies all kPlaceCount openness values into the backup region; RestorePlaceOpen copies them
// back, overwriting any changes made in between.
void StateBlock::SavePlaceOpen() {
    std::copy_n(mTable.begin() + kPlaceOpenBase, kPlaceCount, mTable.begin() + kPlaceOpenBackupBase);
}

void StateBlock::RestorePlaceOpen() {
    std::copy_n(mTable.begin() + kPlaceOpenBackupBase, kPlaceCount, mTable.begin() + kPlaceOpenBase);
}

// Game level 0 gives 2, level 1 gives 1, and every other level gives 0.
int StateBlock::GetMinigameLevel() const {
    switch (GetGameLevel()) {
    case 0:
        return 2; // EASY
    case 1:
        return 1; // NORMAL
    default:
        return 0; // HARD
    }
}

std::string StateBlock::GetFirstNameText() const {
    return FieldText(mFirstName);
}

std::string StateBlock::GetLastNameText() const {
    return FieldText(mLastName);
}

void StateBlock::SetHeroNames(std::string_view firstName, std::string_view lastName) {
    // The rest of each field is zeroed so that a shorter name never keeps the tail of a longer one.
    StoreField(mFirstName, firstName);
    StoreField(mLastName, lastName);
}

// Zero is refused because FlattenHeldItems writes zeros for empty slots and RebuildHeldItems drops
// them.
void StateBlock::AddItem(int id) {
    if (id == 0) {
        TovLog::Write("StateBlock: item 0 marks an empty slot; not added");
        return;
    }
    mHeldItems.push_back(id);
    // Over the limit the oldest item is dropped, so the newest kMaxHeldItems remain; the same id
    // can be held more than once.
    if (static_cast<int>(mHeldItems.size()) > kMaxHeldItems) {
        mHeldItems.erase(mHeldItems.begin());
    }
}

// Only the first matching entry is removed, so one copy of a duplicated item stays.
void StateBlock::RemoveItem(int id) {
    auto it = std::find(mHeldItems.begin(), mHeldItems.end(), id);
    if (it != mHeldItems.end()) {
        mHeldItems.erase(it);
    }
}

bool StateBlock::HasItem(int id) const {
    return std::find(mHeldItems.begin(), mHeldItems.end(), id) != mHeldItems.end();
}
