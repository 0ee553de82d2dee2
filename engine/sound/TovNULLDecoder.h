#pragma once
// The decoder of last resort: claims every file and produces endless silence in 44.1 kHz 16-bit stereo.
// Open only tells whether the file exists (loose or packed).

#include "engine/sound/TovSoundDecoder.h"

class TovNULLDecoder : public TovSoundDecoder {
public:
    // Eight seconds of the format below.
    static constexpr unsigned kDataSize = 1411200;

    TovSoundDecoder* Clone() const override { return new TovNULLDecoder(); }
    int Probe(const char*) override { return 0; }
    // 0 when the file exists, 1 otherwise.
    int Open(const char* fileName) override;
    // n zero bytes; never ends.
    int Read(void* buffer, unsigned n) override;
    void Rewind() override {}
    unsigned GetDataSize() const override { return kDataSize; }
    unsigned GetSampleRate() const override { return 44100; }
    unsigned GetChannels() const override { return 2; }
    unsigned GetBitsPerSample() const override { return 16; }
};
