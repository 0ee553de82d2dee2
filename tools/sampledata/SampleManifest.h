#pragma once
// The sample-data manifest ("manifest.txt" in the source folder): one line per built file,
// "<pack> <name> <kind> [arguments]", where pack is "event.dat", "std.dat", "etc.dat" or "loose".
// Reading it checks every line before anything is built: the pack, the name (at most 15 bytes, not
// given twice, compared lowered) and the recipe (a known kind with its arguments, its source file present).

#include <string>
#include <vector>

struct SampleEntry {
    std::string pack; // "loose" for a file beside the packs
    std::string name;
    std::string kind;
    std::vector<std::string> args;
    int line = 0;
};

struct SampleError {
    std::string file; // relative to the source folder
    int line = 0;
    std::string reason;
};

class SampleManifest {
public:
    static constexpr const char* kFileName = "manifest.txt";
    static constexpr std::size_t kMaxName = 15;

    // Reads `manifestFile` (relative to `sourceDir`); false with the first fault.
    [[nodiscard]] bool Read(const std::string& sourceDir, const std::string& manifestFile, SampleError& error);

    const std::vector<SampleEntry>& Entries() const { return mEntries; }
    const std::string& FileName() const { return mFileName; }
    // The entry called `name` (compared lowered), or null.
    const SampleEntry* Find(const std::string& name) const;

    static std::string Lowered(const std::string& name);

private:
    // A "scriptrange" line: placeholder scripts for each number of its ranges ("0-1499", "5000").
    static bool ExpandRange(const SampleEntry& line, std::vector<SampleEntry>& out, std::string& reason);

    std::vector<SampleEntry> mEntries;
    std::string mFileName;
};
