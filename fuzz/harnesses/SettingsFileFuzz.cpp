// The settings file ("data/system.dat") loaded as at start-up: a file of the wrong size is kept aside under
// a numbered ".bad" name before the defaults take over. The record's image is made as the exit's save makes
// it (not written: a flushed write per input would slow the run a hundredfold).

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/world/SystemData.h"

FuzzVerdict FuzzSettingsFile(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::WriteScratchFile("system.dat", data, size))
        return FuzzVerdict::kRefused;
    SystemData settings(".");
    const SystemData::LoadOutcome outcome = settings.Load();
    fuzz::Consume(static_cast<int>(outcome), settings.GetScreenMode(), settings.GetBgmVolume());
    fuzz::Consume(settings.WriteFileImage().size());
    return outcome == SystemData::LoadOutcome::Loaded ? FuzzVerdict::kAccepted : FuzzVerdict::kRefused;
}
