// A RIFF WAVE file through the engine's WAVE decoder, decoded to the end.

#include "engine/sound/TovWaveDecoder.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/SoundDecoderFuzz.h"

FuzzVerdict FuzzWaveDecoder(const std::uint8_t* data, std::size_t size) {
    TovWaveDecoder decoder;
    return fuzz::DecodeToTheEnd(decoder, "fuzz.wav", data, size) ? FuzzVerdict::kAccepted : FuzzVerdict::kRefused;
}
