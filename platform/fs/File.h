#pragma once
// One operating-system file handle: open, read, write, seek, flush to disk, close.
// Threading: an object is used by one thread at a time; separate objects are independent, also
// the views OpenView makes of one file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::fs {

// How a file is opened. The write modes follow the creation rules the game asks for:
// CreateNew fails when the file exists, CreateAlways truncates or creates, OpenExisting
// fails when it is missing, OpenAlways creates when missing, TruncateExisting truncates
// an existing file only.
enum class OpenMode {
    Read,
    WriteCreateNew,
    WriteCreateAlways,
    WriteOpenExisting,
    WriteOpenAlways,
    WriteTruncateExisting,
};

enum class SeekFrom { Begin = 0, Current = 1, End = 2 };

class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens `path`. Read mode accepts regular files only, so a folder or a pipe of the
    // same name never blocks or fails later in a read.
    [[nodiscard]] bool Open(const char* path, OpenMode mode);

    // Creates a new empty file for writing whose name starts with `prefix` and is not in
    // use yet; the chosen name is stored in `outPath` (prefix + ".PID.N.tmp", see IsUniqueName).
    [[nodiscard]] bool CreateUnique(const std::string& prefix, std::string& outPath);

    // Opens a read-only view of the file `source` has open (the same file even after its path names
    // another), starting at `position`. The view has a descriptor of its own that shares the file's
    // position with `source`, so it reads at its own position (pread) and never moves the shared one;
    // views of one file on several threads do not disturb each other or `source`. Closing either
    // leaves the other open.
    [[nodiscard]] bool OpenView(const File& source, std::int64_t position);

    bool IsOpen() const { return mFd >= 0; }

    // Reads up to `n` bytes, retrying short reads until `n` bytes or the end of the file.
    // Returns the count read, or -1 on an error.
    [[nodiscard]] std::int64_t Read(void* buffer, std::size_t n);
    // Writes all `n` bytes unless an error occurs; returns the count written, or -1.
    [[nodiscard]] std::int64_t Write(const void* buffer, std::size_t n);
    // Moves the file pointer; returns the new absolute position, or -1 (nothing moved).
    [[nodiscard]] std::int64_t Seek(std::int64_t distance, SeekFrom from);
    // Size of the open file in bytes, or -1.
    [[nodiscard]] std::int64_t Size() const;
    // Flushes the file's data to the disk.
    [[nodiscard]] bool Sync();
    // Closes the handle; false when the close reported an error or nothing was open.
    bool Close();

private:
    std::int64_t SeekView(std::int64_t distance, SeekFrom from);

    int mFd = -1;
    bool mView = false; // made by OpenView: reads at mViewPosition, writes nothing
    std::int64_t mViewPosition = 0;
};

// True when `fileName` (no folder) is a name CreateUnique makes: a non-empty prefix followed by
// ".PID.N.tmp" with decimal PID and N.
bool IsUniqueName(std::string_view fileName);

// Renames `from` over `to` in one step (the old `to` is replaced atomically).
[[nodiscard]] bool RenameReplace(const char* from, const char* to);
// Flushes a folder's entries (after a rename) to the disk.
[[nodiscard]] bool SyncFolder(const char* folder);
// Removes a file; false when it could not be removed.
bool RemoveFile(const char* path);

} // namespace platform::fs
