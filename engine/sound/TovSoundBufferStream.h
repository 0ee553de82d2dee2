#pragma once
// A streamed sound (music): one second of buffer in two halves, refilled from its decoder by a worker
// thread of its own at each half-way notification, so that only a second of sound is ever in memory.
// Threading: the owning thread (main thread, or the music worker) calls every public operation; the
// refill thread started by Load touches only this stream's buffer, decoder, atomic flags and level copy
// (the copy under its own lock), and Release waits for it to end.

#include "engine/core/smart_ptr.h"
#include "engine/os/WorkerThread.h"
#include "engine/sound/TovSoundBufferBase.h"
#include "engine/sound/TovSoundDecoder.h"
#include "platform/os/Sync.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

class TovSoundBufferStream : public TovSoundBufferBase {
public:
    enum Result : int {
        kOk = 0,
        kOpenFailed = 1, // no decoder could open the file, or the buffer or thread could not be made
        kNoNotify = 2,   // the buffer refused its notification points
    };
    // How long the refill thread waits for a notification before it looks at `running` again.
    static constexpr std::uint32_t kWaitMs = 30;

    TovSoundBufferStream();
    ~TovSoundBufferStream() override;

    [[nodiscard]] int Load(const char* fileName) override;
    // Stops, ends the refill thread and waits for it, frees the buffer. Nothing when not loaded.
    void Release() override;
    // Plays the ring looping from where it stands; the refill thread stops it after the data ended.
    void Play() override;
    void Restart() override;
    void Stop() override;
    bool IsPlaying() const override { return mPlaying; }

    // Keeps a copy of what is written into the buffer from the next Load on, for the level meter.
    void EnableLevelCapture() { mLevelCapture = true; }
    // The sample at the play position (false unless capturing, playing and a copy exists).
    [[nodiscard]] bool PeekSample(int& sample);
    // 100 * log10(|sample|) / log10(32768), 0 for a zero sample.
    [[nodiscard]] bool GetLevel(float& level);

    bool IsLoaded() const { return mLoaded; }
    // Bytes in one half of the ring (whole sample frames).
    unsigned GetHalfSize() const { return mHalf; }
    // Notifications the refill thread has handled since Load; lets a pumped mixer keep pace with it.
    unsigned GetRefillCount() const { return mRefills; }

private:
    static int RefillProc(void* self);
    int Refill();
    // Fills `n` bytes from the decoder; at the end of the data loops or pads with silence.
    void FillFromDecoder(std::uint8_t* out, unsigned n);
    void CopyToLevel(unsigned offset, const std::uint8_t* bytes, unsigned n);
    std::uint8_t Silence() const { return mFormat.bitsPerSample == 8 ? 0x80 : 0x00; }
    void ReleaseResources();

    platform::os::AutoResetEvent mEvents[2];
    std::atomic<bool> mRunning{false};
    WorkerThread mWorker;
    smart_ptr<TovSoundDecoder> mDecoder;
    std::atomic<bool> mPlaying{false};
    std::atomic<bool> mEnded{false};
    std::atomic<bool> mPadded{false};
    bool mLevelCapture = false;
    bool mCapturing = false; // fixed while the refill thread runs
    bool mLoaded = false;
    std::mutex mLevelLock;
    std::vector<std::uint8_t> mLevelCopy;
    unsigned mHalf = 0;
    std::atomic<unsigned> mRefills{0};
};
