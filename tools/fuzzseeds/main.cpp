// fuzzseeds DATA_DIR OUT_DIR: writes a seed corpus for every fuzz harness into OUT_DIR/<harness>/, from the
// sample data set in DATA_DIR (its archives and "game_config.txt") and from the project's own writers, so
// that every fuzzing run starts from inputs the readers accept.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/file/TovPackFileLoader.h"
#include "engine/script/TovScriptFile.h"
#include "game/world/CharacterNames.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/StateBlock.h"
#include "game/world/SystemData.h"
#include "platform/fs/File.h"
#include "tools/lib/HostFile.h"
#include "tools/lib/MapWriter.h"
#include "tools/lib/PackWriter.h"
#include "tools/lib/SprWriter.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// Small seeds keep each execution fast; a few per kind cover the variants the sample data has.
constexpr std::uint32_t kMaxSeedBytes = 64 * 1024;
constexpr std::size_t kSeedsPerKind = 8;

struct Entry {
    std::string name;
    Bytes data;
};

class Corpus {
public:
    explicit Corpus(fs::path root) : mRoot(std::move(root)) {}

    void Add(const std::string& harness, const std::string& name, const Bytes& data) {
        const fs::path folder = mRoot / harness;
        fs::create_directories(folder);
        if (!WriteHostFile((folder / name).string(), data)) {
            std::fprintf(stderr, "fuzzseeds: cannot write %s\n", (folder / name).string().c_str());
            mFailed = true;
        }
    }
    void Add(const std::string& harness, const std::string& name, const std::string& text) {
        Add(harness, name, Bytes(text.begin(), text.end()));
    }
    bool Failed() const { return mFailed; }

private:
    fs::path mRoot;
    bool mFailed = false;
};

// Every entry of every archive in the folder, each at most kMaxSeedBytes.
std::vector<Entry> ReadArchives(const fs::path& dataDir) {
    std::vector<Entry> entries;
    for (const char* archive : {"std.dat", "etc.dat", "event.dat"}) {
        const std::string path = (dataDir / archive).string();
        TovPackFileLoader loader;
        if (loader.AddPackFile(path.c_str()) != TovPackFileLoader::kAddOk) {
            std::fprintf(stderr, "fuzzseeds: %s cannot be read as an archive\n", path.c_str());
            continue;
        }
        int count = 0;
        const PACKFILEINFO* records = loader.GetDirectory(path.c_str(), count);
        for (int i = 0; i < count; ++i) {
            platform::fs::File handle;
            std::uint32_t size = 0;
            if (records[i].size > kMaxSeedBytes || loader.FindFile(records[i].name, handle, size) != 0)
                continue;
            Bytes data(size);
            if (handle.Read(data.data(), size) == static_cast<std::int64_t>(size))
                entries.push_back({records[i].name, std::move(data)});
        }
    }
    return entries;
}

std::string Extension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string{} : name.substr(dot + 1);
}

// The harnesses fed by archive entries of one extension; a sprite table is a text file "cs...t.txt", a
// portrait definition "fc...a.txt", a fly spawn file "flyNN.txt".
std::vector<std::string> HarnessesFor(const std::string& name) {
    const std::string ext = Extension(name);
    if (ext == "txt") {
        if (name.rfind("cs", 0) == 0)
            return {"spritetable", "datafile"};
        if (name.rfind("fc", 0) == 0)
            return {"portrait", "datafile"};
        if (name.rfind("fly", 0) == 0)
            return {"flydata", "datafile"};
        return {"datafile"};
    }
    static const std::map<std::string, std::string> kByExtension = {
        {"dgf", "dgf"}, {"spr", "spr"}, {"faf", "faf"}, {"map", "map"},
        {"scr", "scr"}, {"wav", "wave"}, {"ogg", "ogg"},
    };
    const auto it = kByExtension.find(ext);
    return it == kByExtension.end() ? std::vector<std::string>{} : std::vector<std::string>{it->second};
}

