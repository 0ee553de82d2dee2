// A character save ("charaNN.dat") loaded into a registry, as the load screen does, and written back out as
// the next save would write it. The registry starts empty: a load replaces every object anyway, and
// making the 389 default objects would cost more than the load itself.

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/world/MapObjectRegistry.h"

int FuzzRegistrySave(const std::uint8_t* data, std::size_t size) {
    MapObjectRegistry registry(nullptr);
    (void)registry.LoadFromBytes(data, size, "fuzz-chara.dat");
    fuzz::Consume(registry.Serialize().size());
    return 0;
}
