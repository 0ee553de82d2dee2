#pragma once
// StateBlock: everything of a game in progress that is not a map object (day, story values, ADV play counts,
// companions, places, level, held items, hero names), saved byte for byte as the slot file "data/flag%02d.dat".
// Indexes outside their sections are refused with a log line. Main thread only.

#include "game/world/RecordSync.h"
#include "platform/os/Time.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TovFileRead;
class TovSafeWriter;

class StateBlock {
public:
    static constexpr std::int32_t kVersion = 257;
    // Files of this older version never load; the slot counts as empty. Nor do files of any other version.
    static constexpr std::int32_t kRefusedVersion = 256;
    static constexpr std::size_t kHeaderSize = 20;
    static constexpr std::size_t kBodySize = 40032;
    static constexpr std::size_t kFileSize = kHeaderSize + kBodySize;
    static constexpr std::size_t kNameBytes = 16;
    static constexpr int kParamCount = 2000;
    static constexpr int kTableCount = 8000;
    static constexpr int kPlaceCount = 20;
    static constexpr int kCompanionCount = 40;
    static constexpr int kAdvCount = 1500;
    static constexpr int kMaxHeldItems = 3;
    static constexpr int kSlotCount = 30;
    static constexpr int kEndOfGameSlot = 999;

    // Sections of the table.
    static constexpr int kPlaceMapBase = 0;
    static constexpr int kPlaceOpenBase = 50;
    static constexpr int kPlaceOpenBackupBase = 70;
    static constexpr int kCompanionBase = 100;
    static constexpr int kAdvPlayCountBase = 1000;
    static constexpr int kGameLevelIndex = 2500;
    static constexpr int kHeldItemSlotsBase = 2501;

    // Story values with a fixed meaning here.
    static constexpr int kDayIndexParam = 0;
    static constexpr int kPartnerParam = 401;

    // What loading a slot file came to. The first two load (result 0), the others leave the block untouched.
    enum class LoadOutcome {
        Loaded,            // version 257, full size
        LoadedLonger,      // version 257, bytes after the full size ignored (logged)
        UnknownVersion,    // neither 256 nor 257: not loadable, like a damaged slot
        Missing,           // no such file, or a slot number outside 0..29 and 999
        Unreadable,        // the state file is there but cannot be read (no permission, a folder in its place)
        TooShort,          // under the 20 header bytes
        Truncated,         // version 257 but shorter than the full size
        RefusedVersion,    // version 256
        UnmatchedPair,     // the slot's map-object file is not the one saved with this state file
        ObjectsUnreadable, // the slot's map-object file is there but cannot be opened or read
    };
    enum class SaveResult { Ok, BadSlot, WriteFailed };

    // The game's save folder, relative to its working folder.
    static constexpr char kSaveFolder[] = "data";

    StateBlock() = default;
    explicit StateBlock(std::string folder) : mFolder(std::move(folder)) {}

    // Everything back to zero, no held items. The save folder stays.
    void Clear();

    static bool IsValidSlot(int slot);
    // "flag%02d.dat" in the save folder ("data" unless a test chose another).
    std::string SlotFileName(int slot) const;
    // "chara%02d.dat" in the same folder: the other half of the slot.
    std::string ObjectsFileName(int slot) const;
    void SetFolder(std::string folder) { mFolder = std::move(folder); }
    const std::string& GetFolder() const { return mFolder; }

    // Stamps the block (version 257, local time), flattens the held items and replaces the slot file through a
    // temporary file; the old file stays whole until the new one is complete.
    [[nodiscard]] SaveResult Save(int slot);
    // The first half of Save: stamps the block and writes the new file into `writer` without committing it.
    // A serial seals the file as one half of a slot pair (see SlotSeal); Save writes none.
    [[nodiscard]] SaveResult WriteSlot(TovSafeWriter& writer, int slot,
                                       std::optional<std::uint64_t> serial = std::nullopt);
    // 0 when the slot loaded (see LoadOutcome), 1 when it counts as empty.
    [[nodiscard]] int Load(int slot);
    // Loads the slot's state file when the map-object file beside it belongs to it (see SlotSeal).
    LoadOutcome LoadSlot(int slot);
    LoadOutcome LoadFile(const std::string& name);
    // Applies a slot file image. `name` names the file in log lines.
    LoadOutcome ReadImage(std::span<const std::uint8_t> image, const char* name);
    // The file image of the block as it stands (held items flattened into their slots first).
    std::vector<std::uint8_t> WriteImage();
    static bool IsLoaded(LoadOutcome outcome);
    static const char* OutcomeName(LoadOutcome outcome);

