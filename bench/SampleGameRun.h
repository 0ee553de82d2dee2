#pragma once
// For benchmarks that run the real game headless on the built sample data: the tests' private run folder
// (the packs and "game_config.txt" linked in; saves and the log stay out of the dist folder), where loose files
// written by a benchmark win over the packs. Headless runs keep no draw records, so the figures are the
// game's own cost.

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/task/TovTaskManager.h"
#include "platform/gfx/DeviceBase.h"
#include "tests/game/app/HeadlessTestSupport.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

class SampleRunFolder : public HeadlessFolder {
public:
    // False when the sample data has not been built (the sample-data target) or a loose file was not written.
    bool Ok() const { return mOk; }
    void Write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::ofstream out(std::filesystem::path(Path()) / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        mOk = mOk && static_cast<bool>(out);
    }

private:
    bool mOk = HasSampleData();
};

// Batches the device has submitted so far (both backends batch alike; the GL one draws each).
inline std::uint32_t BatchesSoFar() {
    auto* device = dynamic_cast<platform::gfx::DeviceBase*>(TovGraphicsDevice::Get().GetDevice());
    return device != nullptr ? device->BatchCount() : 0;
}

// One frame of every registered task per iteration (what the main loop runs each frame), with the batches
// each frame sent as the counter "batches_per_frame".
inline void TimeFramePasses(benchmark::State& state) {
    TovTaskManager& tasks = TovTaskManager::Instance();
    const std::uint32_t batchesBefore = BatchesSoFar();
    for (auto _ : state) {
        tasks.ApplyPending();
        tasks.RunPass();
    }
    state.counters["batches_per_frame"] =
        static_cast<double>(BatchesSoFar() - batchesBefore) / static_cast<double>(state.iterations());
}
