/*
 * Maps game names onto host paths and keeps the pack archives' name rules. Split cuts a name at
 * "/" and "\" without breaking Shift-JIS pairs, drops empty and "." parts, and refuses drive
 * letters and, unless trusted, rooted names and "..". Resolve then walks the parts from the root
 * or the current folder. Each folder part must match an existing folder, exactly or by ASCII case
 * folding through MatchPart. The last part must match a regular file for reading, or any entry (or
 * none) for writing.
 */
#include "engine/file/TovFileName.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Want { Folder, RegularFile, Anything };

// A status error, such as a missing entry or a folder that cannot be searched, counts as not
// having the wanted type.
bool HasType(const fs::path& path, Want want) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec)
        return false;
    switch (want) {
    case Want::Folder:
        return fs::is_directory(st);
    case Want::RegularFile:
        return fs::is_regular_file(st);
    case Want::Anything:
        return fs::exists(st);
    }
    return false;
}

// Finds `part` inside `folder`: the exact name when it exists with the wanted type, else
// the first case variant in bytewise order. Empty result when nothing matches.
std::string MatchPart(const std::string& folder, const std::string& part, Want want) {
    // An empty folder means the current working folder; the exact spelling is tried first so a
    // correctly spelled part costs no folder scan.
    const fs::path base = folder.empty() ? fs::path(".") : fs::path(folder);
    if (HasType(base / part, want))
        return part;
    std::vector<std::string> variants;
    std::error_code ec;
    // An error while scanning ends the scan quietly, and only the matches gathered so far count.
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (TovFileName::EqualsFolded(entry, part) && HasType(it->path(), want))
            variants.push_back(std::move(entry));
    }
    if (variants.empty())
        return {};
    // The bytewise smallest variant wins, so with "Data" and "data" both present "Data" is taken,
    // as 'D' (0x44) sorts before 'd' (0x64).
    return *std::min_element(variants.begin(), variants.end());
}

std::string Join(const std::string& folder, const std::string& part) {
    if (folder.empty())
        return part;
    // Keeps a root of "/" from doubling its slash: "/" and "x" give "/x".
    if (folder.back() == '/')
        return folder + part;
    return folder + "/" + part;
}

// Splits a game name into its parts, rejecting absolute and climbing names.
TovFileName::Result Split(std::string_view name, bool trustedPath, std::string& root, std::vector<std::string>& parts) {
    root.clear();
    parts.clear();
    if (name.empty())
        return TovFileName::kRefused;
    const bool rooted = name.front() == '/' || name.front() == '\\';
    // A drive prefix such as "C:" is refused even for trusted paths.
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (drive)
        return TovFileName::kRefused; // a Windows drive means nothing here
    if (rooted) {
        if (!trustedPath)
            return TovFileName::kRefused;
        root = "/";
    }
    std::string current;
    // Empty and "." parts are dropped, so "data//./a.dat" gives the parts "data" and "a.dat"; a
    // trusted ".." is kept as a part and matched literally.
    auto flush = [&]() -> bool {
        if (current == ".." && !trustedPath)
            return false;
        if (!current.empty() && current != ".")
            parts.push_back(current);
        current.clear();
        return true;
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // A lead byte in the last position has no trail byte and is taken as a single ordinary
        // byte.
        if (TovFileName::IsShiftJisLead(c) && i + 1 < name.size()) {
            // A trail byte may be 0x5C ("\"); it belongs to the character, not a separator.
            current.push_back(name[i]);
            current.push_back(name[++i]);
            continue;
        }
        if (c == '/' || c == '\\') {
            if (!flush())
                return TovFileName::kRefused;
            continue;
        }
        current.push_back(name[i]);
    }
    // A name made only of separators or "." parts leaves no parts and is refused, while a trailing
    // separator just ends the last part.
    if (!flush() || parts.empty())
        return TovFileName::kRefused;
    return TovFileName::kOk;
}

TovFileName::Result Resolve(std::string_view name, std::string& hostPath, bool trustedPath, bool forWrite) {
    hostPath.clear();
    std::string folder;
    std::vector<std::string> parts;
    if (const auto split = Split(name, trustedPath, folder, parts); split != TovFileName::kOk)
        return split;
    // Every part before the last must already exist as a folder; nothing is created on the way.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string found = MatchPart(folder, parts[i], Want::Folder);
        if (found.empty())
            return TovFileName::kNotFound;
        folder = Join(folder, found);
    }
    const std::string& last = parts.back();
    // For writing any existing entry of that name is reused, even a folder, so the later open
    // fails on it instead of a second file that differs only in case appearing beside it.
    std::string found = MatchPart(folder, last, forWrite ? Want::Anything : Want::RegularFile);
    if (found.empty()) {
        if (!forWrite)
            return TovFileName::kNotFound;
        found = last;
    }
    hostPath = Join(folder, found);
    return TovFileName::kOk;
}

} // namespace

std::string TovFileName::ToLower(std::string_view name) {
    std::string out(name);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        // The trail byte of a Shift-JIS pair is skipped, so a trail byte in A-Z keeps its value.
        if (IsShiftJisLead(c)) {
            if (i + 1 >= out.size())
                break;
            ++i;
            continue;
        }
        if (c >= 'A' && c <= 'Z')
            out[i] = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::uint32_t TovFileName::Hash(std::string_view loweredName) {
    std::uint32_t hash = 0;
    for (const char c : loweredName) {
        // Bytes of 0x80 and above are sign-extended: 0x82 becomes 0xFFFFFF82 and adds 0xFFFFFC10
        // to the XOR. Because XOR ignores order, "ab" and "ba" both hash to 0x308 ^ 0x310 = 0x018.
        const auto widened = static_cast<std::int32_t>(static_cast<std::int8_t>(c));
        hash ^= static_cast<std::uint32_t>(widened) << 3;
    }
    return hash;
}

bool TovFileName::EqualsFolded(std::string_view a, std::string_view b) {
    // ToLower keeps the length, so names of different lengths cannot match, and the size test
    // skips lowering them.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

TovFileName::Result TovFileName::ResolveForRead(std::string_view name, std::string& hostPath, bool trustedPath) {
    return Resolve(name, hostPath, trustedPath, false);
}

TovFileName::Result TovFileName::ResolveForWrite(std::string_view name, std::string& hostPath, bool trustedPath) {
    return Resolve(name, hostPath, trustedPath, true);
}
