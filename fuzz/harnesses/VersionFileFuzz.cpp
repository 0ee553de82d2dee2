// The data version file ("data/version.dat") read at start-up, with no settings file beside it. The reader
// has no failure of its own: a file under four bytes is passed over (logged) for the default version.

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/world/SystemData.h"

#include <cstdio>

FuzzVerdict FuzzVersionFile(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::WriteScratchFile("version.dat", data, size))
        return FuzzVerdict::kRefused;
    std::remove("system.dat");
    SystemData settings(".");
    static_cast<void>(settings.Load());
    fuzz::Consume(settings.GetDataVersion());
    return size >= 4 ? FuzzVerdict::kAccepted : FuzzVerdict::kRefused;
}
