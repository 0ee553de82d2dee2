// A character save ("charaNN.dat") loaded into a registry, as the load screen does, and written back out as
// the next save would write it. The registry starts empty: a load replaces every object anyway, and
// making the 389 default objects would cost more than the load itself.

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/world/MapObjectRegistry.h"

FuzzVerdict FuzzRegistrySave(const std::uint8_t* data, std::size_t size) {
    MapObjectRegistry registry(nullptr);
    const bool loaded = registry.LoadFromBytes(data, size, "fuzz-chara.dat") == MapObjectRegistry::kLoadOk;
    fuzz::Consume(registry.Serialize().size());
    return loaded ? FuzzVerdict::kAccepted : FuzzVerdict::kRefused;
}
