// A character save ("charaNN.dat") loaded into a registry with the default objects, as the load screen
// does, and written back out as the next save would write it.

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/world/MapObjectRegistry.h"

int FuzzRegistrySave(const std::uint8_t* data, std::size_t size) {
    MapObjectRegistry registry(nullptr);
    if (registry.CreateDefaultObjects() != 0)
        return 0;
    (void)registry.LoadFromBytes(data, size, "fuzz-chara.dat");
    fuzz::Consume(registry.Serialize().size());
    return 0;
}
