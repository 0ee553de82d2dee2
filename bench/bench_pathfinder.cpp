// The searches of the tile path finder, each one a search, not a kept plan handed out again. Dropping the
// kept plans also builds the finder's table of blocked cells anew, a pass over the whole grid: the long
// searches drop them outside the measured time, the short walk asks for a walk not kept instead.
//
// Worst case of the tile path finder: an open 80 x 80 map searched from one corner to the other, so
// that nearly every cell is expanded before the goal comes off the open list.

#include "game/world/Place.h"
#include "tools/lib/MapWriter.h"

#include <benchmark/benchmark.h>

namespace {

void ForgetPlansUntimed(benchmark::State& state, Place& place) {
    state.PauseTiming();
    place.GetPathFinder().ForgetPlans();
    state.ResumeTiming();
}

void BM_OpenMapCornerToCorner(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<unsigned char> bytes = MapImage::Open(side, side).ToBytes();
    Place place;
    if (place.LoadMapData(bytes.data(), bytes.size(), "open.map") != 0) {
        state.SkipWithError("map not loaded");
        return;
    }
    smart_ptr<TilePath> path;
    for (auto _ : state) {
        ForgetPlansUntimed(state, place);
        const bool found = place.FindPath(0, 0, side - 1, side - 1, path);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(path->data());
    }
    state.counters["path_length"] = static_cast<double>(path->size());
}

void BM_WallsWithOneGap(benchmark::State& state) {
    // Rows of walls with one gap each, alternating sides: a long winding path with many turns.
    std::vector<std::string> rows;
    for (int y = 0; y < 80; ++y) {
        std::string row(80, '.');
        if (y % 4 == 2) {
            row.assign(80, '#');
            row[(y / 4) % 2 == 0 ? 79 : 0] = '.';
        }
        rows.push_back(row);
    }
    const std::vector<unsigned char> bytes = MapImage::FromRows(rows).ToBytes();
    Place place;
    if (place.LoadMapData(bytes.data(), bytes.size(), "walls.map") != 0) {
        state.SkipWithError("map not loaded");
        return;
    }
    smart_ptr<TilePath> path;
    for (auto _ : state) {
        ForgetPlansUntimed(state, place);
        const bool found = place.FindPath(0, 0, 0, 79, path);
        benchmark::DoNotOptimize(found);
    }
    state.counters["path_length"] = static_cast<double>(path->size());
}

// A walk of a few tiles in the middle of an open map: the search expands a small neighbourhood, so its time
// must not grow with the size of the grid. Pausing the timer costs about as much as such a walk, so each
// step walks from another tile of a 64 x 64 block instead: more walks than the finder keeps plans, so
// none is kept by the time it comes round again.
void BM_ShortWalk(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<unsigned char> bytes = MapImage::Open(side, side).ToBytes();
    Place place;
    if (place.LoadMapData(bytes.data(), bytes.size(), "open.map") != 0) {
        state.SkipWithError("map not loaded");
        return;
    }
    constexpr int kBlock = 64;
    constexpr int kWalks = kBlock * kBlock + kBlock; // more than the 4096 plans the finder keeps
    const int corner = side / 2 - kBlock / 2;
    smart_ptr<TilePath> path;
    int walk = 0;
    for (auto _ : state) {
        const int x = corner + walk % kBlock, y = corner + walk / kBlock;
        walk = (walk + 1) % kWalks;
        const bool found = place.FindPath(x, y, x + 3, y + 2, path);
        benchmark::DoNotOptimize(found);
    }
    if (place.GetPathFinder().GetReusedPlanCount() != 0) {
        state.SkipWithError("a kept plan was handed out: the walks measured were not all searches");
        return;
    }
    state.counters["path_length"] = static_cast<double>(path->size());
}

} // namespace

BENCHMARK(BM_ShortWalk)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenMapCornerToCorner)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WallsWithOneGap)->Unit(benchmark::kMicrosecond);
