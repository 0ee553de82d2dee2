// The settings record ("data/system.dat") read from its file image, and written back as at exit.

#include <span>

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/world/SystemData.h"

FuzzVerdict FuzzSettingsRecord(const std::uint8_t* data, std::size_t size) {
    SystemData settings(".");
    if (!settings.ReadFileImage(std::span<const std::uint8_t>(data, size)))
        return FuzzVerdict::kRefused;
    fuzz::Consume(settings.WriteFileImage().size());
    return FuzzVerdict::kAccepted;
}
