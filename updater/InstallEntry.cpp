#include "updater/InstallEntry.h"

#include "engine/os/TovRegistryKey.h"
#include "updater/FileFinder.h"

namespace fs = std::filesystem;

namespace {

constexpr char kInstallKey[] = "SoftWare\\Halvoric\\Duskwillows";
constexpr char kInstallValue[] = "InstDir";

} // namespace

InstallEntry::Read RegistryInstallEntry::ReadFolder(std::string& folder) {
    TovRegistryKey key;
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
    if (EntryKindAt(path / kGameProgramName) != kEntryFile) {
        why = "the install folder \"" + text + "\" does not hold the game program \"" + kGameProgramName + "\"";
        return false;
    }
    folder = path;
    return true;
}
