// A PACK archive registered as the game registers its data archives, every directory entry looked up
// by name and read to its end.

#include <vector>

#include "engine/file/TovPackFileLoader.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "platform/fs/File.h"

FuzzVerdict FuzzPackArchive(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::WriteScratchFile("fuzz.dat", data, size))
        return FuzzVerdict::kRefused;
    TovPackFileLoader loader;
    if (loader.AddPackFile("fuzz.dat") != TovPackFileLoader::kAddOk)
        return FuzzVerdict::kRefused;
    int count = 0;
    const PACKFILEINFO* records = loader.GetDirectory("fuzz.dat", count);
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
