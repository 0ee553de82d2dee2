/*
 * Streams a sound through a one-second ring of two halves. Load opens a decoder, makes the buffer
 * with notifications at its start and middle, fills the first half and starts a refill thread.
 * Each notification wakes that thread, which rewrites the half that just played while the other
 * plays. When non-looping data ends, it pads with silence, writes one silent half, then stops the
 * buffer. An optional copy of the ring, under mLevelLock, feeds PeekSample and GetLevel.
 */
#include "engine/sound/TovSoundBufferStream.h"

#include "engine/log/TovLog.h"
#include "engine/sound/TovSoundBuffer.h"
#include "engine/sound/TovSoundDecoderFactory.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Runs on the mixing thread with the device locked: it only wakes the refill thread.
void SignalEvent(void* event) {
    static_cast<platform::os::AutoResetEvent*>(event)->Set();
}

constexpr std::uint32_t kStreamFlags = platform::audio::kBufferGetCurrentPosition2 |
                                       platform::audio::kBufferCtrlPositionNotify | platform::audio::kBufferCtrlVolume |
                                       platform::audio::kBufferCtrlPan | platform::audio::kBufferCtrlFrequency |
                                       platform::audio::kBufferLocSoftware;

} // namespace

TovSoundBufferStream::TovSoundBufferStream() {
    mLoop = true;
}

// Release joins the refill thread first, so nothing else touches the level copy or decoder when
// they are dropped below.
TovSoundBufferStream::~TovSoundBufferStream() {
    Release();
    {
        std::lock_guard lock(mLevelLock);
        std::vector<std::uint8_t>().swap(mLevelCopy);
    }
    mDecoder = nullptr;
    (void)mWorker.Close();
}

int TovSoundBufferStream::Load(const char* fileName) {
    const std::string name = fileName != nullptr ? fileName : ""; // Restart passes our own mName
    Release();
    smart_ptr<TovSoundDecoderFactory>& factory = TovSoundDecoderFactory::Global();
    if (!factory) {
        TovLog::Printf("%s: no sound decoders registered", name.c_str());
        return kOpenFailed;
    }
    smart_ptr<TovSoundDecoder> decoder;
    (void)factory->CreateDecoder(name.c_str(), decoder);
    if (!decoder || decoder->Open(name.c_str()) != 0) {
        TovSoundBuffer::LogOpenFailure(name.c_str());
        return kOpenFailed;
    }

    const unsigned bits = decoder->GetBitsPerSample();
    const platform::audio::WaveFormat format =
        platform::audio::MakePcmFormat(decoder->GetChannels(), decoder->GetSampleRate(), bits);
    // A zero block size would divide by zero in the half computation below, so such formats fail
    // before any buffer is made.
    if (format.blockAlign == 0 || format.avgBytesPerSec == 0) {
        TovLog::Printf("%s: sound format not playable", name.c_str());
        return kOpenFailed;
    }
    // Half a second, cut to whole sample frames so that both halves start on a frame at any rate.
    unsigned half = format.avgBytesPerSec / 2;
    // For 44.1 kHz 16-bit stereo the half is 88200 bytes; for 11025 Hz 16-bit stereo it is 22050,
    // cut to 22048 to end on a 4-byte frame.
    half -= half % format.blockAlign;
    if (half == 0)
        half = format.blockAlign;
    mFormat = format;
    if (CreateBuffer(format, 2 * half, kStreamFlags) != 0)
        return kOpenFailed;

    mEvents[0].Reset();
    mEvents[1].Reset();
    // Event 0 fires as play reaches the start of the ring, event 1 as it reaches the middle;
    // Refill tells them apart by index.
    const platform::audio::Notification points[2] = {{0, SignalEvent, &mEvents[0]}, {half, SignalEvent, &mEvents[1]}};
    if (mBuffer->SetNotificationPositions(points) != platform::audio::Result::Ok) {
        TovLog::Printf("%s: stream notifications refused", name.c_str());
        mBuffer.reset();
        return kNoNotify;
    }

    // The first half holds the start of the sound; the second starts silent and is filled as play begins.
    void* p1 = nullptr;
    void* p2 = nullptr;
    std::uint32_t n1 = 0, n2 = 0;
    if (mBuffer->Lock(0, 0, &p1, &n1, &p2, &n2, platform::audio::kLockEntireBuffer) != platform::audio::Result::Ok) {
        mBuffer.reset();
        return kOpenFailed;
    }
    auto* bytes = static_cast<std::uint8_t*>(p1);
    const unsigned got = decoder->ReadFully(bytes, half);
    std::memset(bytes + got, Silence(), n1 - got);
    mCapturing = mLevelCapture;
    {
        std::lock_guard lock(mLevelLock);
        // The copy mirrors the whole ring from offset 0, so buffer positions index it directly.
        if (mCapturing)
            mLevelCopy.assign(bytes, bytes + n1);
        else
            std::vector<std::uint8_t>().swap(mLevelCopy);
    }
    (void)mBuffer->Unlock(p1, n1, p2, n2);

    mDecoder = decoder;
    mName = name;
    mFrequency = mBuffer->GetFrequency();
    mHalf = half;
    mRefills = 0;
    mPlaying = false;
    mEnded = false;
    mPadded = false;
    // Set before the thread starts, never by the thread itself: a Release right after Load must see it.
    mRunning = true;
    mWorker.Set(this, &TovSoundBufferStream::RefillProc);
    if (!mWorker.Start()) {
        TovLog::Printf("%s: the stream's refill thread cannot be started", name.c_str());
        mRunning = false;
        mBuffer.reset();
        return kOpenFailed;
    }
    mLoaded = true;
    return kOk;
}

