/*
 * Keeps the player's settings and unlocks, meaning seen-CG bits and recollection bits with their
 * hero names, in one fixed-size record file. SyncFile both reads and writes through RecordSync, so
 * load and save share a single field order. Load reads the data version first and then the
 * settings file. A missing, unreadable or wrongly sized file falls back to SetDefaults. An
 * unreadable or damaged host file is also renamed aside, so a later Save cannot overwrite unlocks
 * in it. If that rename fails, mKeepUnreadFile makes Save refuse. Loaded values are range-checked
 * before use.
 */
#include "game/world/SystemData.h"

#include "engine/file/TovFileName.h"
#include "engine/file/TovFileRead.h"
#include "engine/file/TovSafeWrite.h"
#include "engine/log/TovLog.h"
#include "platform/fs/File.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <filesystem>

namespace {

bool BitInRange(int n, int count) {
    return n >= 0 && n < count;
}

// Bit n lives in byte n/8 at bit n%8, lowest bit first, so n = 13 sets bit 5 of byte 1. Callers
// check the range first.
void SetBit(std::span<std::uint8_t> bits, int n) {
    bits[static_cast<std::size_t>(n) / 8] |= static_cast<std::uint8_t>(1u << (n % 8));
}

bool TestBit(std::span<const std::uint8_t> bits, int n) {
    return (bits[static_cast<std::size_t>(n) / 8] >> (n % 8)) & 1u;
}

// The whole field is zeroed before copying at most its size. A 20-byte name keeps its first 16
// bytes with no terminator, and a shorter one ends in zeros.
void StoreName(std::span<std::uint8_t> field, std::string_view name) {
    std::fill(field.begin(), field.end(), 0);
    std::memcpy(field.data(), name.data(), std::min(name.size(), field.size()));
}

// Reading stops at the first zero byte or at the end of the field, so a full field with no
// terminator still reads back whole.
std::string LoadName(std::span<const std::uint8_t> field) {
    auto end = std::find(field.begin(), field.end(), 0);
    return std::string(field.begin(), end);
}

} // namespace

// The object starts from the defaults, so it has usable settings even if it is never loaded.
SystemData::SystemData(std::string folder) : mFolder(std::move(folder)) {
    SetDefaults();
}

// The asserts pin the running offset at fixed record offsets, each minus kFileOffset. A field of
// the wrong size therefore stops a debug build at the next checkpoint. Once the sync has failed,
// the checks are skipped.
void SystemData::SyncFile(RecordSync& sync) {
    // Offsets are those of the record; the file starts at record offset 8.
    sync.Sync(mReserved8);
    sync.Sync(mSkipMode);
    sync.Sync(mEffectsOn);
    sync.Sync(mPadding17);
    sync.Sync(mMessageSpeed);
    sync.Sync(mAutoAdvance);
    sync.Sync(mTextWithVoice);
    sync.Sync(mReserved26);
    assert(sync.Offset() == 28 - kFileOffset || !sync.Ok());
    sync.Sync(mScreenMode);
    sync.Sync(mUseHardwareTnL);
    sync.Sync(mUseMultiBuffering);
    sync.Sync(mUseVSyncWait);
    sync.Sync(mUseFrameSkip);
    sync.Sync(mUse16BitTextuer);
    sync.Sync(mUseSpriteOffset);
    sync.Sync(mSoundOn);
    sync.Sync(mVoiceCategory1On);
    sync.Sync(mVoiceCategory2On);
    sync.Sync(mReserved41);
    assert(sync.Offset() == 44 - kFileOffset || !sync.Ok());
    sync.Sync(mVoiceVolume);
    sync.Sync(mBgmVolume);
    sync.Sync(mSeVolume);
    sync.Sync(mMasterVolume);
    sync.Sync(mTitleMenuUnlocked);
    sync.Sync(mBonusAdvUnlocked);
    sync.Sync(mReserved68);
    assert(sync.Offset() == 460 - kFileOffset || !sync.Ok());
    sync.Sync(mCgSeen);
    sync.Sync(mRecollectionSeen);
    sync.Sync(mRecollectionFirstName);
    sync.Sync(mRecollectionLastName);
    assert(sync.Offset() == kFileSize || !sync.Ok());
}

std::vector<std::uint8_t> SystemData::WriteFileImage() const {
    std::vector<std::uint8_t> image;
    image.reserve(kFileSize);
    auto sync = RecordSync::ForSave(image);
    // Saving only reads the fields; the shared layout function takes them by reference.
    const_cast<SystemData*>(this)->SyncFile(sync);
    return image;
}

bool SystemData::ReadFileImage(std::span<const std::uint8_t> image) {
    if (!ReadFileImageAsStored(image)) {
        return false;
    }
    CheckRanges();
    return true;
}

// Only an image of exactly kFileSize bytes is taken; anything else is refused whole. Unlike
// ReadFileImage, values stay as stored, without CheckRanges.
bool SystemData::ReadFileImageAsStored(std::span<const std::uint8_t> image) {
    if (image.size() != kFileSize) {
        return false;
    }
    auto sync = RecordSync::ForLoad(image);
    SyncFile(sync);
    return sync.Ok();
}

