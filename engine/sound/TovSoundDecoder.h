#pragma once
// A source of 16-bit (or 8-bit) PCM for one sound buffer: opened on a file, read in pieces, rewound.
// A decoder belongs to one buffer; a stream's refill thread calls Read and Rewind while its owner leaves
// the decoder alone. Probe touches no member, so prototypes may be probed from any thread.

#include <cstdint>

class TovSoundDecoder {
public:
    virtual ~TovSoundDecoder() = default;

    // A new, closed decoder of the same kind, owned by the caller.
    virtual TovSoundDecoder* Clone() const = 0;
    // 0 when this decoder claims the file, non-zero otherwise.
    virtual int Probe(const char* fileName) = 0;
    // 0 ok, else an error code of the kind.
    virtual int Open(const char* fileName) = 0;
    // Fills up to n bytes of PCM and returns the count; fewer than n means the end of the data.
    virtual int Read(void* buffer, unsigned n) = 0;
    // Back to the start of the PCM data.
    virtual void Rewind() = 0;
    virtual void Close() {}
    // Total PCM bytes when known, else 0.
    virtual unsigned GetDataSize() const = 0;
    virtual unsigned GetSampleRate() const = 0;
    virtual unsigned GetChannels() const = 0;
    virtual unsigned GetBitsPerSample() const = 0;

    // Reads until n bytes came or the data ends; returns the count.
    unsigned ReadFully(std::uint8_t* out, unsigned n) {
        unsigned done = 0;
        while (done < n) {
            const int got = Read(out + done, n - done);
            if (got <= 0)
                break;
            done += static_cast<unsigned>(got);
        }
        return done;
    }
};
