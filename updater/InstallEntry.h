#pragma once
// Where the game is installed: the per-user install entry the installation step writes, and the checks
// an install folder must pass before anything is copied into it. Main thread only.

#include <filesystem>
#include <string>

// The install entry: key "SoftWare\Halvoric\Duskwillows" under the current user, value "InstDir".
class InstallEntry {
public:
    enum class Read { Ok, NotInstalled, NoFolder };

    virtual ~InstallEntry() = default;
    // NotInstalled when the key is missing; NoFolder when the value is missing, not text, or empty.
    [[nodiscard]] virtual Read ReadFolder(std::string& folder) = 0;
};

// Reads the entry through TovRegistryKey (read-only).
class RegistryInstallEntry : public InstallEntry {
public:
    [[nodiscard]] Read ReadFolder(std::string& folder) override;
};

// The name of the game program that every install folder holds.
inline constexpr char kGameProgramName[] = "duskwillows";

// The install folder named by text, or false with the reason in why. Refused: an empty, relative or
// climbing ("..") path, one that is not an existing folder, and a folder without the game program as a
// regular file, so that a stale or mistyped entry cannot send the patch into some other folder.
[[nodiscard]] bool CheckInstallFolder(const std::string& text, std::filesystem::path& folder, std::string& why);

// False with the reason in why when the install folder's owner is not `userId`: the update would write files
// of one user into another's folder. Root is no exception.
[[nodiscard]] bool CheckInstallOwner(const std::filesystem::path& folder, unsigned userId, std::string& why);
