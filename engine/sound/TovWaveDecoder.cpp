/*
 * Decodes RIFF WAVE files. Probe only checks the 12-byte header. Open reads the first 512 bytes
 * and walks the chunks until both "fmt " and "data" are found. It then checks for 8- or 16-bit
 * mono or stereo PCM at a non-zero rate, trims the data size to the file's real length, and calls
 * Rewind to seek to the data. Read hands out bytes of the data chunk only, counting mRemaining
 * down. Every failure after the file opens goes through Close, which resets all fields.
 */
#include "engine/sound/TovWaveDecoder.h"

#include "engine/log/TovLog.h"
#include "engine/util/TovBytes.h"

#include <cstring>

namespace {

// Little-endian: the bytes 0x10, 0x00 give 16.
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagExtensible = 0xFFFE;

} // namespace

int TovWaveDecoder::Probe(const char* fileName) {
    TovFileRead file;
    if (file.Open(fileName) != TovFileRead::kOk)
        return kCannotOpen;
    unsigned char head[12];
    // A file shorter than 12 bytes reads short and is refused.
    const bool wave = file.Read(head, sizeof head) == static_cast<int>(sizeof head) &&
                      std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
    file.Close();
    return wave ? kOk : kBadFile;
}

int TovWaveDecoder::Fail(const char* fileName, const char* why) {
    TovLog::Printf("%s: WAVE file refused: %s", fileName, why);
    Close();
    return kBadFile;
}

int TovWaveDecoder::Open(const char* fileName) {
    Close();
    if (fileName == nullptr || mFile.Open(fileName) != TovFileRead::kOk)
        return kCannotOpen;
    unsigned char head[kHeaderBytes];
    const int got = mFile.Read(head, kHeaderBytes);
    // A negative read count becomes 0 and is then refused by the 12-byte check.
    const std::uint64_t have = got > 0 ? static_cast<std::uint64_t>(got) : 0;
    if (have < 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return Fail(fileName, "not a RIFF WAVE file");

    // Offsets in 64 bits: a huge chunk size must not wrap the walk back into the header.
    bool haveFormat = false;
    bool haveData = false;
    std::uint64_t at = 12;
    // Chunks may come in either order, and others such as "LIST" are stepped over by their size.
    // Example: "fmt " at 12 with size 16 puts the next chunk at 36, and "data" there gives
    // mDataOffset 44.
    while (!haveFormat || !haveData) {
        // Each chunk's 8-byte header must lie within the bytes read. A huge size moves at past
        // have, which ends the walk here.
        if (at + 8 > have)
            return Fail(fileName, "the fmt or data chunk is not within the first 512 bytes");
        const unsigned char* chunk = head + at;
        const std::uint32_t size = TovReadU32Le(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The 16 bytes of fields must be both declared by the chunk and present in the buffer.
            if (size < 16 || at + 8 + 16 > have)
                return Fail(fileName, "short fmt chunk");
            const unsigned char* f = chunk + 8;
            mFormat.formatTag = Le16(f);
            mFormat.channels = Le16(f + 2);
            mFormat.samplesPerSec = TovReadU32Le(f + 4);
            mFormat.avgBytesPerSec = TovReadU32Le(f + 8);
            mFormat.blockAlign = Le16(f + 12);
            mFormat.bitsPerSample = Le16(f + 14);
            // extraSize is read only when the chunk declares 18 bytes and they are within the
            // buffer; otherwise it is 0.
            mFormat.extraSize = (size >= 18 && at + 8 + 18 <= have) ? Le16(f + 16) : 0;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Only the data chunk's header has to lie within the first 512 bytes. Its contents are
            // read later from the file.
            mDataSize = size;
            // at + 8 is below 512 here, so it fits in unsigned.
            mDataOffset = static_cast<unsigned>(at + 8);
            haveData = true;
        }
        at += 8 + static_cast<std::uint64_t>(size); // no padding to even sizes, as the files were written
    }

    // Anything but plain PCM would play as noise.
    const Format& f = mFormat;
    if ((f.formatTag != kTagPcm && f.formatTag != kTagExtensible) || f.channels < 1 || f.channels > 2 ||
        (f.bitsPerSample != 8 && f.bitsPerSample != 16) || f.samplesPerSec == 0) {
        TovLog::Printf("%s: WAVE format not playable (tag %u, %u channels, %u Hz, %u bits)", fileName,
                       static_cast<unsigned>(f.formatTag), static_cast<unsigned>(f.channels),
                       static_cast<unsigned>(f.samplesPerSec), static_cast<unsigned>(f.bitsPerSample));
        Close();
        return kBadFile;
    }
    // A data chunk that claims more than the file holds is cut to what is there.
    const std::uint32_t fileSize = mFile.GetSize();
    // Example: a 1000-byte file with data at 44 claiming 2000 bytes keeps 956.
    const std::uint32_t available = fileSize > mDataOffset ? fileSize - mDataOffset : 0;
    if (mDataSize > available) {
        TovLog::Printf("%s: WAVE data chunk runs past the end of the file; %u bytes kept", fileName, available);
        mDataSize = available;
    }
    Rewind();
    return kOk;
}

int TovWaveDecoder::Read(void* buffer, unsigned n) {
    if (buffer == nullptr || !mFile.IsOpen())
        return 0;
    // Because of this clamp, reads stop at the end of the data chunk, and once mRemaining reaches
    // 0 every Read returns 0.
    if (n > mRemaining)
        n = mRemaining; // chunks after "data" are not sound
    const int got = mFile.Read(buffer, n);
    // Only the bytes actually read are counted off, so a short or failed read leaves the rest
    // available.
    if (got > 0)
        mRemaining -= static_cast<unsigned>(got);
    return got > 0 ? got : 0;
}

void TovWaveDecoder::Rewind() {
    if (!mFile.IsOpen())
        return;
    (void)mFile.Seek(static_cast<int>(mDataOffset), 0);
    mRemaining = mDataSize;
}

void TovWaveDecoder::Close() {
    mFile.Close();
    // After Close, the rate, channels and bit depth getters report 0.
    mFormat = Format{};
    mDataSize = 0;
    mDataOffset = 0;
    mRemaining = 0;
}