    std::int32_t GetVersion() const { return mVersion; }
    // The save serial of the file last loaded; none for a file from before serials.
    std::optional<std::uint64_t> GetSerial() const { return mSerial; }
    const platform::os::LocalTime& GetSavedAt() const { return mSavedAt; }

    int GetDayIndex() const { return mParams[kDayIndexParam]; }
    void SetDayIndex(int day) { mParams[kDayIndexParam] = day; }
    int GetParam(int i) const;
    int SetParam(int i, int value);

    // The play count of ADV n; 0 for n outside 0..1499.
    int GetFlagValue(int n) const;
    bool TestFlag(int n) const { return GetFlagValue(n) != 0; }
    // Counts one more play of ADV n (n outside 0..1499 is ignored); returns n.
    int IncrementFlag(int n);
    void SetFlagValue(int n, int count);

    bool IsCompanion(int id) const;
    void SetCompanion(int id, bool joined);
    int CountBoyCompanions() const;
    int CountGirlCompanions() const;
    int CountCompanions() const { return CountBoyCompanions() + CountGirlCompanions(); }
    // Part 0 or 1 of a role group, any other part both; group 3 is groups 0..2 together; other groups false.
    bool IsGroupComplete(int group, int part) const;
    // Groups 0..2 only; any other group 0.
    int CountGroupCompanions(int group, int part) const;

    int GetPartner() const { return mParams[kPartnerParam]; }
    bool HasPartner() const { return GetPartner() != 0; }
    void SetPartner(int code) { mParams[kPartnerParam] = code; }
    void ClearPartner() { mParams[kPartnerParam] = 0; }

    void SetPlaceMap(int place, int map);
    int GetPlaceMap(int place) const;
    bool IsPlaceOpen(int place) const;
    int GetPlaceOpen(int place) const;
    // Mode 0 opens once more, mode 1 once less, other modes nothing.
    void ChangePlaceOpen(int place, int mode);
    void SetPlaceOpen(int place, int value);
    void SavePlaceOpen();
    void RestorePlaceOpen();

    int GetGameLevel() const { return mTable[kGameLevelIndex]; }
    void SetGameLevel(int level) { mTable[kGameLevelIndex] = level; }
    bool IsEasyLevel() const { return GetGameLevel() == 0; }
    // The configuration's level index: game level 0 gives 2 (EASY), 1 gives 1 (NORMAL), anything else 0 (HARD).
    int GetMinigameLevel() const;

    // The 16-byte name fields, not necessarily NUL-terminated.
    const std::uint8_t* GetFirstName() const { return mFirstName.data(); }
    const std::uint8_t* GetLastName() const { return mLastName.data(); }
    std::string GetFirstNameText() const;
    std::string GetLastNameText() const;
    // At most 16 bytes of each; the rest of each field is zeroed.
    void SetHeroNames(std::string_view firstName, std::string_view lastName);

    // Appends an item; a fourth drops the oldest. Item 0 (the empty-slot mark) is refused.
    void AddItem(int id);
    void RemoveItem(int id);
    bool HasItem(int id) const;
    void GetHeldItems(std::vector<int>& out) const { out = mHeldItems; }

private:
    // Loaded when the file's bytes are in `file`, else Missing or Unreadable.
    static LoadOutcome ReadSlotFile(const std::string& name, TovFileRead& file);
    void SyncHeader(RecordSync& sync);
    void SyncBody(RecordSync& sync);
    void FlattenHeldItems();
    void RebuildHeldItems();
    int* TableEntry(int base, int count, int index, const char* what);
    const int* TableEntry(int base, int count, int index, const char* what) const;

    std::string mFolder = kSaveFolder;

    std::int32_t mVersion = 0;
    platform::os::LocalTime mSavedAt{};
    std::array<std::uint8_t, kNameBytes> mFirstName{};
    std::array<std::uint8_t, kNameBytes> mLastName{};
    std::array<std::int32_t, kParamCount> mParams{};
    std::array<std::int32_t, kTableCount> mTable{};
    std::vector<int> mHeldItems;
    std::optional<std::uint64_t> mSerial;
};
