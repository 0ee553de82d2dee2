/*
 * Reads the sample-data manifest line by line into SampleEntry records, checking each line as it
 * is read and stopping at the first fault, whose line number is left in the SampleError. Kinds()
 * gives each recipe kind its argument counts and says whether its first argument is a source file.
 * Packs() lists the accepted packs. Scriptrange lines are expanded into placeholder entries that
 * are held aside and appended only after every other line is read, so an explicit line for the
 * same name wins over its placeholder. Names are compared through Lowered, both when looking for
 * duplicates and in Find.
 */
#include "tools/sampledata/SampleManifest.h"

#include "engine/file/TovFileName.h"
#include "tools/lib/HostFile.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace {

// The argument rule of one kind: how many words may follow the kind, both ends included, and
// whether the first names a recipe file.
struct KindRule {
    std::size_t minArgs;
    std::size_t maxArgs;
    bool firstIsFile; // the first argument names a source file under the source folder
};

// Built once on the first call. Read refuses any kind missing from this table; "scriptrange" is
// handled before the lookup.
const std::map<std::string, KindRule>& Kinds() {
    static const std::map<std::string, KindRule> kinds = {
        {"picture", {1, 1, true}},       {"eventcg", {1, 3, false}},      {"sheet", {1, 1, true}},
        {"grid", {1, 1, true}},          {"gridpicture", {1, 1, true}},   {"chara", {1, 1, false}},
        {"charapicture", {1, 1, false}}, {"map", {1, 1, true}},           {"text", {1, 1, true}},
        {"wave", {1, 64, false}},        {"music", {1, 1, false}},        {"script", {1, 1, true}},
        {"placeholder", {1, 1, false}},  {"scriptrange", {1, 16, false}}, {"albumsheet", {1, 1, false}},
        {"maptext", {1, 1, true}},
        {"backdrop", {1, 16, false}},    {"icon", {1, 16, false}},        {"framelist", {1, 1, true}},
    };
    return kinds;
}

// "loose" is the one entry that is not a pack: the file is written beside the packs.
const std::set<std::string>& Packs() {
    static const std::set<std::string> packs = {"event.dat", "std.dat", "etc.dat", "loose"};
    return packs;
}

} // namespace

std::string SampleManifest::Lowered(const std::string& name) {
    return TovFileName::ToLower(name);
}

// A linear scan that lowers each entry's name on every call; the first match in manifest order is
// returned.
const SampleEntry* SampleManifest::Find(const std::string& name) const {
    const std::string wanted = Lowered(name);
    for (const SampleEntry& entry : mEntries)
        if (Lowered(entry.name) == wanted)
            return &entry;
    return nullptr;
}

bool SampleManifest::Read(const std::string& sourceDir, const std::string& manifestFile, SampleError& error) {
    mEntries.clear();
    mFileName = manifestFile;
    // error.file is set here and error.line follows the current line, so each failure below only
    // has to fill in a reason.
    error = {manifestFile, 0, ""};
    std::string text;
    if (!ReadHostFile(sourceDir + "/" + manifestFile, text)) {
        error.reason = "cannot be read";
        return false;
    }
    std::map<std::string, int> seen;
    std::vector<SampleEntry> ranges;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        error.line = number;
        // Drops the carriage return of a CRLF line end, which would otherwise stick to the line's
        // last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        SampleEntry entry;
        // Blank lines and lines whose first word starts with '#' are skipped, but they are still
        // counted, so reported numbers match the file.
        if (!(words >> entry.pack) || entry.pack[0] == '#')
            continue;
        entry.line = number;
        if (!(words >> entry.name >> entry.kind)) {
            error.reason = "expected: pack name kind [arguments]";
            return false;
        }
        // Each remaining word is one argument, so an argument cannot hold a space.
        for (std::string arg; words >> arg;)
            entry.args.push_back(arg);
        if (Packs().count(entry.pack) == 0) {
            error.reason = "unknown pack '" + entry.pack + "' (event.dat, std.dat, etc.dat or loose)";
            return false;
        }
        // Pack entries keep their names in 16-byte fields; a loose file is named by the file system.
        if (entry.pack != "loose" && entry.name.size() > kMaxName) {
            error.reason = "name '" + entry.name + "' is longer than 15 bytes";
            return false;
        }
        if (entry.name.find('/') != std::string::npos || entry.name.find('\\') != std::string::npos) {
            error.reason = "name '" + entry.name + "' holds a folder separator";
            return false;
        }
        // Range lines skip the duplicate and kind checks here. ExpandRange checks their pattern,
        // and their names are merged into seen only at the end.
        if (entry.kind == "scriptrange") {
            if (!ExpandRange(entry, ranges, error.reason))
                return false;
            continue;
        }
        const auto previous = seen.emplace(Lowered(entry.name), number);
        if (!previous.second) {
            error.reason = "'" + entry.name + "' is already made on line " + std::to_string(previous.first->second);
            return false;
        }
        const auto kind = Kinds().find(entry.kind);
        if (kind == Kinds().end()) {
            error.reason = "unknown recipe kind '" + entry.kind + "'";
            return false;
        }
        if (entry.args.size() < kind->second.minArgs || entry.args.size() > kind->second.maxArgs) {
            error.reason = "wrong number of arguments for '" + entry.kind + "'";
            return false;
        }
        // A path holding ".." anywhere, or starting with "/", is refused before the file system is
        // asked; otherwise the path must be a regular file under sourceDir.
        if (kind->second.firstIsFile) {
            const std::string& recipe = entry.args[0];
            if (recipe.find("..") != std::string::npos || recipe.starts_with("/") ||
                !std::filesystem::is_regular_file(sourceDir + "/" + recipe)) {
                error.reason = "recipe '" + recipe + "' is missing";
                return false;
            }
        }
        mEntries.push_back(std::move(entry));
    }
    // Placeholders fill the numbers no other line makes, wherever those lines stand.
    for (SampleEntry& placeholder : ranges)
        if (seen.emplace(Lowered(placeholder.name), placeholder.line).second)
            mEntries.push_back(std::move(placeholder));
    return true;
}

// The pattern needs "%04d" and no other '%', so the snprintf below sees exactly one int
// conversion. The name may be at most kMaxName - 2 bytes.
bool SampleManifest::ExpandRange(const SampleEntry& line, std::vector<SampleEntry>& out, std::string& reason) {
    if (line.name.find("%04d") == std::string::npos || line.name.find('%') != line.name.rfind('%') ||
        line.name.size() + 2 > kMaxName) {
        reason = "a script range names its files with one %04d in at most 13 bytes";
        return false;
    }
    for (const std::string& arg : line.args) {
        int first = 0;
        int last = 0;
        char rest = 0;
        // sscanf's count tells the forms apart. "12" gives 1 (a single number), "3-7" gives 2, and
        // "3-7x" gives 3 and is refused. "-5" reads as first = -5 and fails the first < 0 test.
        const int got = std::sscanf(arg.c_str(), "%d-%d%c", &first, &last, &rest);
        if (got == 1)
            last = first;
        if ((got != 1 && got != 2) || first < 0 || last < first || last > 9999) {
            reason = "script range '" + arg + "' is not N or A-B within 0-9999";
            return false;
        }
        for (int n = first; n <= last; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, line.name.c_str(), n);
            // Each placeholder keeps the range line's number for later errors, and its one
            // argument is the number itself. For example, pattern "ev%04d.scr" with n = 12 gives
            // the name "ev0012.scr" and the argument "12".
            out.push_back({line.pack, name, "placeholder", {std::to_string(n)}, line.line});
        }
    }
    return true;
}
