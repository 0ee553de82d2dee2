#pragma once
// The output used when no sound card opens: a thread of ours that runs the mixer at real time, paced by
// the steady clock, and drops the samples. Buffers, play cursors, notifications and streaming refills
// behave as they do against a card; nothing is heard. Internal to platform/audio; owner thread only.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace platform::audio::detail {

class MixerCore;

class SilentOutput {
public:
    explicit SilentOutput(MixerCore& core) : mCore(core) {}
    ~SilentOutput();
    SilentOutput(const SilentOutput&) = delete;
    SilentOutput& operator=(const SilentOutput&) = delete;

    // Sets the mixer's output format and starts consuming. False when the thread cannot be started.
    [[nodiscard]] bool Open(std::uint32_t rate, std::uint32_t channels);
    void Close();

private:
    void Run(std::uint32_t rate, std::uint32_t channels);

    MixerCore& mCore;
    std::thread mThread;
    std::mutex mStopLock;
    std::condition_variable mStopSignal;
    bool mStop = false;
};

} // namespace platform::audio::detail
