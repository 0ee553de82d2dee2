#include "platform/audio/SilentOutput.h"

#include "platform/audio/MixerCore.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <vector>

namespace platform::audio::detail {

namespace {

// Mixed in steps of 10 ms: play cursors move as smoothly as with a card's callback.
constexpr std::uint32_t kStepsPerSecond = 100;
constexpr std::uint64_t kNanosPerSecond = 1'000'000'000;
// After a stall longer than this (a suspended process, a debugger) the clock is taken up again from now
// instead of mixing the missed time in one burst.
constexpr auto kLongestCatchUp = std::chrono::milliseconds(250);

} // namespace

SilentOutput::~SilentOutput() {
    Close();
}

bool SilentOutput::Open(std::uint32_t rate, std::uint32_t channels) {
    Close();
    {
        std::lock_guard lock(mCore.mutex);
        mCore.output.rate = rate;
        mCore.output.channels = channels;
        mCore.open = true;
    }
    mStop = false;
    try {
        mThread = std::thread([this, rate, channels] { Run(rate, channels); });
    } catch (const std::system_error&) {
        std::lock_guard lock(mCore.mutex);
        mCore.open = false;
        return false;
    }
    return true;
}

void SilentOutput::Close() {
    if (!mThread.joinable())
        return;
    {
        std::lock_guard lock(mStopLock);
        mStop = true;
    }
    mStopSignal.notify_all();
    mThread.join();
}

void SilentOutput::Run(std::uint32_t rate, std::uint32_t channels) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::int16_t> discard(static_cast<std::size_t>(rate / kStepsPerSecond + 1) * channels);
    Clock::time_point start = Clock::now();
    std::uint64_t mixed = 0; // frames since start
    std::unique_lock stopLock(mStopLock);
    while (!mStop) {
        // Whole frames due by now: the clock decides, so rounding never makes the output drift.
        const auto elapsed = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
        const std::uint64_t due = elapsed / kNanosPerSecond * rate + elapsed % kNanosPerSecond * rate / kNanosPerSecond;
        if (due > mixed + rate * kLongestCatchUp.count() / 1000) {
            start = Clock::now();
            mixed = 0;
            continue;
        }
        stopLock.unlock();
        while (mixed < due) {
            const auto frames =
                static_cast<std::uint32_t>(std::min<std::uint64_t>(due - mixed, rate / kStepsPerSecond));
            {
                std::lock_guard lock(mCore.mutex);
                mCore.RenderLocked(discard.data(), frames);
            }
            mixed += frames;
        }
        stopLock.lock();
        mStopSignal.wait_for(stopLock, std::chrono::nanoseconds(kNanosPerSecond / kStepsPerSecond),
                             [this] { return mStop; });
    }
}

} // namespace platform::audio::detail
