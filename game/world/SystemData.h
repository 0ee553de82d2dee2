#pragma once
// SystemData: the settings and unlock record that outlives a game ("data/system.dat", 3052 bytes: record bytes
// 8..3059), plus the data version from "data/version.dat". Loaded once at start, saved once at exit through a
// temporary file and a rename. Main thread only.

#include "game/world/RecordSync.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SystemData {
public:
    static constexpr std::size_t kRecordSize = 3060;
    // The file holds the record from this offset on.
    static constexpr std::size_t kFileOffset = 8;
    static constexpr std::size_t kFileSize = kRecordSize - kFileOffset;
    static constexpr std::uint32_t kDefaultDataVersion = 1110;
    static constexpr int kCgBitCount = 4000;
    static constexpr int kRecollectionCount = 50;
    static constexpr std::size_t kNameBytes = 16;

    // Unreadable: a settings file is there but cannot be opened or read (no permission, a folder in its place).
    enum class LoadOutcome { Loaded, Missing, WrongSize, Unreadable };
    enum class SaveResult { Ok, WriteFailed };

    // `folder` holds "system.dat" and "version.dat"; tests point it elsewhere.
    explicit SystemData(std::string folder = "data");

    // Reads the settings file and the data version. A settings file of the wrong size, or one that is there
    // but cannot be read, is renamed with ".bad" added (".bad.2" to ".bad.5" when earlier copies are there)
    // before the defaults take its place, so that the next Save never overwrites it; when it cannot be
    // renamed it stays, and Save refuses to write over it.
    LoadOutcome Load();
    static constexpr int kKeptBadCopies = 5;
    // Where a settings file at `hostPath` is kept aside: the first free name of the numbered copies, or the
    // last number when all are taken.
    static std::string KeptAsidePath(const std::string& hostPath);
    // WriteFailed also when Load found a file it could neither read nor keep aside.
    [[nodiscard]] SaveResult Save() const;

    // The 3052-byte file image, and its reverse (false, nothing changed, when `image` is not 3052 bytes).
    std::vector<std::uint8_t> WriteFileImage() const;
    [[nodiscard]] bool ReadFileImage(std::span<const std::uint8_t> image);
    // The same without correcting values out of range: the fields as stored (inspection tools).
    [[nodiscard]] bool ReadFileImageAsStored(std::span<const std::uint8_t> image);
    // Zero file bytes, then the default settings. Leaves dataVersion and the in-memory flag alone.
    void SetDefaults();

    std::string SettingsPath() const { return mFolder + "/system.dat"; }
    std::string VersionPath() const { return mFolder + "/version.dat"; }

    std::uint32_t GetDataVersion() const { return mDataVersion; }
    void SetDataVersion(std::uint32_t version) { mDataVersion = version; }
    bool IsGameLoaded() const { return mGameLoadedFlag != 0; }
    void SetGameLoaded(bool loaded) { mGameLoadedFlag = loaded ? 1 : 0; }

    int GetSkipMode() const { return mSkipMode; }
    void SetSkipMode(int mode) { mSkipMode = mode; }
    bool GetEffectsOn() const { return mEffectsOn != 0; }
    void SetEffectsOn(bool on) { mEffectsOn = on ? 1 : 0; }
    int GetMessageSpeed() const { return mMessageSpeed; }
    void SetMessageSpeed(int speed) { mMessageSpeed = speed; }
    bool GetAutoAdvance() const { return mAutoAdvance != 0; }
    void SetAutoAdvance(bool on) { mAutoAdvance = on ? 1 : 0; }
    bool GetTextWithVoice() const { return mTextWithVoice != 0; }
    void SetTextWithVoice(bool on) { mTextWithVoice = on ? 1 : 0; }
    // 0 full screen 16-bit, 1 full screen 32-bit, 2 window.
    int GetScreenMode() const { return mScreenMode; }
    void SetScreenMode(int mode);
    bool GetUseHardwareTnL() const { return mUseHardwareTnL != 0; }
    void SetUseHardwareTnL(bool on) { mUseHardwareTnL = on ? 1 : 0; }
    bool GetUseMultiBuffering() const { return mUseMultiBuffering != 0; }
    void SetUseMultiBuffering(bool on) { mUseMultiBuffering = on ? 1 : 0; }
    bool GetUseVSyncWait() const { return mUseVSyncWait != 0; }
    void SetUseVSyncWait(bool on) { mUseVSyncWait = on ? 1 : 0; }
    bool GetUseFrameSkip() const { return mUseFrameSkip != 0; }
    void SetUseFrameSkip(bool on) { mUseFrameSkip = on ? 1 : 0; }
    bool GetUse16BitTextuer() const { return mUse16BitTextuer != 0; }
    void SetUse16BitTextuer(bool on) { mUse16BitTextuer = on ? 1 : 0; }
    bool GetUseSpriteOffset() const { return mUseSpriteOffset != 0; }
    void SetUseSpriteOffset(bool on) { mUseSpriteOffset = on ? 1 : 0; }
    bool GetSoundOn() const { return mSoundOn != 0; }
    void SetSoundOn(bool on) { mSoundOn = on ? 1 : 0; }
    bool GetVoiceCategory1On() const { return mVoiceCategory1On != 0; }
    void SetVoiceCategory1On(bool on) { mVoiceCategory1On = on ? 1 : 0; }
    bool GetVoiceCategory2On() const { return mVoiceCategory2On != 0; }
    void SetVoiceCategory2On(bool on) { mVoiceCategory2On = on ? 1 : 0; }
    // Volumes are percentages; setters keep them within 0..100.
    // Volumes are percentages: what a stored value outside 0..100 is taken as.
    static int ClampVolume(int volume) { return volume < 0 ? 0 : (volume > 100 ? 100 : volume); }
    int GetVoiceVolume() const { return mVoiceVolume; }
    void SetVoiceVolume(int volume) { mVoiceVolume = ClampVolume(volume); }
    int GetBgmVolume() const { return mBgmVolume; }
    void SetBgmVolume(int volume) { mBgmVolume = ClampVolume(volume); }
    int GetSeVolume() const { return mSeVolume; }
    void SetSeVolume(int volume) { mSeVolume = ClampVolume(volume); }
    int GetMasterVolume() const { return mMasterVolume; }
    void SetMasterVolume(int volume) { mMasterVolume = ClampVolume(volume); }

    void UnlockTitleMenu() { mTitleMenuUnlocked = 1; }
    bool IsTitleMenuUnlocked() const { return mTitleMenuUnlocked == 1; }
    void UnlockBonusAdv() { mBonusAdvUnlocked = 1; }
    bool IsBonusAdvUnlocked() const { return mBonusAdvUnlocked == 1; }

    // Pictures 0..3999 have room in the record; any other number is refused (logged).
    void SetCgSeen(int n);
    bool IsCgSeen(int n) const;

    // Entries 0..49; any other entry is refused (logged). Names keep at most 16 bytes, the rest of the field zero.
    void UnlockRecollection(int n, std::string_view firstName, std::string_view lastName);
    bool IsRecollectionUnlocked(int n) const;
    // False, outputs untouched, when entry n is locked or outside 0..49.
    bool GetRecollectionNames(int n, std::string& firstName, std::string& lastName) const;

