// fuzzseeds DATA_DIR OUT_DIR [RUNS_DIR]: writes a seed corpus for every fuzz harness into OUT_DIR/<harness>/,
// from the sample data set in DATA_DIR (its archives, loose maps and "game_config.txt"), from the headless
// run scripts in RUNS_DIR and from the project's own writers, so that every fuzzing run starts from inputs
// the readers accept.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/file/TovPackFileLoader.h"
#include "engine/script/TovScriptFile.h"
#include "game/shell/GamePackFiles.h"
#include "game/world/CharacterNames.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/SlotSeal.h"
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

std::string Extension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string{} : name.substr(dot + 1);
}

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
            // Every sample stream is longer than a seed: its start is still a stream the decoder takes.
            const bool cut = Extension(records[i].name) == "ogg";
            if ((records[i].size > kMaxSeedBytes && !cut) || loader.FindFile(records[i].name, handle, size) != 0)
                continue;
            size = std::min(size, kMaxSeedBytes);
            Bytes data(size);
            if (handle.Read(data.data(), size) == static_cast<std::int64_t>(size))
                entries.push_back({records[i].name, std::move(data)});
        }
    }
    return entries;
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
    std::map<std::string, std::vector<const Entry*>> byHarness;
    for (const Entry& entry : entries) {
        for (const std::string& harness : HarnessesFor(entry.name))
            byHarness[harness].push_back(&entry);
    }
    // Spread over the sizes, smallest to largest, so that the seeds differ in more than their length.
    for (const auto& [harness, candidates] : byHarness) {
        const std::size_t count = std::min(candidates.size(), kSeedsPerKind);
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = *candidates[count == 1 ? 0 : i * (candidates.size() - 1) / (count - 1)];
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
    // One that holds every entry the game requires of its archives, so that each of its registrations is
    // taken from the start.
    PackWriter required;
    for (const GamePackFile& game : kGamePackFiles) {
        for (const char* name : game.entries)
            (void)required.Add(name, Bytes(name, name + std::strlen(name)));
    }
    if (required.Build(archive) == PackWriter::kOk)
        corpus.Add("pack", "required.dat", archive);
}

// Save slots of several kinds: a new game, one in the middle with names, items and companions, one sealed
// as half of a slot pair, and the refused and unknown versions.
void AddSlotSeeds(Corpus& corpus) {
    StateBlock fresh;
    corpus.Add("stateblock", "flag-empty.dat", fresh.WriteImage());
    StateBlock block;
    block.SetDayIndex(3);
    block.SetPartner(12);
    corpus.Add("stateblock", "flag-day3.dat", block.WriteImage());
    block.SetHeroNames("Yamada", "Taro");
    for (const int item : {4, 9, 11})
        block.AddItem(item);
    for (const int id : {1, 7, 25})
        block.SetCompanion(id, true);
    block.SetPlaceOpen(11, 2);
    block.IncrementFlag(291);
    Bytes middle = block.WriteImage();
    corpus.Add("stateblock", "flag-day3-named.dat", middle);
    SlotSeal::Append(middle, 0x0123456789ABCDEFull);
    corpus.Add("stateblock", "flag-sealed.dat", middle);
    Bytes header = fresh.WriteImage();
    header.resize(StateBlock::kHeaderSize);
    header[0] = 0x00;
    header[1] = 0x01; // version 256
    corpus.Add("stateblock", "flag-version256.dat", header);
    header[1] = 0x02; // an unknown version
    corpus.Add("stateblock", "flag-version512.dat", header);
}

// The maze maps and other loose maps the sample data ships beside its archives.
void AddLooseMapSeeds(Corpus& corpus, const fs::path& dataDir) {
    std::error_code ec;
    std::size_t taken = 0;
    for (const auto& entry : fs::directory_iterator(dataDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (Extension(name) != "map" || entry.file_size(ec) > kMaxSeedBytes || taken >= kSeedsPerKind)
            continue;
        Bytes map;
        if (ReadHostFile(entry.path().string(), map)) {
            corpus.Add("mazemap", name, map);
            ++taken;
        }
    }
}

// The headless run scripts, and one of every event kind.
void AddInputSeeds(Corpus& corpus, const fs::path& runsDir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(runsDir, ec)) {
        Bytes text;
        if (entry.path().extension() == ".txt" && ReadHostFile(entry.path().string(), text))
            corpus.Add("headlessinput", entry.path().filename().string(), text);
    }
    corpus.Add("headlessinput", "every-kind.txt",
               std::string("# each event once\n0 move 10 20\n1 click 320 240\n2 rclick 5 5\n3 key RETURN press\n"
                           "4 key 65 down\n5 key 65 up\n6 text name\n7 answer yes\n8 close\n"
                           "9 set TitleScene::FirstName A\n10 shot out.png\nuntil key GameRoutine::NextScene 3\n"));
}

void AddWrittenSeeds(Corpus& corpus, const fs::path& dataDir) {
    MapObjectRegistry registry(nullptr);
    if (registry.CreateDefaultObjects() == 0)
        corpus.Add("registrysave", "chara-default.dat", registry.Serialize());
    AddSlotSeeds(corpus);
    SystemData settings;
    const std::vector<std::uint8_t> image = settings.WriteFileImage();
    corpus.Add("settings", "system-default.dat", Bytes(image.begin(), image.end()));
    corpus.Add("settingsfile", "system-default.dat", Bytes(image.begin(), image.end()));
    settings.SetScreenMode(2);
    settings.SetBgmVolume(100);
    settings.SetCgSeen(17);
    const std::vector<std::uint8_t> changed = settings.WriteFileImage();
    corpus.Add("settingsfile", "system-changed.dat", Bytes(changed.begin(), changed.end()));
    corpus.Add("settingsfile", "system-short.dat", Bytes(changed.begin(), changed.end() - 1));
    for (const std::uint32_t version : {1110u, 1234u}) {
        const Bytes bytes = {static_cast<unsigned char>(version), static_cast<unsigned char>(version >> 8), 0, 0};
        corpus.Add("version", "version-" + std::to_string(version) + ".dat", bytes);
    }
    corpus.Add("version", "version-long.dat", Bytes{0x5A, 0x04, 0, 0, 0xFF, 0xFF});

    // The sample maps are too large for quick seeds; small ones in the same form.
    MapImage map = MapImage::FromRows({"#####", "#S..e", "#.#.#", "e...#", "#####"});
    map.tileSprite = "tiles.spr";
    map.objectSprite = "objects.spr";
    corpus.Add("map", "small.map", map.ToBytes());
    corpus.Add("map", "open.map", MapImage::Open(12, 7).ToBytes());
    corpus.Add("mazemap", "small.map", map.ToBytes());
    corpus.Add("mazemap", "open.map", MapImage::Open(12, 7).ToBytes());
    AddLooseMapSeeds(corpus, dataDir);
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
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: fuzzseeds DATA_DIR OUT_DIR [RUNS_DIR]\n");
        return 2;
    }
    const fs::path dataDir = argv[1];
    Corpus corpus(argv[2]);
    AddArchiveSeeds(corpus, ReadArchives(dataDir));
    AddWrittenSeeds(corpus, dataDir);
    AddInputSeeds(corpus, argc == 4 ? fs::path(argv[3]) : fs::path());
    return corpus.Failed() ? 1 : 0;
}