// Syncing an all-zero image first zeroes every field, including unlock bits and reserved bytes.
// Only the values below are then made non-zero, so a field left out of this list stays 0.
void SystemData::SetDefaults() {
    std::vector<std::uint8_t> zero(kFileSize, 0);
    auto sync = RecordSync::ForLoad(zero);
    SyncFile(sync);
    mScreenMode = 0;
    mUseHardwareTnL = 1;
    mUseMultiBuffering = 0;
    mUseVSyncWait = 1;
    mUseFrameSkip = 1;
    mUse16BitTextuer = 0;
    mUseSpriteOffset = 0;
    mVoiceVolume = mBgmVolume = mSeVolume = mMasterVolume = 50;
    mSoundOn = mVoiceCategory1On = mVoiceCategory2On = 1;
    mMessageSpeed = 5;
    mAutoAdvance = 0;
    mSkipMode = 1;
    mTextWithVoice = 1;
    mEffectsOn = 1;
    mTitleMenuUnlocked = 1;
}

// Tries name.bad, then name.bad.2, up to name.bad.N where N is kKeptBadCopies, and returns the
// first name that does not exist. If all are taken, the loop ends on name.bad.N without checking
// it, and the rename replaces it. An error from exists counts as taken. With N = 3 the order is
// .bad, .bad.2, .bad.3.
std::string SystemData::KeptAsidePath(const std::string& hostPath) {
    // The first copy is the likeliest to hold the player's unlocks: earlier copies are never replaced, only
    // the last number is once all are taken.
    std::string path = hostPath + ".bad";
    for (int number = 2; number <= kKeptBadCopies; ++number) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec) && !ec)
            break;
        path = hostPath + ".bad." + std::to_string(number);
    }
    return path;
}

SystemData::LoadOutcome SystemData::Load() {
    ReadDataVersion();
    // The flag is cleared on every load, so a refusal from an earlier load does not outlive a file
    // that now reads.
    mKeepUnreadFile = false;
    const auto path = SettingsPath();
    TovFileRead file;
    const int read = file.Load(path.c_str());
    // An absent file is not guarded, so the next Save simply creates it.
    if (read == TovFileRead::kNotFound) {
        TovLog::Printf("SystemData: no %s; using the default settings", path.c_str());
        SetDefaults();
        return LoadOutcome::Missing;
    }
    if (read != TovFileRead::kOk) {
        // Not an absent file: it may hold the player's unlocks, so it is kept from the next save as a damaged
        // one is. A folder at the name is found by the writer's lookup, which takes any kind of entry.
        TovLog::Printf("SystemData: %s is there but cannot be read; using the default settings", path.c_str());
        SetDefaults();
        std::string hostPath;
        // If even the write path cannot be resolved, nothing is renamed and the flag alone keeps
        // Save away from the file.
        if (TovFileName::ResolveForWrite(path, hostPath) == TovFileName::kOk)
            KeepAside(hostPath);
        else
            mKeepUnreadFile = true;
        return LoadOutcome::Unreadable;
    }
    // ReadFileImage fails on a wrong size or a failed sync; both cases reach the size log below.
    if (ReadFileImage(std::span<const std::uint8_t>(file.GetData(), file.GetSize()))) {
        return LoadOutcome::Loaded;
    }
    TovLog::Printf("SystemData: %s has %u bytes, %u expected; using the default settings", path.c_str(), file.GetSize(),
                   static_cast<unsigned>(kFileSize));
    SetDefaults();
    // Kept aside before the defaults are ever saved over it, so that unlocks in a damaged file can be recovered.
    std::string hostPath;
    // Only a host file is moved. A file served from a pack is left alone and does not set the
    // guard flag.
    if (!file.IsInPack() && TovFileName::ResolveForRead(path, hostPath) == TovFileName::kOk)
        KeepAside(hostPath);
    return LoadOutcome::WrongSize;
}

// On success the name is free, so the next Save creates a fresh file. On failure Save stays
// blocked until the next Load.
void SystemData::KeepAside(const std::string& hostPath) {
    const auto badPath = KeptAsidePath(hostPath);
    if (platform::fs::RenameReplace(hostPath.c_str(), badPath.c_str())) {
        TovLog::Printf("SystemData: the old settings file is kept as %s", badPath.c_str());
        return;
    }
    TovLog::Printf("SystemData: %s could not be renamed to %s; it stays, and the settings are not saved over it",
                   hostPath.c_str(), badPath.c_str());
    mKeepUnreadFile = true;
}