void AddArchiveSeeds(Corpus& corpus, std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.data.size() < b.data.size(); });
    std::map<std::string, std::size_t> taken;
    for (const Entry& entry : entries) {
        for (const std::string& harness : HarnessesFor(entry.name)) {
            if (taken[harness]++ >= kSeedsPerKind)
                continue;
            corpus.Add(harness, entry.name, entry.data);
            if (harness != "scr")
                continue;
            // The interpreter's harness takes the record stream inside the container.
            TovScriptFile script;
            if (script.LoadFromMemory(entry.data.data(), entry.data.size(), entry.name.c_str()) == TovScriptFile::kOk)
                corpus.Add("advinterpreter", entry.name, script.GetBody());
        }
    }
    // A small archive of a few of those entries.
    PackWriter pack;
    for (std::size_t i = 0; i < entries.size() && i < 4; ++i)
        (void)pack.Add(entries[i].name, entries[i].data);
    Bytes archive;
    if (pack.Build(archive) == PackWriter::kOk)
        corpus.Add("pack", "small.dat", archive);
}

void AddWrittenSeeds(Corpus& corpus, const fs::path& dataDir) {
    MapObjectRegistry registry(nullptr);
    if (registry.CreateDefaultObjects() == 0)
        corpus.Add("registrysave", "chara-default.dat", registry.Serialize());
    StateBlock block;
    block.SetDayIndex(3);
    block.SetPartner(12);
    corpus.Add("stateblock", "flag-day3.dat", block.WriteImage());
    StateBlock fresh;
    corpus.Add("stateblock", "flag-empty.dat", fresh.WriteImage());
    SystemData settings;
    const std::vector<std::uint8_t> image = settings.WriteFileImage();
    corpus.Add("settings", "system-default.dat", Bytes(image.begin(), image.end()));

    // The sample maps are too large for quick seeds; small ones in the same form.
    MapImage map = MapImage::FromRows({"#####", "#S..e", "#.#.#", "e...#", "#####"});
    map.tileSprite = "tiles.spr";
    map.objectSprite = "objects.spr";
    corpus.Add("map", "small.map", map.ToBytes());
    corpus.Add("map", "open.map", MapImage::Open(12, 7).ToBytes());
    corpus.Add("faf", "loop.faf", SprWriter::BuildFaf({{"a.dgf", 5, 10, -20}, {"b.dgf", 3, 0, 0}, {"goto", 0, 0, 0}}));
    corpus.Add("faf", "empty.faf", SprWriter::BuildFaf({}));

    Bytes config;
    if (ReadHostFile((dataDir / "game_config.txt").string(), config)) {
        corpus.Add("gameconfig", "game_config.txt", config);
        corpus.Add("datafile", "game_config.txt", config);
    }
    corpus.Add("registryini", "user.ini",
               std::string("[HKEY_CURRENT_USER\\Software\\Duskwillows]\n\"Folder\"=\"C:\\\\Games\"\n"
                           "\"Version\"=dword:0000045a\n\n[HKEY_LOCAL_MACHINE\\Software\\Other]\n\"A\"=\"b\"\n"));
    for (int id = 0; id < 4; ++id)
        corpus.Add("sjis", "name" + std::to_string(id) + ".txt", CharacterNames::Full(id));
    corpus.Add("logformat", "plain.txt", std::string("\x40%s: %d items, %5.2s|%-8x|%08X %c %% %p"));
    corpus.Add("logformat", "star.txt", std::string("\x10%*d %.*s %lld %hu %zd"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzzseeds DATA_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path dataDir = argv[1];
    Corpus corpus(argv[2]);
    AddArchiveSeeds(corpus, ReadArchives(dataDir));
    AddWrittenSeeds(corpus, dataDir);
    return corpus.Failed() ? 1 : 0;
}
