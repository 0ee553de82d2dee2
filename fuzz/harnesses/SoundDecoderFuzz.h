#pragma once
// Opens a sound file with the given decoder and decodes it to the end, then once more after a rewind, as
// a looping stream does. False when the decoder refused to open it.

#include <vector>

#include "engine/sound/TovSoundDecoder.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/harnesses/FuzzSink.h"

namespace fuzz {

inline bool DecodeToTheEnd(TovSoundDecoder& decoder, const char* name, const std::uint8_t* data, std::size_t size) {
    if (!WriteScratchFile(name, data, size) || decoder.Open(name) != 0)
        return false;
    std::vector<unsigned char> block(16384);
    // Bounded, so a stream that claims endless data cannot hold a run forever.
    constexpr int kMaxBlocks = 4096;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kMaxBlocks; ++i) {
            const int got = decoder.Read(block.data(), static_cast<unsigned>(block.size()));
            if (got <= 0)
                break;
            Consume(block[static_cast<std::size_t>(got) - 1]);
        }
        decoder.Rewind();
    }
    return true;
}

} // namespace fuzz
