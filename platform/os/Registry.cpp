/*
 * Loads registry-style keys from an INI text file and answers lookups on them. Each section header
 * names a key path such as a root name, a backslash and a subkey, and each line under it holds
 * name=type:value. Key paths pass through NormalKey and value names through LowerCopy, so a lookup
 * matches whatever the case or the slash direction. Load clears the keys and then parses the whole
 * file. FindKey builds the same normal form from a root and a subkey.
 */
#include "platform/os/Registry.h"

#include "platform/os/PlatformLog.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace platform::os {
namespace {

std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& Override() {
    static std::string path;
    return path;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Shift-JIS lead bytes; the byte after one is a trail byte that can fall in the ASCII range,
// 'A'..'Z' and '\\' included, so it must not be case-folded or read as a separator.
bool IsLead(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// ASCII lower case; the trail byte of a Shift-JIS character is left as it is.
std::string LowerCopy(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Skips the trail byte; a lead byte at the very end simply ends the loop.
        if (IsLead(out[i]))
            ++i;
        else
            out[i] = Lower(out[i]);
    }
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // A trailing '\r' is dropped too, so files with CRLF line ends parse like LF ones.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool ParseNumber(std::string_view text, std::uint32_t& out) {
    text = Trim(text);
    int base = 10;
    // "0x" alone has size 2, stays base 10 and then fails on the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // Ten characters fit any 32-bit decimal; the check below still rejects "4294967296", which
    // reaches 0x100000000.
    if (text.empty() || text.size() > 10)
        return false;
    std::uint64_t value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && Lower(c) >= 'a' && Lower(c) <= 'f')
            digit = Lower(c) - 'a' + 10;
        if (digit < 0)
            return false;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFull)
            return false;
    }
    out = static_cast<std::uint32_t>(value);
    return true;
}

} // namespace

const char* RegistryRootName(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser:
        return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
        return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::Users:
        return "HKEY_USERS";
    }
    // Reached only for a value outside the enumerators.
    return "HKEY_CURRENT_USER";
}

// A non-empty override wins even if the file is missing. XDG_CONFIG_HOME counts only when
// absolute, and with no usable HOME the empty path makes Load fail.
std::string RegistryIni::FilePath() {
    {
        std::lock_guard<std::mutex> guard(OverrideMutex());
        if (!Override().empty())
            return Override();
    }
    std::string base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
        base = config;
    else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        base = std::string(home) + "/.config";
    else
        return "";
    return base + "/duskwillows/registry.ini";
}

void RegistryIni::SetFilePathOverride(const std::string& path) {
    std::lock_guard<std::mutex> guard(OverrideMutex());
    Override() = path;
}

bool RegistryIni::Load(const std::string& path) {
    // Cleared before any failure, so a failed load leaves no earlier keys behind.
    mKeys.clear();
    if (path.empty())
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    Parse(text.str());
    return true;
}

void RegistryIni::Parse(std::string_view text) {
    // Editors that save UTF-8 often start the file with a byte-order mark; it is not part of the first line.
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        text.remove_prefix(kUtf8Mark.size());
    RegistryValues* section = nullptr;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            // A broken header also stops later values from landing in the previous section until a
            // valid header appears.
            if (line.back() != ']') {
                LogError("registry.ini line %d: unterminated section", lineNumber);
                section = nullptr;
                continue;
            }
            // Headers that normalise alike share one section, and operator[] creates it on first
            // sight.
            section = &mKeys[NormalKey(line.substr(1, line.size() - 2))];
            continue;
        }
        const std::size_t equals = line.find('=');
        if (section == nullptr || equals == std::string_view::npos) {
            LogError("registry.ini line %d: ignored", lineNumber);
            continue;
        }
        const std::string name = LowerCopy(Trim(line.substr(0, equals)));
        std::string_view rest = line.substr(equals + 1);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        RegistryValue value;
        const std::size_t colon = rest.find(':');
        // The type is the text before the first colon. Values such as "C:\dir" therefore get type
        // "c" and are kept whole as Other.
        const std::string type = colon == std::string_view::npos ? "" : LowerCopy(Trim(rest.substr(0, colon)));
        if (type == "sz") {
            value.type = RegistryValue::Type::String;
            // Text after the colon is kept verbatim, leading spaces included; for dword,
            // ParseNumber trims it itself.
            value.text = std::string(rest.substr(colon + 1));
        } else if (type == "dword") {
            value.type = RegistryValue::Type::Dword;
            value.valid = ParseNumber(rest.substr(colon + 1), value.number);
            if (!value.valid)
                LogError("registry.ini line %d: bad dword", lineNumber);
        } else {
            value.type = RegistryValue::Type::Other;
            value.text = std::string(rest);
        }
        (*section)[name] = std::move(value);
    }
}

const RegistryValues* RegistryIni::FindKey(RegistryRoot root, std::string_view subKey) const {
    // "Software/App" under CurrentUser becomes "hkey_current_user\software\app", the same form as
    // a section header.
    std::string path = RegistryRootName(root);
    path += '\\';
    path += subKey;
    const auto found = mKeys.find(NormalKey(path));
    return found == mKeys.end() ? nullptr : &found->second;
}

std::string RegistryIni::NormalKey(std::string_view path) {
    std::string out;
    bool trail = false;
    for (char c : Trim(path)) {
        if (trail) {
            out += c;
            trail = false;
            continue;
        }
        trail = IsLead(c);
        c = c == '/' ? '\\' : Lower(c);
        // Leading and repeated separators are dropped, and trailing ones are stripped below, so
        // "/A//B/" becomes "a\b".
        if (c == '\\' && (out.empty() || out.back() == '\\'))
            continue;
        out += c;
    }
    while (!out.empty() && out.back() == '\\')
        out.pop_back();
    return out;
}

} // namespace platform::os
