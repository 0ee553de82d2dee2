/*
 * Implements the update's file operations with POSIX calls. Every failure is reported through
 * ReportUpdateProblem before returning, except the Exists and Unsupported results, which callers
 * handle as cases rather than errors. Descriptor closes what open returns, so each early return
 * releases its files.
 */
#include "updater/UpdateFiles.h"

#include "updater/UpdateReport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPermissionBits = 0777; // set-user-id, set-group-id and sticky are left out

// Closes a descriptor when the scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (mFd >= 0)
            ::close(mFd);
    }
    int Get() const { return mFd; }
    // Closes now; false when the close reports an error (a delayed write error).
    bool Close() {
        const int fd = mFd;
        // Set to -1 before closing, so the destructor never closes this descriptor again, even
        // when close fails.
        mFd = -1;
        return ::close(fd) == 0;
    }

private:
    int mFd;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        // A write may store fewer bytes than asked; the loop moves on by what was written and
        // retries after EINTR.
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool CopyContents(int in, int out) {
    // Copies in 64 KiB pieces; a read of 0 bytes is end of file.
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof(buffer));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        if (!WriteAll(out, buffer, static_cast<std::size_t>(got)))
            return false;
    }
}

UpdateFiles::Result CreateExclusive(const fs::path& target, int& fd) {
    // O_EXCL never opens an existing name and O_NOFOLLOW refuses a link at target; 0600 keeps the
    // file private until CopyToNew sets its final bits.
    fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        return UpdateFiles::Result::Ok;
    // Exists comes back without a message, since NewTemporary takes it as a cue to try the next
    // name.
    if (errno == EEXIST)
        return UpdateFiles::Result::Exists;
    ReportUpdateProblem("cannot create %s: %s", target.c_str(), std::strerror(errno));
    return UpdateFiles::Result::Failed;
}

} // namespace

UpdateFiles::Result HostUpdateFiles::CopyToNew(const fs::path& source, const fs::path& target, fs::perms mode) {
    // O_NOFOLLOW: a link put in place of the listed file is not followed out of the patch folder.
    Descriptor in(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (in.Get() < 0 || ::fstat(in.Get(), &info) != 0) {
        ReportUpdateProblem("cannot read %s: %s", source.c_str(), std::strerror(errno));
        return Result::Failed;
    }
    // fstat checks the file the descriptor holds, the very one that is read, not whatever the path
    // names later.
    if (!S_ISREG(info.st_mode)) {
        ReportUpdateProblem("%s is not a regular file", source.c_str());
        return Result::Failed;
    }
    int outFd = -1;
    const Result created = CreateExclusive(target, outFd);
    if (created != Result::Ok)
        return created;
    Descriptor out(outFd);
    // The steps run in order and the first to fail names itself in the message; fsync comes before
    // close so the data is on disk before a rename puts the file in place.
    const char* step = nullptr;
    if (!CopyContents(in.Get(), out.Get()))
        step = "copy";
    else if (::fchmod(out.Get(), static_cast<mode_t>(mode) & kPermissionBits) != 0)
        step = "set the permissions of";
    else if (::fsync(out.Get()) != 0)
        step = "flush";
    else if (!out.Close())
        step = "close";
    if (step == nullptr)
        return Result::Ok;
    // The partly written target is unlinked, so no half file stays under a temporary name.
    ReportUpdateProblem("cannot %s %s: %s", step, target.c_str(), std::strerror(errno));
    ::unlink(target.c_str());
    return Result::Failed;
}

UpdateFiles::Result HostUpdateFiles::Link(const fs::path& existing, const fs::path& target) {
    // link() never replaces what is at target, nor follows a link at existing.
    if (::link(existing.c_str(), target.c_str()) == 0)
        return Result::Ok;
    // These errors mean the file system or the file's link count allows no further link;
    // KeepOriginal then copies instead.
    switch (errno) {
    case EEXIST:
        return Result::Exists;
    case EPERM:
    case EOPNOTSUPP:
    case ENOSYS:
    case EMLINK:
        return Result::Unsupported;
    default:
        ReportUpdateProblem("cannot link %s to %s: %s", existing.c_str(), target.c_str(), std::strerror(errno));
        return Result::Failed;
    }
}

bool HostUpdateFiles::Rename(const fs::path& from, const fs::path& to) {
    // rename replaces an existing destination atomically within one file system, which the staged
    // placing needs.
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    ReportUpdateProblem("cannot rename %s to %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
    return false;
}

bool HostUpdateFiles::Remove(const fs::path& path) {
    if (::unlink(path.c_str()) == 0)
        return true;
    ReportUpdateProblem("cannot remove %s: %s", path.c_str(), std::strerror(errno));
    return false;
}

bool HostUpdateFiles::SyncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Flushing the folder itself puts its entry changes, the renames and links, on disk; fsync of
    // the files alone does not.
    if (fd.Get() >= 0 && ::fsync(fd.Get()) == 0)
        return true;
    ReportUpdateProblem("cannot flush %s: %s", folder.c_str(), std::strerror(errno));
    return false;
}
