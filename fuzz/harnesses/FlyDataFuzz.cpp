// A fly spawn data file ("flyNN.txt") read from memory as the fly-swatting game reads it, and every spawn
// record read back. A usable file must give a length whose frame count fits an int.

#include <cstdlib>

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/minigames/fly/FlyData.h"

FuzzVerdict FuzzFlyData(const std::uint8_t* data, std::size_t size) {
    FlyData flies;
    if (flies.Parse(reinterpret_cast<const char*>(data), size, "fuzz-fly.txt") != FlyData::kOk)
        return FuzzVerdict::kRefused;
    if (flies.GetLength() < 0 || flies.GetLength() > FlyData::kMaxLength)
        std::abort();
    for (const FlySpawnRecord& record : flies.GetRecords()) {
        fuzz::Consume(record.time, record.type, record.args.size());
        for (int arg : record.args)
            fuzz::Consume(arg);
    }
    return FuzzVerdict::kAccepted;
}
