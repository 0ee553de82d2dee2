/*
 * Wraps one POSIX file descriptor in a movable owner, plus free helpers that make and recognise
 * temporary names, rename, sync a folder and unlink. A File is either a plain handle that uses the
 * descriptor's shared offset, or a view made by OpenView. A view holds a duplicated descriptor and
 * a position of its own, which Read hands to pread and Seek routes to SeekView, and it refuses
 * writes. Open, CreateUnique and OpenView call Close first, and Close clears the view fields, so a
 * reused object always starts plain. Calls to open, read, write and fsync that a signal interrupts
 * (EINTR) are retried in loops.
 */
#include "platform/fs/File.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace platform::fs {

namespace {

// Maps each mode to open(2) flags; WriteCreateNew adds O_CREAT|O_EXCL so open fails with EEXIST on
// an existing file, and WriteOpenExisting lacks O_CREAT so a missing file fails.
int OpenFlags(OpenMode mode) {
    switch (mode) {
    case OpenMode::Read:
        return O_RDONLY;
    case OpenMode::WriteCreateNew:
        return O_WRONLY | O_CREAT | O_EXCL;
    case OpenMode::WriteCreateAlways:
        return O_WRONLY | O_CREAT | O_TRUNC;
    case OpenMode::WriteOpenExisting:
        return O_WRONLY;
    case OpenMode::WriteOpenAlways:
        return O_WRONLY | O_CREAT;
    case OpenMode::WriteTruncateExisting:
        return O_WRONLY | O_TRUNC;
    }
    // Reached only for a value outside the enumerators, which then opens read-only.
    return O_RDONLY;
}

} // namespace

File::~File() {
    Close();
}

// The source is left closed and plain, so its destructor's Close does nothing.
File::File(File&& other) noexcept
    : mFd(std::exchange(other.mFd, -1)), mView(std::exchange(other.mView, false)),
      mViewPosition(std::exchange(other.mViewPosition, 0)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // Releases this object's own descriptor before taking the other's; the self check keeps it
        // from closing the descriptor it is about to take.
        Close();
        mFd = std::exchange(other.mFd, -1);
        mView = std::exchange(other.mView, false);
        mViewPosition = std::exchange(other.mViewPosition, 0);
    }
    return *this;
}

