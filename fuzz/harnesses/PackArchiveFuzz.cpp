// A PACK archive registered as the game registers its data archives: as each of them in turn, with the
// entries the game requires of it, then plainly; every directory entry looked up by name and read to its end.

#include <cstdlib>
#include <vector>

#include "engine/file/TovPackFileLoader.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/shell/GamePackFiles.h"
#include "platform/fs/File.h"

namespace {

constexpr const char* kScratchName = "fuzz.dat";

// An archive the loader keeps is listed and holds every entry it was required to hold; one it refused is gone.
void CheckRegistration(const TovPackFileLoader& loader, int added, const GamePackFile& pack) {
    int count = 0;
    const bool listed = loader.GetBucketCount(kScratchName) != 0 || loader.GetDirectory(kScratchName, count) != nullptr;
    if (added != TovPackFileLoader::kAddOk) {
        if (listed)
            std::abort();
        return;
    }
    for (const char* name : pack.entries) {
        platform::fs::File handle;
        std::uint32_t size = 0;
        if (loader.FindFile(name, handle, size) != TovPackFileLoader::kFound)
            std::abort();
    }
}

} // namespace

FuzzVerdict FuzzPackArchive(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::WriteScratchFile(kScratchName, data, size))
        return FuzzVerdict::kRefused;
    TovPackFileLoader loader;
    for (const GamePackFile& pack : kGamePackFiles)
        CheckRegistration(loader, loader.AddPackFile(kScratchName, pack.entries), pack);
    if (loader.AddPackFile(kScratchName) != TovPackFileLoader::kAddOk)
        return FuzzVerdict::kRefused;
    int count = 0;
    const PACKFILEINFO* records = loader.GetDirectory(kScratchName, count);
    std::vector<unsigned char> chunk(4096);
    for (int i = 0; i < count; ++i) {
        platform::fs::File handle;
        std::uint32_t entrySize = 0;
        if (loader.FindFile(records[i].name, handle, entrySize) != TovPackFileLoader::kFound)
            continue;
        for (std::uint32_t done = 0; done < entrySize;) {
            const std::int64_t got = handle.Read(chunk.data(), static_cast<std::uint32_t>(chunk.size()));
            if (got <= 0)
                break;
            done += static_cast<std::uint32_t>(got);
            fuzz::Consume(chunk[0]);
        }
    }
    return FuzzVerdict::kAccepted;
}
