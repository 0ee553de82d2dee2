// A state-block slot file ("flagNN.dat") loaded as a saved game is, then written back as the next save.

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/world/StateBlock.h"

FuzzVerdict FuzzStateBlockSlot(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::WriteScratchFile("flag00.dat", data, size))
        return FuzzVerdict::kRefused;
    StateBlock block(".");
    const StateBlock::LoadOutcome outcome = block.LoadFile("flag00.dat");
    if (!StateBlock::IsLoaded(outcome))
        return FuzzVerdict::kRefused;
    fuzz::Consume(block.GetDayIndex(), block.GetPartner(), block.CountCompanions());
    fuzz::Consume(block.WriteImage().size());
    return FuzzVerdict::kAccepted;
}
