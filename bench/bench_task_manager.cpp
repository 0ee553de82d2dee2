// One pass of the task manager over 1,000 registered no-op tasks, spread over a few priorities as a
// frame's tasks are. The per-task figure is the manager's overhead (target: under 50 ns per task).
#include "engine/task/TovTask.h"
#include "engine/task/TovTaskManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct NoOp {
    int calls = 0;
    void Tick() { benchmark::DoNotOptimize(++calls); }
};

void BM_RunPass(benchmark::State& state) {
    const int taskCount = static_cast<int>(state.range(0));
    const int priorities = static_cast<int>(state.range(1));
    TovTaskManager::Scoped scoped;
    NoOp owner;
    std::vector<std::unique_ptr<TovTask<NoOp>>> tasks;
    tasks.reserve(taskCount);
    for (int i = 0; i < taskCount; ++i) {
        tasks.push_back(std::make_unique<TovTask<NoOp>>());
        tasks.back()->Setup(0x80800000u + static_cast<unsigned>(i % priorities), &owner, &NoOp::Tick, true);
    }
    scoped.Get().ApplyPending();
    for (auto _ : state) {
        scoped.Get().ApplyPending();
        scoped.Get().RunPass();
    }
    state.SetItemsProcessed(state.iterations() * taskCount);
    state.counters["ns_per_task"] = benchmark::Counter(static_cast<double>(state.iterations()) * taskCount,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_RunPass)->Args({1000, 1})->Args({1000, 16})->Args({1000, 1000});
