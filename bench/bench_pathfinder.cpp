// The searches of the tile path finder (the finder's kept plans are dropped before each one).
//
// Worst case of the tile path finder: an open 80 x 80 map searched from one corner to the other, so
// that nearly every cell is expanded before the goal comes off the open list.

#include "game/world/Place.h"
#include "tools/lib/MapWriter.h"

#include <benchmark/benchmark.h>

namespace {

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
        place.GetPathFinder().ForgetPlans(); // measure the search, not a kept plan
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
        place.GetPathFinder().ForgetPlans(); // measure the search, not a kept plan
        const bool found = place.FindPath(0, 0, 0, 79, path);
        benchmark::DoNotOptimize(found);
    }
    state.counters["path_length"] = static_cast<double>(path->size());
}

// A walk of a few tiles in the middle of an open map: the search expands a small neighbourhood, so its time
// must not grow with the size of the grid.
void BM_ShortWalk(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<unsigned char> bytes = MapImage::Open(side, side).ToBytes();
    Place place;
    if (place.LoadMapData(bytes.data(), bytes.size(), "open.map") != 0) {
        state.SkipWithError("map not loaded");
        return;
    }
    const int mid = side / 2;
    smart_ptr<TilePath> path;
    for (auto _ : state) {
        place.GetPathFinder().ForgetPlans(); // measure the search, not a kept plan
        const bool found = place.FindPath(mid, mid, mid + 3, mid + 2, path);
        benchmark::DoNotOptimize(found);
    }
    state.counters["path_length"] = static_cast<double>(path->size());
}

} // namespace

BENCHMARK(BM_ShortWalk)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenMapCornerToCorner)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WallsWithOneGap)->Unit(benchmark::kMicrosecond);
