// Start-up: a headless runner created and started on the built sample data (devices, packs, root Init,
// the logo scene), then frames run until the title is the main scene. The logo waits for a click on its
// title picture; it is clicked through as a player in a hurry does (a click every other frame). The
// argument picks the null backend (0) or OpenGL under the offscreen driver (1). Wall time per start, split
// into the runner's Start, the first frame (the logo's first picture) and the frames after it, and the CPU time
// of all the process's threads (llvmpipe's among them when LP_NUM_THREADS gives it some); target: under 1 s of
// CPU. The process's own start (loading, static set-up) is not in it.

#include "game/app/HeadlessRunner.h"
#include "game/world/SceneRequest.h"

#include "bench/SampleGameRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int kFrameLimit = 3600;

void BM_StartToTitle(benchmark::State& state) {
    SampleRunFolder folder;
    if (!folder.Ok()) {
        state.SkipWithError("no sample data: build the sample-data target first");
        return;
    }
    int frames = 0;
    double startSeconds = 0;
    double firstFrameSeconds = 0;
    bool reached = true;
    HeadlessOptions options;
    options.dataDir = folder.Path();
    options.gl = state.range(0) == 1;
    std::unique_ptr<HeadlessRunner> runner;
    for (auto _ : state) {
        // The previous runner's teardown is not start-up; one runner at a time.
        state.PauseTiming();
        runner.reset();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        runner = std::make_unique<HeadlessRunner>(options);
        if (!runner->Start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        startSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        runner->RunFrame();
        firstFrameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        frames = runner->RunUntil(kFrameLimit, [&] {
            if (runner->GetFrame() % 2 == 0)
                runner->Click(600, 100);
            return runner->GetMainSceneId() == SceneId::kTitle;
        });
        reached = reached && runner->GetMainSceneId() == SceneId::kTitle;
    }
    runner.reset();
    state.counters["frames_to_title"] = frames;
    const double perRun = 1000.0 / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
    state.counters["start_ms"] = startSeconds * perRun;
    state.counters["first_frame_ms"] = firstFrameSeconds * perRun;
    state.counters["title_reached"] = reached ? 1 : 0;
}

} // namespace

BENCHMARK(BM_StartToTitle)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