bool File::OpenView(const File& source, std::int64_t position) {
    Close();
    if (source.mFd < 0 || position < 0)
        return false;
    // F_DUPFD_CLOEXEC yields a new close-on-exec descriptor on the same open file, so closing the
    // source later leaves the view's descriptor valid.
    const int fd = ::fcntl(source.mFd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return false;
    mFd = fd;
    mView = true;
    // A position past the end is accepted; Read there returns 0.
    mViewPosition = position;
    return true;
}

bool File::Open(const char* path, OpenMode mode) {
    Close();
    if (path == nullptr || path[0] == '\0')
        return false;
    int fd;
    do {
        // O_NONBLOCK is added for Read only; 0666 is reduced by the process umask when a file is
        // created.
        fd = ::open(path, OpenFlags(mode) | O_CLOEXEC | (mode == OpenMode::Read ? O_NONBLOCK : 0), 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    if (mode == OpenMode::Read) {
        struct stat st {};
        // A folder, FIFO or other non-regular file is closed here and refused, before the object
        // takes the descriptor.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return false;
        }
        // Regular files never block; the flag only kept a FIFO from stalling the open.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    mFd = fd;
    return true;
}

bool File::CreateUnique(const std::string& prefix, std::string& outPath) {
    Close();
    // One counter for the whole process, atomic, so objects on different threads never draw the
    // same N.
    static std::atomic<unsigned> counter{0};
    const unsigned pid = static_cast<unsigned>(::getpid());
    // Up to 100 names; EEXIST moves on to the next counter value, any other error stops at once.
    // With prefix "save", PID 1234 and counter 7 the first candidate is "save.1234.7.tmp".
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Two unsigned decimals of at most 10 digits plus ".", "." and ".tmp" need 26 bytes with
        // the terminator.
        char suffix[48];
        std::snprintf(suffix, sizeof(suffix), ".%u.%u.tmp", pid, counter.fetch_add(1));
        std::string candidate = prefix + suffix;
        int fd;
        do {
            // O_EXCL makes the existence check and the creation one step, so a name another
            // process just took fails with EEXIST.
            fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            mFd = fd;
            // outPath is written only on success.
            outPath = std::move(candidate);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool IsUniqueName(std::string_view fileName) {
    constexpr std::string_view kEnd = ".tmp";
    // "save.1234.7.tmp" passes: ".tmp" is cut, run 0 strips ".7", run 1 strips ".1234", and "save"
    // remains. "1234.7.tmp" fails in run 1, where the digits fill the whole rest.
    if (fileName.size() <= kEnd.size() || fileName.substr(fileName.size() - kEnd.size()) != kEnd)
        return false;
    fileName.remove_suffix(kEnd.size());
    // Two dot-led runs of digits, read from the end: N, then PID; something must precede them.
    for (int run = 0; run < 2; ++run) {
        std::size_t digits = 0;
        while (digits < fileName.size() && fileName[fileName.size() - 1 - digits] >= '0' &&
               fileName[fileName.size() - 1 - digits] <= '9')
            ++digits;
        // The size test keeps the index of the expected dot inside the view when the whole rest is
        // digits.
        if (digits == 0 || digits + 1 > fileName.size() || fileName[fileName.size() - 1 - digits] != '.')
            return false;
        fileName.remove_suffix(digits + 1);
    }
    return !fileName.empty();
}

std::int64_t File::Read(void* buffer, std::size_t n) {
    if (mFd < 0)
        return -1;
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < n) {
        // A view reads at its own position with pread and advances it by each count; a plain
        // handle moves the descriptor's shared offset.
        const ssize_t got = mView ? ::pread(mFd, out + done, n - done, static_cast<off_t>(mViewPosition))
                                  : ::read(mFd, out + done, n - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // An error after some data returns the partial count; -1 comes only when nothing was
            // read.
            return done > 0 ? static_cast<std::int64_t>(done) : -1;
        }
        // End of file stops the loop with a short count; n == 0 returns 0 without a call.
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
        if (mView)
            mViewPosition += got;
    }
    return static_cast<std::int64_t>(done);
}

std::int64_t File::Write(const void* buffer, std::size_t n) {
    // Views are read-only, so writes are refused.
    if (mFd < 0 || mView)
        return -1;
    const auto* in = static_cast<const unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t put = ::write(mFd, in + done, n - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return done > 0 ? static_cast<std::int64_t>(done) : -1;
        }
        // A zero-byte write ends the loop instead of retrying it forever.
        if (put == 0)
            break;
        done += static_cast<std::size_t>(put);
    }
    return static_cast<std::int64_t>(done);
}

std::int64_t File::Seek(std::int64_t distance, SeekFrom from) {
    if (mFd < 0)
        return -1;
    if (mView)
        return SeekView(distance, from);
    // Any value other than Begin or Current is treated as SEEK_END.
    const int whence = from == SeekFrom::Begin ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
    const off_t pos = ::lseek(mFd, static_cast<off_t>(distance), whence);
    return pos < 0 ? -1 : static_cast<std::int64_t>(pos);
}

// Moves only mViewPosition and never the descriptor; Begin uses base 0, End uses the current size
// from fstat.
std::int64_t File::SeekView(std::int64_t distance, SeekFrom from) {
    std::int64_t base = 0;
    if (from == SeekFrom::Current) {
        base = mViewPosition;
    } else if (from == SeekFrom::End) {
        base = Size();
        if (base < 0)
            return -1;
    }
    // As lseek: a position before the start is refused, one past the end is allowed.
    if ((distance < 0 && base < -distance) || (distance > 0 && base > INT64_MAX - distance))
        return -1;
    mViewPosition = base + distance;
    return mViewPosition;
}

std::int64_t File::Size() const {
    if (mFd < 0)
        return -1;
    struct stat st {};
    // fstat reads the current size, which does not depend on any position.
    if (::fstat(mFd, &st) != 0)
        return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool File::Sync() {
    if (mFd < 0)
        return false;
    int rc;
    do {
        rc = ::fsync(mFd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool File::Close() {
    if (mFd < 0)
        return false;
    // The fields are reset before close, so the object is reusable even when close fails.
    const int fd = std::exchange(mFd, -1);
    mView = false;
    mViewPosition = 0;
    // A close interrupted by a signal has still released the descriptor on Linux.
    return ::close(fd) == 0 || errno == EINTR;
}

bool RenameReplace(const char* from, const char* to) {
    return ::rename(from, to) == 0;
}

bool SyncFolder(const char* folder) {
    // A null or empty folder means the current directory; O_DIRECTORY makes open fail when the
    // path is not a folder.
    const int fd = ::open(folder != nullptr && folder[0] != '\0' ? folder : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    ::close(fd);
    return rc == 0;
}

bool RemoveFile(const char* path) {
    return ::unlink(path) == 0;
}

} // namespace platform::fs
