// Cost of the mixer: 32 looping 44.1 kHz stereo buffers mixed by the pumped device, reported as the share
// of real time that one core spends (target: under 3%). Run the Release build.
#include "platform/audio/Device.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

using namespace platform::audio;

namespace {

void MixThirtyTwoBuffers(benchmark::State& state) {
    const auto outputRate = static_cast<std::uint32_t>(state.range(0));
    Device device;
    OpenRequest request;
    request.backend = Backend::Pumped;
    request.format = MakePcmFormat(2, outputRate, 16);
    if (device.Open(request) != Result::Ok) {
        state.SkipWithError("cannot open the pumped device");
        return;
    }
    constexpr int kBuffers = 32;
    constexpr std::uint32_t kBytes = 44100 * 4; // one second each
    std::vector<std::unique_ptr<Buffer>> buffers;
    for (int b = 0; b < kBuffers; ++b) {
        std::unique_ptr<Buffer> buffer;
        if (device.CreateBuffer({kBufferCtrlVolume | kBufferCtrlPan, kBytes, MakePcmFormat(2, 44100, 16)}, buffer) !=
            Result::Ok) {
            state.SkipWithError("cannot create a buffer");
            return;
        }
        void* p1 = nullptr;
        void* p2 = nullptr;
        std::uint32_t n1 = 0, n2 = 0;
        if (buffer->Lock(0, 0, &p1, &n1, &p2, &n2, kLockEntireBuffer) != Result::Ok)
            return;
        auto* samples = static_cast<std::int16_t*>(p1);
        for (std::uint32_t i = 0; i < n1 / 2; ++i)
            samples[i] = static_cast<std::int16_t>(2000.0 * std::sin(i * 0.01 * (b + 1)));
        (void)buffer->Unlock(p1, n1, p2, n2);
        (void)buffer->SetVolume(-600);
        (void)buffer->SetPan((b % 5 - 2) * 1000);
        buffer->Play(kPlayLooping);
        buffers.push_back(std::move(buffer));
    }
    // About 23 ms of output per call, as the sound card asks for it.
    const std::uint32_t frames = outputRate / 43;
    std::vector<std::int16_t> out(frames * 2);
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        (void)device.Render(out.data(), frames);
        benchmark::DoNotOptimize(out.data());
    }
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const double audioSeconds = static_cast<double>(state.iterations()) * frames / outputRate;
    // CPU time over the duration of the sound mixed: the share of one core, in percent.
    state.counters["percent_of_core"] = audioSeconds > 0 ? 100.0 * cpuSeconds / audioSeconds : 0.0;
}

} // namespace

// 44.1 kHz output (no resampling) and the game's 22.05 kHz output (resampled down).
BENCHMARK(MixThirtyTwoBuffers)->Arg(44100)->Arg(22050)->Unit(benchmark::kMicrosecond);
