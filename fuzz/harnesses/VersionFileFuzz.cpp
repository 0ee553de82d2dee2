// The data version file ("data/version.dat") read at start-up, with no settings file beside it.

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/world/SystemData.h"

#include <cstdio>

int FuzzVersionFile(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::WriteScratchFile("version.dat", data, size))
        return 0;
    std::remove("system.dat");
    SystemData settings(".");
    static_cast<void>(settings.Load());
    fuzz::Consume(settings.GetDataVersion());
    return 0;
}
