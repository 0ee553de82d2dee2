#pragma once
// The program's one sound device: opens the mixer's output with the exact format when it can ("priority"
// level) or the device's own format otherwise ("normal" level); without a sound card that output is the
// audio layer's silent one and the game plays without sound. It keeps one silent buffer looping for its
// whole life and knows every live sound buffer. Create, Release and AppendCapsInfo belong to the main
// thread; the buffer registry and GetAudio are safe from any thread.

#include "platform/audio/Device.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class TovSoundBufferBase;

class TovSoundDevice {
public:
    enum Result : int {
        kOk = 0,
        kCreateFailed = 1,       // no output could be opened, not even the silent one
        kNoCooperativeLevel = 2, // kept for callers; the mixer always grants one of the two levels
        kNoLibrary = 3,          // the audio subsystem cannot be started
    };
    enum Level : int {
        kLevelNone = 0,
        kLevelNormal = 1,
        kLevelPriority = 2,
    };

    struct Driver {
        unsigned char guid[16] = {};
        std::string description;
        std::string module;
    };

    TovSoundDevice() = default;
    ~TovSoundDevice();
    TovSoundDevice(const TovSoundDevice&) = delete;
    TovSoundDevice& operator=(const TovSoundDevice&) = delete;

    // The installed device (a built-in one unless Install replaced it).
    static TovSoundDevice& Instance();
    // Makes `device` the one Instance returns (null: the built-in one again); returns the previous one.
    // Buffers must be destroyed before the device they were made on.
    static TovSoundDevice* Install(TovSoundDevice* device);

    // Chooses the output before Create: the sound card (default) or the manually pumped mixer, with
    // failures it should show.
    void UseBackend(platform::audio::Backend backend, const platform::audio::PumpedFaults& faults = {});

    // The window is not needed by the mixer; the parameter stays for callers.
    [[nodiscard]] int Create(void* window, int channels, int samplesPerSecond, int bitsPerSample);
    // Stops the silent loop and closes the output. Safe to call twice.
    void Release();
    // The sound part of the system-information text.
    void AppendCapsInfo(std::string& out) const;
    // Plays one second of 44.1 kHz 16-bit stereo silence looping; false when the buffer cannot be made.
    bool StartSilentLoop();

    platform::audio::Device& GetAudio() { return mAudio; }
    bool IsCreated() const { return mAudio.IsOpen(); }
    int GetCooperativeLevel() const { return mCooperativeLevel; }
    // True when the output runs at the exact format asked for (the "primary buffer" format was set).
    bool HasPrimaryFormat() const { return mPrimaryFormat; }
    const std::vector<Driver>& GetDrivers() const { return mDrivers; }

    // Registry of live sound buffers, kept by the buffers themselves.
    void AddBuffer(TovSoundBufferBase* buffer);
    void RemoveBuffer(TovSoundBufferBase* buffer);
    std::size_t GetBufferCount() const;

private:
    void EnumerateDrivers();

    platform::audio::Device mAudio;
    bool mPrimaryFormat = false;
    int mCooperativeLevel = kLevelNone;
    std::set<TovSoundBufferBase*> mSoundBuffers;
    mutable std::mutex mBuffersLock;
    std::vector<Driver> mDrivers;
    std::unique_ptr<platform::audio::Buffer> mSilentBuffer;
    platform::audio::Backend mBackend = platform::audio::Backend::Sdl;
    platform::audio::PumpedFaults mFaults;
};
