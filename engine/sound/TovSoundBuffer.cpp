/*
 * Loads a sound whole into one device buffer. Load gets a decoder from the global factory, opens
 * it, builds the PCM format from its channels, rate and bit depth, copies all its data into the
 * buffer and closes the decoder. A decoder that knows its size is read straight into the locked
 * buffer; one that does not is first decoded into a vector. Play, Restart and Stop do nothing
 * without a buffer.
 */
#include "engine/sound/TovSoundBuffer.h"

#include "engine/core/smart_ptr.h"
#include "engine/log/TovLog.h"
#include "engine/sound/TovSoundDecoder.h"
#include "engine/sound/TovSoundDecoderFactory.h"

#include <cstring>
#include <vector>

namespace {

constexpr unsigned kChunk = 64 * 1024;

} // namespace

// Writes the shared open-failure line; the stream class calls it too, so both log the same text.
void TovSoundBuffer::LogOpenFailure(const char* fileName) {
    // " TovSoundBuffer::Load() %s" + "file open failed", in the game's Shift-JIS.
    TovLog::Printf(" TovSoundBuffer::Load() %s "
                   "\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x49\x81\x5B\x83\x76\x83\x93\x82\xC9\x8E\xB8\x94\x73",
                   fileName != nullptr ? fileName : "(null)");
}

TovSoundBuffer::~TovSoundBuffer() {
    Release();
}

int TovSoundBuffer::Load(const char* fileName) {
    Release();
    smart_ptr<TovSoundDecoderFactory>& factory = TovSoundDecoderFactory::Global();
    if (!factory) {
        TovLog::Printf("%s: no sound decoders registered", fileName != nullptr ? fileName : "(null)");
        return kOpenFailed;
    }
    smart_ptr<TovSoundDecoder> decoder;
    (void)factory->CreateDecoder(fileName, decoder);
    // A missing file, or one of a known kind that does not decode, fails here rather than playing silence.
    if (!decoder || decoder->Open(fileName) != 0) {
        LogOpenFailure(fileName);
        return kOpenFailed;
    }
    const unsigned bits = decoder->GetBitsPerSample();
    const platform::audio::WaveFormat format =
        platform::audio::MakePcmFormat(decoder->GetChannels(), decoder->GetSampleRate(), bits);
    // Silence is 0x80 for 8-bit PCM, whose unsigned samples centre there, and 0 for signed 16-bit.
    const std::uint8_t silence = bits == 8 ? 0x80 : 0x00;

    // Ogg does not know its size in advance: decode it first, then make a buffer of what came.
    std::vector<std::uint8_t> decoded;
    unsigned size = decoder->GetDataSize();
    // Decoding goes in 64 KiB steps until a short read: a 150000-byte sound fills two chunks, then
    // 18928 bytes of a third, giving size 150000; exactly 131072 bytes ends on a third read of 0.
    if (size == 0) {
        for (;;) {
            const std::size_t at = decoded.size();
            // Checked before each chunk, so at most kMaxDecodedBytes, 1024 chunks, are kept.
            if (at >= kMaxDecodedBytes) {
                TovLog::Printf("%s: longer than %u bytes of sound; the rest is left out", fileName, kMaxDecodedBytes);
                break;
            }
            decoded.resize(at + kChunk);
            const unsigned got = decoder->ReadFully(decoded.data() + at, kChunk);
            decoded.resize(at + got);
            if (got < kChunk)
                break;
        }
        size = static_cast<unsigned>(decoded.size());
    }
    if (CreateBuffer(format, size,
                     platform::audio::kBufferCtrlVolume | platform::audio::kBufferCtrlPan |
                         platform::audio::kBufferLocSoftware) != 0) {
        decoder->Close();
        return kBufferFailed;
    }
    void* p1 = nullptr;
    void* p2 = nullptr;
    std::uint32_t n1 = 0, n2 = 0;
    if (mBuffer->Lock(0, 0, &p1, &n1, &p2, &n2, platform::audio::kLockEntireBuffer) != platform::audio::Result::Ok) {
        mBuffer.reset();
        decoder->Close();
        return kBufferFailed;
    }
    auto* bytes = static_cast<std::uint8_t*>(p1);
    unsigned filled = 0;
    // Decoded data is copied as it stands; otherwise the known-size decoder reads straight into
    // the buffer, and any shortfall becomes silence below.
    if (!decoded.empty()) {
        std::memcpy(bytes, decoded.data(), n1);
        filled = n1;
    } else {
        filled = decoder->ReadFully(bytes, n1);
    }
    if (filled < n1)
        std::memset(bytes + filled, silence, n1 - filled);
    (void)mBuffer->Unlock(p1, n1, p2, n2);
    (void)mBuffer->SetCurrentPosition(0);
    decoder->Close();
    mFormat = format;
    mName = fileName;
    mSize = size;
    mFrequency = mBuffer->GetFrequency();
    return kOk;
}

void TovSoundBuffer::Release() {
    if (!mBuffer)
        return;
    // Stopped before the buffer is freed; mName and mFormat are left as they were.
    Stop();
    mBuffer.reset();
    mSize = 0;
}

void TovSoundBuffer::Play() {
    if (!mBuffer)
        return;
    (void)mBuffer->SetCurrentPosition(0);
    mBuffer->Play(mLoop ? platform::audio::kPlayLooping : 0);
}

void TovSoundBuffer::Restart() {
    if (!mBuffer)
        return;
    (void)mBuffer->SetCurrentPosition(0);
    Play();
}

void TovSoundBuffer::Stop() {
    if (mBuffer)
        mBuffer->Stop();
}

bool TovSoundBuffer::IsPlaying() const {
    return mBuffer && (mBuffer->GetStatus() & platform::audio::kStatusPlaying) != 0;
}
