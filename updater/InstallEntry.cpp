/*
 * Reads the install folder from the per-user registry entry and checks a candidate folder and its
 * owner before an update writes there. ReadFolder only reports what the entry holds;
 * CheckInstallFolder turns that text into a path, and CheckInstallOwner compares the folder's
 * owner with a given user id, each giving a reason on refusal.
 */
#include "updater/InstallEntry.h"

#include "engine/os/TovRegistryKey.h"
#include "updater/FileFinder.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr char kInstallKey[] = "SoftWare\\Halvoric\\Duskwillows";
constexpr char kInstallValue[] = "InstDir";

} // namespace

InstallEntry::Read RegistryInstallEntry::ReadFolder(std::string& folder) {
    TovRegistryKey key;
    // Any nonzero result from Open counts as NotInstalled, whatever the cause.
    if (key.Open(TovRegistryRoot::CurrentUser, kInstallKey) != 0)
        return Read::NotInstalled;
    if (key.ReadString(kInstallValue, folder) != 0 || folder.empty())
        return Read::NoFolder;
    return Read::Ok;
}

bool CheckInstallFolder(const std::string& text, fs::path& folder, std::string& why) {
    const fs::path path(text);
    if (text.empty()) {
        why = "the install folder is empty";
        return false;
    }
    if (!path.is_absolute()) {
        why = "the install folder \"" + text + "\" is not an absolute path";
        return false;
    }
    // Iterating a path yields its elements, so "/opt/x/../y" is refused for its ".." element while
    // a name such as "a..b" passes.
    for (const fs::path& part : path) {
        if (part == "..") {
            why = "the install folder \"" + text + "\" climbs with \"..\"";
            return false;
        }
    }
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        why = "the install folder \"" + text + "\" is not an existing folder";
        return false;
    }
    // EntryKindAt does not follow links, so a link under the program's name is refused even when
    // it leads to a regular file.
    if (EntryKindAt(path / kGameProgramName) != kEntryFile) {
        why = "the install folder \"" + text + "\" does not hold the game program \"" + kGameProgramName + "\"";
        return false;
    }
    folder = path;
    return true;
}

bool CheckInstallOwner(const fs::path& folder, unsigned userId, std::string& why) {
    struct stat info {};
    // stat follows links, so the owner compared is that of the folder a linked path leads to.
    if (::stat(folder.c_str(), &info) != 0) {
        why = "the owner of the install folder \"" + folder.string() + "\" cannot be read";
        return false;
    }
    if (info.st_uid != userId) {
        why = "the install folder \"" + folder.string() + "\" belongs to user " + std::to_string(info.st_uid) +
              ", not to the running user " + std::to_string(userId) + "; run the update as its owner";
        return false;
    }
    return true;
}
