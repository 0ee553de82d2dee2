#pragma once
// Ogg Vorbis files through vorbisfile, read over TovFileRead (loose file or pack entry), as 16-bit
// signed little-endian PCM.

#include "engine/file/TovFileRead.h"
#include "engine/sound/TovSoundDecoder.h"

#include <memory>
#include <string>

struct OggVorbis_File;

class TovOggVorbisDecoder : public TovSoundDecoder {
public:
    enum Result : int {
        kOk = 0,
        kCannotOpen = 1,  // the file does not exist
        kNotVorbis = 2,   // vorbisfile refused the stream (Probe: the file is not Ogg)
        kNotSeekable = 3, // the stream cannot be sought
    };

    TovOggVorbisDecoder();
    ~TovOggVorbisDecoder() override;
    TovOggVorbisDecoder(const TovOggVorbisDecoder&) = delete;
    TovOggVorbisDecoder& operator=(const TovOggVorbisDecoder&) = delete;

    TovSoundDecoder* Clone() const override { return new TovOggVorbisDecoder(); }
    // 0 when the file begins with "OggS", 1 when it cannot be opened, 2 otherwise.
    int Probe(const char* fileName) override;
    int Open(const char* fileName) override;
    // Decodes until n bytes came or the stream ended (or failed); 0 when not open.
    int Read(void* buffer, unsigned n) override;
    // Opens the file again.
    void Rewind() override;
    void Close() override;
    // Not known in advance.
    unsigned GetDataSize() const override { return 0; }
    unsigned GetSampleRate() const override;
    unsigned GetChannels() const override;
    unsigned GetBitsPerSample() const override { return 16; }

private:
    friend struct TovOggCallbacks;

    std::unique_ptr<OggVorbis_File> mVorbis;
    TovFileRead mFile;
    std::string mFileName;
    bool mIsOpen = false;
};
