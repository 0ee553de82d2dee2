#pragma once
// A sound the game plays: one secondary buffer of the sound device with its format and the file it came
// from. Every instance is known to the sound device while it lives. A buffer is used by one owning thread
// at a time; a stream's refill thread reads only `mLoop` of this base, which is atomic.

#include "platform/audio/AudioTypes.h"
#include "platform/audio/Buffer.h"

#include <atomic>
#include <memory>
#include <string>

class TovSoundDevice;

class TovSoundBufferBase {
public:
    TovSoundBufferBase();
    virtual ~TovSoundBufferBase();
    TovSoundBufferBase(const TovSoundBufferBase&) = delete;
    TovSoundBufferBase& operator=(const TovSoundBufferBase&) = delete;

    [[nodiscard]] virtual int Load(const char* fileName) = 0;
    virtual void Release() = 0;
    virtual void Play() = 0;
    virtual void Restart() = 0;
    virtual void Stop() = 0;
    // Stops through Stop() with the volume at silence for the moment of the stop; the volume is kept.
    virtual void StopSilently();
    // When playing: remembers it and stops.
    virtual void Pause();
    // When paused: plays again.
    virtual void Resume();
    virtual bool IsPlaying() const = 0;

    // Percent 0..100 (clamped): 0 is silence, else 2000 * log10(percent / 100) hundredths of a decibel,
    // truncated toward zero. Applies to the current buffer only; a new Load starts at full volume.
    void SetVolume(int percent);
    // -100 (left) .. 100 (right), clamped.
    void SetPan(int pan);
    static int PercentToHundredthsDb(int percent);

    void SetLoop(bool loop) { mLoop = loop; }
    bool GetLoop() const { return mLoop; }
    bool IsPaused() const { return mPaused; }
    const std::string& GetName() const { return mName; }
    unsigned GetFrequency() const { return mFrequency; }
    const platform::audio::WaveFormat& GetFormat() const { return mFormat; }
    bool HasBuffer() const { return mBuffer != nullptr; }

protected:
    // Makes the secondary buffer on the sound device: 0, or 2 on failure (logged).
    [[nodiscard]] int CreateBuffer(const platform::audio::WaveFormat& format, unsigned size, unsigned flags);

    std::unique_ptr<platform::audio::Buffer> mBuffer;
    platform::audio::WaveFormat mFormat;
    std::string mName;
    std::atomic<bool> mLoop{false};
    unsigned mFrequency = 0;
    bool mPaused = false;

private:
    TovSoundDevice* mDevice; // the device this buffer registered with
};
