#pragma once
// Crash-safe replacement of a file (saves and settings): the bytes go to a new temporary file
// in the target's folder, which is flushed to the disk and then renamed over the target in
// one step. Until that rename the old file is untouched; a write that is abandoned or fails
// leaves it as it was and removes the temporary file. Every failure is logged and reported.
// Threading: one writer object per thread; writers of different targets are independent.

#include <cstddef>
#include <string>

#include "platform/fs/File.h"

class TovSafeWriter {
public:
    enum Result : int {
        kOk = 0,
        kRefusedName = 1,  // empty, absolute or climbing name, or its folder does not exist
        kCannotCreate = 2, // the temporary file could not be created
        kWriteFailed = 3,  // not all bytes were written, or nothing is being written
        kSyncFailed = 4,   // flushing to the disk or closing failed
        kRenameFailed = 5, // the temporary file could not replace the target
    };

    TovSafeWriter() = default;
    ~TovSafeWriter(); // abandons an uncommitted write
    TovSafeWriter(const TovSafeWriter&) = delete;
    TovSafeWriter& operator=(const TovSafeWriter&) = delete;

    // Starts replacing the game file `name` (loose-file rules: "\" separates folders, an
    // existing case variant of the name is the one replaced).
    [[nodiscard]] Result Begin(const char* name);
    // Appends bytes to the new content. After a failure every later call fails too.
    [[nodiscard]] Result Write(const void* data, std::size_t size);
    // Flushes the new content and renames it over the target.
    [[nodiscard]] Result Commit();
    // Drops the new content; the target stays as it was.
    void Abort();

    bool IsActive() const { return mFile.IsOpen(); }
    // Host path of the target and of the temporary file while active (for diagnostics).
    const std::string& TargetPath() const { return mTarget; }
    const std::string& TempPath() const { return mTemp; }

private:
    platform::fs::File mFile;
    std::string mName;
    std::string mTarget;
    std::string mTemp;
    bool mFailed = false;
};

// Replaces the game file `name` with `size` bytes at `data` through TovSafeWriter.
[[nodiscard]] TovSafeWriter::Result TovWriteFileSafely(const char* name, const void* data, std::size_t size);

// Removes the temporary files interrupted writes left in `folder` (a host folder such as "data",
// not searched below): only names the safe writer makes ("NAME.PID.N.tmp"); saves and any other
// file stay. Each removal is logged. Returns the number removed; a missing folder removes nothing.
// The game's start-up runs this once, before anything is saved; tools never do.
int TovSweepSafeWriteLeftovers(const std::string& folder);
