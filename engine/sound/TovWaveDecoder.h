#pragma once
// RIFF WAVE files of PCM: finds the "fmt " and "data" chunks within the first 512 bytes and reads the
// data chunk, and only it, as sound.

#include "engine/file/TovFileRead.h"
#include "engine/sound/TovSoundDecoder.h"

#include <cstdint>

class TovWaveDecoder : public TovSoundDecoder {
public:
    enum Result : int {
        kOk = 0,
        kCannotOpen = 1, // the file does not exist
        kBadFile = 2,    // not a WAVE file, a needed chunk out of reach, or a format we cannot play
    };
    // How much of the file the chunk walk looks at.
    static constexpr unsigned kHeaderBytes = 512;

    // The "fmt " chunk's fields.
    struct Format {
        std::uint16_t formatTag = 0;
        std::uint16_t channels = 0;
        std::uint32_t samplesPerSec = 0;
        std::uint32_t avgBytesPerSec = 0;
        std::uint16_t blockAlign = 0;
        std::uint16_t bitsPerSample = 0;
        std::uint16_t extraSize = 0;
    };

    TovSoundDecoder* Clone() const override { return new TovWaveDecoder(); }
    // Claims files that begin with "RIFF" and have "WAVE" at 8 (0); 1 when the file is missing, 2 otherwise.
    // A claimed file that then fails to open fails its load instead of playing as silence.
    int Probe(const char* fileName) override;
    int Open(const char* fileName) override;
    int Read(void* buffer, unsigned n) override;
    void Rewind() override;
    void Close() override;
    unsigned GetDataSize() const override { return mDataSize; }
    unsigned GetSampleRate() const override { return mFormat.samplesPerSec; }
    unsigned GetChannels() const override { return mFormat.channels; }
    unsigned GetBitsPerSample() const override { return mFormat.bitsPerSample; }
    const Format& GetFormat() const { return mFormat; }
    unsigned GetDataOffset() const { return mDataOffset; }

private:
    int Fail(const char* fileName, const char* why);

    Format mFormat;
    TovFileRead mFile;
    unsigned mDataSize = 0;
    unsigned mDataOffset = 0;
    unsigned mRemaining = 0; // bytes of the data chunk not read yet
};
