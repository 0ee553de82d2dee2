/*
 * Thin wrappers over POSIX calls for the program path, the current folder and folder creation; all
 * of them except GetCurrentFolder log their failures.
 */
#include "platform/os/Folders.h"

#include "platform/os/PlatformLog.h"

#include <cerrno>
#include <cstring>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::os {

std::string ProgramFilePath() {
    char buffer[PATH_MAX + 1];
    // readlink writes no terminating NUL, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, PATH_MAX);
    if (length <= 0) {
        LogError("program path unknown: %s", std::strerror(errno));
        return "";
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

bool SetCurrentFolder(const std::string& path) {
    if (path.empty() || chdir(path.c_str()) != 0) {
        LogError("cannot make %s the current folder: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

std::string GetCurrentFolder() {
    char buffer[PATH_MAX + 1];
    // getcwd fails when the path does not fit the buffer; that gives "" with no log line.
    if (getcwd(buffer, sizeof buffer) == nullptr)
        return "";
    return buffer;
}

CreateFolderResult CreateFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0755) == 0)
        return CreateFolderResult::Created;
    // mkdir reports EEXIST for any existing entry at the path, whether or not it is a folder.
    if (errno == EEXIST)
        return CreateFolderResult::AlreadyExists;
    LogError("cannot create folder %s: %s", path.c_str(), std::strerror(errno));
    return CreateFolderResult::Failed;
}

} // namespace platform::os