private:
    // Renames a settings file that did not load to KeptAsidePath; when that fails, marks it kept in place.
    void KeepAside(const std::string& hostPath);
    void SyncFile(RecordSync& sync);
    void CheckRanges();
    void ReadDataVersion();

    std::string mFolder;
    // Load left a settings file it did not read in place: it may hold the player's unlocks.
    bool mKeepUnreadFile = false;

    // In memory only.
    std::uint32_t mDataVersion = kDefaultDataVersion;
    std::uint32_t mGameLoadedFlag = 0;

    // File fields in file order; reserved and padding bytes are kept as read.
    std::array<std::uint8_t, 4> mReserved8{};
    std::int32_t mSkipMode = 0;
    std::uint8_t mEffectsOn = 0;
    std::array<std::uint8_t, 3> mPadding17{};
    std::int32_t mMessageSpeed = 0;
    std::uint8_t mAutoAdvance = 0;
    std::uint8_t mTextWithVoice = 0;
    std::array<std::uint8_t, 2> mReserved26{};
    std::int32_t mScreenMode = 0;
    std::uint8_t mUseHardwareTnL = 0;
    std::uint8_t mUseMultiBuffering = 0;
    std::uint8_t mUseVSyncWait = 0;
    std::uint8_t mUseFrameSkip = 0;
    std::uint8_t mUse16BitTextuer = 0;
    std::uint8_t mUseSpriteOffset = 0;
    std::uint8_t mSoundOn = 0;
    std::uint8_t mVoiceCategory1On = 0;
    std::uint8_t mVoiceCategory2On = 0;
    std::array<std::uint8_t, 3> mReserved41{};
    std::int32_t mVoiceVolume = 0;
    std::int32_t mBgmVolume = 0;
    std::int32_t mSeVolume = 0;
    std::int32_t mMasterVolume = 0;
    std::int32_t mTitleMenuUnlocked = 0;
    std::int32_t mBonusAdvUnlocked = 0;
    std::array<std::uint8_t, 392> mReserved68{};
    std::array<std::uint8_t, 500> mCgSeen{};
    std::array<std::uint8_t, 500> mRecollectionSeen{};
    std::array<std::uint8_t, kRecollectionCount * kNameBytes> mRecollectionFirstName{};
    std::array<std::uint8_t, kRecollectionCount * kNameBytes> mRecollectionLastName{};
};