// A missing or unreadable version file falls back silently, while a short one is logged. Only the
// first 4 bytes are decoded, through RecordSync like the settings file.
void SystemData::ReadDataVersion() {
    const auto path = VersionPath();
    TovFileRead file;
    if (file.Load(path.c_str()) != TovFileRead::kOk) {
        mDataVersion = kDefaultDataVersion;
        return;
    }
    if (file.GetSize() < 4) {
        TovLog::Printf("SystemData: %s has %u bytes, 4 expected; data version %u assumed", path.c_str(), file.GetSize(),
                       kDefaultDataVersion);
        mDataVersion = kDefaultDataVersion;
        return;
    }
    if (file.GetSize() > 4) {
        TovLog::Printf("SystemData: %s has %u bytes; only the first 4 are read", path.c_str(), file.GetSize());
    }
    auto sync = RecordSync::ForLoad(std::span<const std::uint8_t>(file.GetData(), 4));
    sync.Sync(mDataVersion);
}

// Refuses to write while an unread file could not be moved, so the defaults never replace it.
// Otherwise the whole image goes through TovWriteFileSafely.
SystemData::SaveResult SystemData::Save() const {
    const auto path = SettingsPath();
    if (mKeepUnreadFile) {
        TovLog::Printf("SystemData: %s was not read and could not be kept aside; the settings are not saved over it",
                       path.c_str());
        return SaveResult::WriteFailed;
    }
    const auto image = WriteFileImage();
    if (TovWriteFileSafely(path.c_str(), image.data(), image.size()) != TovSafeWriter::kOk) {
        TovLog::Printf("SystemData: %s could not be saved", path.c_str());
        return SaveResult::WriteFailed;
    }
    return SaveResult::Ok;
}

// A volume is out of range when ClampVolume would change it; each such value is logged as stored
// and then replaced by the clamped one. A screen mode outside 0..2 becomes 0. All other fields are
// taken as stored.
void SystemData::CheckRanges() {
    // A hand-edited or damaged file must not hand the mixer or the device set-up values they cannot take.
    struct Volume {
        const char* name;
        std::int32_t* value;
    };
    for (Volume v : {Volume{"voice", &mVoiceVolume}, Volume{"bgm", &mBgmVolume}, Volume{"se", &mSeVolume},
                     Volume{"master", &mMasterVolume}}) {
        if (*v.value != ClampVolume(*v.value)) {
            TovLog::Printf("%s: %s volume %d outside 0..100, clamped", SettingsPath().c_str(), v.name, *v.value);
            *v.value = ClampVolume(*v.value);
        }
    }
    if (mScreenMode < 0 || mScreenMode > 2) {
        TovLog::Printf("%s: screen mode %d unknown, using 0", SettingsPath().c_str(), mScreenMode);
        mScreenMode = 0;
    }
}

// Uses the same 0..2 rule as CheckRanges, but a bad mode is refused and the current one kept,
// rather than reset to 0.
void SystemData::SetScreenMode(int mode) {
    if (mode < 0 || mode > 2) {
        TovLog::Printf("SystemData: screen mode %d refused", mode);
        return;
    }
    mScreenMode = mode;
}

void SystemData::SetCgSeen(int n) {
    if (!BitInRange(n, kCgBitCount)) {
        TovLog::Printf("SystemData::SetCgSeen: picture %d outside 0..%d, ignored", n, kCgBitCount - 1);
        return;
    }
    SetBit(mCgSeen, n);
}

bool SystemData::IsCgSeen(int n) const {
    if (!BitInRange(n, kCgBitCount)) {
        TovLog::Printf("SystemData::IsCgSeen: picture %d outside 0..%d", n, kCgBitCount - 1);
        return false;
    }
    return TestBit(mCgSeen, n);
}

// Entry n's names start at byte n * kNameBytes of each name array; with 16-byte names, entry 3
// uses bytes 48..63. Unlocking an entry again overwrites its names.
void SystemData::UnlockRecollection(int n, std::string_view firstName, std::string_view lastName) {
    if (!BitInRange(n, kRecollectionCount)) {
        TovLog::Printf("SystemData::UnlockRecollection: entry %d outside 0..%d, ignored", n, kRecollectionCount - 1);
        return;
    }
    SetBit(mRecollectionSeen, n);
    auto at = static_cast<std::size_t>(n) * kNameBytes;
    StoreName(std::span(mRecollectionFirstName).subspan(at, kNameBytes), firstName);
    StoreName(std::span(mRecollectionLastName).subspan(at, kNameBytes), lastName);
}

bool SystemData::IsRecollectionUnlocked(int n) const {
    if (!BitInRange(n, kRecollectionCount)) {
        TovLog::Printf("SystemData::IsRecollectionUnlocked: entry %d outside 0..%d", n, kRecollectionCount - 1);
        return false;
    }
    return TestBit(mRecollectionSeen, n);
}

// For a locked or out-of-range entry it returns false and leaves both strings untouched; the range
// log comes from IsRecollectionUnlocked.
bool SystemData::GetRecollectionNames(int n, std::string& firstName, std::string& lastName) const {
    if (!IsRecollectionUnlocked(n)) {
        return false;
    }
    auto at = static_cast<std::size_t>(n) * kNameBytes;
    firstName = LoadName(std::span(mRecollectionFirstName).subspan(at, kNameBytes));
    lastName = LoadName(std::span(mRecollectionLastName).subspan(at, kNameBytes));
    return true;
}
