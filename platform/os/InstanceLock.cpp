/*
 * Finds a folder owned by the user that others cannot write to, and turns the lock name into a
 * plain file name inside it. It then holds an exclusive non-blocking flock on that file for as
 * long as the descriptor stays open. Acquire first releases any lock this object already holds, so
 * a second call swaps one lock for another.
 */
#include "platform/os/InstanceLock.h"

#include "platform/os/PlatformLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::os {
namespace {

// A folder that only this user can write into; created (mode 0700) below an existing parent.
bool IsPrivateFolder(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return false;
    // lstat does not follow links, so a symlink to a folder is refused; 0022 means no group or
    // other write permission.
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 0022) == 0;
}

std::string LockFolder() {
    // The runtime folder is used only when it is absolute and private; otherwise the cache folder
    // is tried.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/') {
        if (IsPrivateFolder(runtime))
            return runtime;
    }
    std::string cache;
    if (const char* xdgCache = std::getenv("XDG_CACHE_HOME"); xdgCache != nullptr && xdgCache[0] == '/') {
        cache = xdgCache;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        cache = std::string(home) + "/.cache";
    } else {
        return "";
    }
    // Both mkdir results are ignored: the check below decides, so an existing folder owned by
    // someone else or open to others gives "".
    mkdir(cache.c_str(), 0700);
    const std::string folder = cache + "/duskwillows";
    mkdir(folder.c_str(), 0700);
    return IsPrivateFolder(folder) ? folder : "";
}

} // namespace

std::string InstanceLock::LockFilePath(const std::string& name) {
    const std::string folder = LockFolder();
    if (folder.empty())
        return "";
    std::string safe;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    // Examples: "a b" becomes "a_b", "" becomes "_", and ".." becomes "_.." so no name is hidden
    // or refers to a parent folder.
    if (safe.empty() || safe[0] == '.')
        safe.insert(safe.begin(), '_');
    return folder + "/" + safe + ".lock";
}

InstanceLock::Result InstanceLock::Acquire(const std::string& name) {
    Release();
    const std::string path = LockFilePath(name);
    if (path.empty()) {
        LogError("instance lock: no private folder for the lock file");
        return Result::Failed;
    }
    // O_NOFOLLOW refuses a symlink at the lock path. O_CLOEXEC keeps started programs such as
    // xdg-open from inheriting the descriptor and keeping the flock alive.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        LogError("instance lock: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        // EWOULDBLOCK from LOCK_NB means another open file holds the lock.
        if (error == EWOULDBLOCK)
            return Result::HeldElsewhere;
        LogError("instance lock: cannot lock %s: %s", path.c_str(), std::strerror(error));
        return Result::Failed;
    }
    mFd = fd;
    return Result::Acquired;
}

void InstanceLock::Release() {
    if (mFd >= 0) {
        flock(mFd, LOCK_UN);
        close(mFd);
        mFd = -1;
    }
}

} // namespace platform::os
