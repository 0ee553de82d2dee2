// An Ogg Vorbis file through the engine's Vorbis decoder, decoded to the end.

#include "engine/sound/TovOggVorbisDecoder.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/SoundDecoderFuzz.h"

FuzzVerdict FuzzOggDecoder(const std::uint8_t* data, std::size_t size) {
    TovOggVorbisDecoder decoder;
    return fuzz::DecodeToTheEnd(decoder, "fuzz.ogg", data, size) ? FuzzVerdict::kAccepted : FuzzVerdict::kRefused;
}
