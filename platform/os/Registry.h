#pragma once
// The read-only registry stand-in: a per-user INI file written by the installation step,
// $XDG_CONFIG_HOME/duskwillows/registry.ini (default ~/.config). One section per key path as the game
// writes it ("[HKEY_CURRENT_USER\SoftWare\Halvoric\Duskwillows]"), key paths and value names matched
// without regard to ASCII case, values typed as "Name=sz:text" or "Name=dword:123" (decimal or 0x hex).
// Lines starting with ';' or '#' are comments. Safe from any thread (reads only).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace platform::os {

enum class RegistryRoot : std::uint8_t { ClassesRoot, CurrentUser, LocalMachine, Users };

// "HKEY_CURRENT_USER" ...
const char* RegistryRootName(RegistryRoot root);

struct RegistryValue {
    enum class Type : std::uint8_t { String, Dword, Other };
    Type type = Type::Other;
    std::string text;         // String: the text as written
    std::uint32_t number = 0; // Dword
    bool valid = true;        // false for a dword whose number cannot be read
};

// The values of one key, by lower-cased name.
using RegistryValues = std::map<std::string, RegistryValue>;

class RegistryIni {
public:
    // The file the game reads: the override when one is set, else the per-user path.
    static std::string FilePath();
    // Tests point the reader at a fixture ("" goes back to the per-user path).
    static void SetFilePathOverride(const std::string& path);

    // Reads a file; a missing or unreadable file gives an empty registry (false).
    bool Load(const std::string& path);
    void Parse(std::string_view text);

    // The values of the key, or null when the INI has no such section.
    const RegistryValues* FindKey(RegistryRoot root, std::string_view subKey) const;

    // Normal form of a key path: ASCII lower case, '/' as '\', no repeated or trailing separators.
    static std::string NormalKey(std::string_view path);

private:
    std::map<std::string, RegistryValues> mKeys;
};

} // namespace platform::os
