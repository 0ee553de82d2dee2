#pragma once
// The registered PACK archives and their hashed name lookup. Archives are visited in
// ascending bytewise order of the path they were registered with; a name is lowered
// (Shift-JIS pairs kept) and found in its hash bucket. Every archive is checked when it is
// registered; a damaged one is refused whole, so a lookup never reads outside the file.
// Each registered archive stays open (one descriptor) and every lookup reads that file, so an
// archive replaced on disk (the updater renames the new one over it) is still read as its
// directory describes it, until the path is registered again.
// Threading: register archives on one thread at start-up; afterwards FindFile only reads and
// is safe from any thread (the BGM worker loads music through it): the handles it gives read
// at positions of their own. Install a fresh instance (tests) only while no other thread uses
// the loader.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/smart_ptr.h"
#include "engine/file/PACKFILEINFO.h"
#include "platform/fs/File.h"

class TovPackFileLoader {
public:
    enum AddResult : int {
        kAddOk = 0,
        kAddCannotOpen = 1,
        kAddNotPack = 2, // the first four bytes are not "PACK"
        kAddCorrupt = 3, // short header, directory or entry past the end, unterminated name, bad bucket
        kAddIncomplete = 4, // an intact archive without an entry it was required to hold
    };
    enum FindResult : int { kFound = 0, kNotFound = 1 };

    // Most buckets an archive may ask for; more only cost memory (names hash to few values).
    static constexpr std::uint32_t kMaxBuckets = 1u << 20;
    static constexpr std::uint32_t kHeaderSize = 32;

    TovPackFileLoader() = default;
    virtual ~TovPackFileLoader() = default;
    TovPackFileLoader(const TovPackFileLoader&) = delete;
    TovPackFileLoader& operator=(const TovPackFileLoader&) = delete;

    // Registers (or registers again) the archive at `path`: a bare name is looked up like a
    // loose file, relative to the current folder; the program may also give an absolute path.
    [[nodiscard]] int AddPackFile(const char* path);
    // As above, and then refuses the archive whole (kAddIncomplete, logged) unless a lookup finds every one of
    // the `required` names in it: an intact file that is not the archive it is named as lacks them.
    [[nodiscard]] int AddPackFile(const char* path, std::span<const char* const> required);

    // Opens `handle` on the archive holding `name` (a read-only view of the registered file), positioned at
    // the entry's data.
    [[nodiscard]] int FindFile(const char* name, platform::fs::File& handle, std::uint32_t& size) const;

    // Forgets (and closes) every archive. Handles already given out stay valid.
    void RemoveAll();

    // The directory of a registered archive in file order (null and 0 when not registered).
    const PACKFILEINFO* GetDirectory(const char* path, int& count) const;
    // Bucket count of a registered archive (0 when not registered).
    std::uint32_t GetBucketCount(const char* path) const;

    // The one loader of the program.
    static TovPackFileLoader& GetInstance();
    // Installs `loader` as the program's loader (null: the built-in one again); returns the
    // one that was installed. The caller keeps ownership.
    static TovPackFileLoader* SetInstance(TovPackFileLoader* loader);

private:
    struct Archive {
        unsigned char header[kHeaderSize] = {};
        smart_ptr<PACKFILEINFO> entries; // owns the array of directory records
        int count = 0;
        std::uint32_t bucketCount = 0;
        // Name to the record a bucket search finds (the first in file order in the bucket its hash
        // picks): the format's hash has few values, so searching buckets grows with the archive.
        std::unordered_map<std::string_view, const PACKFILEINFO*> index;
        std::string path;        // as registered
        platform::fs::File file; // the file registered, whatever its path names later
    };

    int Refuse(const char* path, const char* why, int result = kAddCorrupt);

    std::map<std::string, Archive> mArchives;
};
