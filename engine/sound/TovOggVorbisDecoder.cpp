/*
 * Decodes Ogg Vorbis through vorbisfile, which pulls bytes from the decoder's own TovFileRead
 * through TovOggCallbacks, with the decoder itself as the data source. Open opens mFile, hands
 * vorbisfile the callbacks and refuses streams that cannot be sought. Read loops ov_read until the
 * request is met. The OggVorbis_File stays zeroed whenever no stream is open, and Rewind reopens
 * the file by the name kept from the last successful Open.
 */
#include "engine/sound/TovOggVorbisDecoder.h"

#include "engine/log/TovLog.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <climits>
#include <cstring>

// vorbisfile's data source callbacks over the decoder's TovFileRead. A null source fails every call.
struct TovOggCallbacks {
    static TovFileRead* File(void* source) {
        return source != nullptr ? &static_cast<TovOggVorbisDecoder*>(source)->mFile : nullptr;
    }

    static size_t Read(void* ptr, size_t size, size_t count, void* source) {
        TovFileRead* file = File(source);
        if (file == nullptr || size == 0 || ptr == nullptr)
            return 0;
        const size_t bytes = size * count;
        // Capped at INT_MAX so the byte count fits the int that TovFileRead::Read returns.
        const auto limited = static_cast<std::uint32_t>(bytes > INT_MAX ? INT_MAX : bytes);
        const int got = file->Read(ptr, limited);
        // vorbisfile counts in elements of `size` bytes, so only whole elements are reported: with
        // size 4 and 10 bytes read, 2 comes back.
        return got > 0 ? static_cast<size_t>(got) / size : 0;
    }

    static int Seek(void* source, ogg_int64_t offset, int whence) {
        TovFileRead* file = File(source);
        if (file == nullptr || whence < 0 || whence > 2)
            return -1;
        // Offsets beyond what TovFileRead addresses are refused rather than cut to their low bits.
        if (offset < INT_MIN || offset > INT_MAX)
            return -1;
        const std::uint32_t size = file->GetSize();
        // whence 0 measures from the start, 1 from the current position and 2 from the end of the
        // file.
        const std::int64_t base = whence == 0 ? 0 : whence == 1 ? file->Tell() : size;
        const std::int64_t target = base + offset;
        // Targets outside the file are refused: in a 1000-byte file, offset -200 from the end
        // gives 800 and is taken, while offset 10 gives 1010 and returns -1.
        if (target < 0 || target > static_cast<std::int64_t>(size))
            return -1;
        (void)file->Seek(static_cast<int>(offset), whence);
        return 0;
    }

    static int Close(void* source) {
        TovFileRead* file = File(source);
        if (file == nullptr)
            return -1;
        file->Close();
        return 0;
    }

    static long Tell(void* source) {
        TovFileRead* file = File(source);
        if (file == nullptr)
            return -1;
        return static_cast<long>(file->Tell());
    }
};

TovOggVorbisDecoder::TovOggVorbisDecoder() : mVorbis(std::make_unique<OggVorbis_File>()) {
    // Zeroed so the OggVorbis_File starts in the same state that Close returns it to.
    std::memset(mVorbis.get(), 0, sizeof(OggVorbis_File));
}

TovOggVorbisDecoder::~TovOggVorbisDecoder() {
    Close();
}

int TovOggVorbisDecoder::Probe(const char* fileName) {
    TovFileRead file;
    if (file.Open(fileName) != TovFileRead::kOk)
        return kCannotOpen;
    char magic[4];
    const bool ogg = file.Read(magic, 4) == 4 && std::memcmp(magic, "OggS", 4) == 0;
    file.Close();
    return ogg ? kOk : kNotVorbis;
}

int TovOggVorbisDecoder::Open(const char* fileName) {
    Close();
    if (fileName == nullptr || mFile.Open(fileName) != TovFileRead::kOk)
        return kCannotOpen;
    const ov_callbacks callbacks = {TovOggCallbacks::Read, TovOggCallbacks::Seek, TovOggCallbacks::Close,
                                    TovOggCallbacks::Tell};
    // Passing the decoder as the data source is how TovOggCallbacks reach mFile.
    if (ov_open_callbacks(this, mVorbis.get(), nullptr, 0, callbacks) != 0) {
        // vorbisfile has cleaned up its state but leaves the source to us.
        TovLog::Printf("%s: Ogg Vorbis stream refused", fileName);
        std::memset(mVorbis.get(), 0, sizeof(OggVorbis_File));
        mFile.Close();
        return kNotVorbis;
    }
    // This stream was accepted by vorbisfile, so unlike the case above it needs ov_clear before
    // being zeroed.
    if (!ov_seekable(mVorbis.get())) {
        TovLog::Printf("%s: Ogg Vorbis stream cannot be sought", fileName);
        ov_clear(mVorbis.get());
        std::memset(mVorbis.get(), 0, sizeof(OggVorbis_File));
        mFile.Close();
        return kNotSeekable;
    }
    // The name is kept only on success, so Rewind reopens the last file that opened.
    mFileName = fileName;
    mIsOpen = true;
    return kOk;
}

int TovOggVorbisDecoder::Read(void* buffer, unsigned n) {
    if (!mIsOpen || buffer == nullptr)
        return 0;
    auto* out = static_cast<char*>(buffer);
    unsigned done = 0;
    while (done < n) {
        const unsigned want = n - done > static_cast<unsigned>(INT_MAX) ? INT_MAX : n - done;
        int section = 0;
        // Arguments 0, 2, 1 ask ov_read for little-endian, 16-bit, signed samples, matching
        // GetBitsPerSample; the reported section is not used.
        const long got = ov_read(mVorbis.get(), out + done, static_cast<int>(want), 0, 2, 1, &section);
        if (got <= 0)
            break; // end of stream or a damaged stretch: what came so far is the answer
        done += static_cast<unsigned>(got);
    }
    return static_cast<int>(done);
}

void TovOggVorbisDecoder::Rewind() {
    // Copied first, so Open is never handed a pointer into the mFileName it assigns.
    const std::string name = mFileName;
    if (!name.empty())
        (void)Open(name.c_str());
}

void TovOggVorbisDecoder::Close() {
    if (mIsOpen) {
        ov_clear(mVorbis.get());
        std::memset(mVorbis.get(), 0, sizeof(OggVorbis_File));
        mIsOpen = false;
    }
    mFile.Close();
}

unsigned TovOggVorbisDecoder::GetSampleRate() const {
    if (!mIsOpen)
        return 0;
    // Index -1 asks vorbisfile for the current logical bitstream; a missing info or a non-positive
    // value gives 0.
    const vorbis_info* info = ov_info(mVorbis.get(), -1);
    return info != nullptr && info->rate > 0 ? static_cast<unsigned>(info->rate) : 0;
}

unsigned TovOggVorbisDecoder::GetChannels() const {
    if (!mIsOpen)
        return 0;
    const vorbis_info* info = ov_info(mVorbis.get(), -1);
    return info != nullptr && info->channels > 0 ? static_cast<unsigned>(info->channels) : 0;
}