void TovSoundBufferStream::Release() {
    if (!mLoaded)
        return;
    // Stopped before the thread is told to end; Wait returns once Refill next sees mRunning,
    // within about kWaitMs.
    StopSilently();
    mRunning = false;
    (void)mWorker.Wait();
    (void)mWorker.Close();
    mEvents[0].Reset();
    mEvents[1].Reset();
    mBuffer.reset();
    mPlaying = false;
    mLoaded = false;
}

void TovSoundBufferStream::Play() {
    if (!mBuffer)
        return;
    mPlaying = true;
    mEnded = false;
    // The ring always loops on the device; whether the sound repeats is decided in FillFromDecoder
    // by mLoop.
    mBuffer->Play(platform::audio::kPlayLooping);
}

void TovSoundBufferStream::Restart() {
    if (!mBuffer)
        return;
    const std::string name = mName;
    Release();
    if (Load(name.c_str()) == kOk)
        Play();
}

void TovSoundBufferStream::Stop() {
    if (!mBuffer)
        return;
    mPlaying = false;
    mBuffer->Stop();
}

bool TovSoundBufferStream::PeekSample(int& sample) {
    if (!mCapturing || !mPlaying || !mBuffer)
        return false;
    std::uint32_t play = 0;
    mBuffer->GetCurrentPosition(&play, nullptr);
    std::lock_guard lock(mLevelLock);
    if (mLevelCopy.empty())
        return false;
    if (mFormat.bitsPerSample == 8) {
        if (play >= mLevelCopy.size())
            return false;
        // 8-bit samples are unsigned: 0x80 becomes 0 and 0xFF becomes 32512, on the 16-bit scale.
        sample = (static_cast<int>(mLevelCopy[play]) - 128) * 256;
        return true;
    }
    // The offset is rounded down to even and two bytes joined little-endian: 0x00 then 0x80 give
    // -32768.
    play &= ~1u;
    if (play + 2 > mLevelCopy.size())
        return false;
    sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(mLevelCopy[play] | (mLevelCopy[play + 1] << 8)));
    return true;
}

bool TovSoundBufferStream::GetLevel(float& level) {
    int sample = 0;
    if (!PeekSample(sample))
        return false;
    if (sample == 0) {
        level = 0.0f;
        return true;
    }
    // Full scale reads 100: |sample| 32768 gives 100, 1 gives 0, and 328 about 55.7.
    level = static_cast<float>(100.0 * std::log10(std::abs(static_cast<double>(sample))) / std::log10(32768.0));
    return true;
}

int TovSoundBufferStream::RefillProc(void* self) {
    return static_cast<TovSoundBufferStream*>(self)->Refill();
}

void TovSoundBufferStream::FillFromDecoder(std::uint8_t* out, unsigned n) {
    unsigned got = mDecoder->ReadFully(out, n);
    if (got == n)
        return;
    mDecoder->Rewind();
    // The decoder has already been rewound; without looping the rest of the half becomes silence
    // and mPadded marks the first stage of the ending.
    if (!mLoop) {
        std::memset(out + got, Silence(), n - got);
        mPadded = true;
        return;
    }
    // A looping sound shorter than the half repeats until the half is full, rather than leaving older data
    // in the rest; an empty sound leaves silence instead of spinning.
    while (got < n) {
        const unsigned more = mDecoder->ReadFully(out + got, n - got);
        if (more == 0) {
            std::memset(out + got, Silence(), n - got);
            break;
        }
        got += more;
        if (got < n)
            mDecoder->Rewind();
    }
}

void TovSoundBufferStream::CopyToLevel(unsigned offset, const std::uint8_t* bytes, unsigned n) {
    if (!mCapturing)
        return;
    std::lock_guard lock(mLevelLock);
    if (offset + n <= mLevelCopy.size())
        std::memcpy(mLevelCopy.data() + offset, bytes, n);
}

int TovSoundBufferStream::Refill() {
    platform::os::AutoResetEvent* events[2] = {&mEvents[0], &mEvents[1]};
    for (;;) {
        // The timeout only lets the loop look at mRunning again; any other negative result ends
        // the thread.
        const int which = platform::os::WaitAny(events, 2, kWaitMs);
        if ((which != platform::os::kWaitTimeout && which < 0) || !mRunning)
            break;
        if (which == platform::os::kWaitTimeout)
            continue;
        // The start of the ring was reached: the second half has just played; the middle: the first half.
        const unsigned offset = which == 0 ? mHalf : 0;
        void* p1 = nullptr;
        void* p2 = nullptr;
        std::uint32_t n1 = 0, n2 = 0;
        // A refused lock skips this half but still counts the notification.
        if (mBuffer->Lock(offset, mHalf, &p1, &n1, &p2, &n2, 0) != platform::audio::Result::Ok) {
            ++mRefills;
            continue;
        }
        auto* bytes = static_cast<std::uint8_t*>(p1);
        // Third stage of the ending: the padded half has now played through, so this half is
        // silenced and the buffer stopped.
        if (mEnded) {
            std::memset(bytes, Silence(), n1);
            CopyToLevel(offset, bytes, n1);
            (void)mBuffer->Unlock(p1, n1, p2, n2);
            Stop();
            ++mRefills;
            continue;
        }
        // Second stage: the half after the padded one is written silent, so the next notification
        // stops play.
        if (mPadded) {
            std::memset(bytes, Silence(), n1);
            mEnded = true;
            mPadded = false;
        } else {
            FillFromDecoder(bytes, n1);
        }
        CopyToLevel(offset, bytes, n1);
        (void)mBuffer->Unlock(p1, n1, p2, n2);
        ++mRefills;
    }
    return 0;
}
