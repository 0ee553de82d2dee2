// A synthetic school day: every map object of a new game present, 50 of them walking to random tiles of
// open 80 x 80 place maps and planning a new walk whenever they arrive, the world ticked frame by frame.
// Reported as world ticks per second (the whole day is 72,000 ticks).

#include "engine/util/TovRandom.h"
#include "game/world/RTChara.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/Place.h"
#include "tools/lib/MapWriter.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 80;
constexpr int kWalkers = 50;
constexpr std::uint32_t kSeed = 4357;

// The world's data in a scratch folder made the current folder while the benchmark runs.
class WorldData {
public:
    WorldData() {
        mPrevious = std::filesystem::current_path();
        mFolder = std::filesystem::temp_directory_path() / ("dw-bench-world-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder / "data");
        std::filesystem::current_path(mFolder);
        std::string config = "#PLACE_Place2PlaceTime";
        for (int i = 1; i <= 19; ++i) {
            for (int j = 1; j <= i; ++j) {
                config += i == j ? " 60" : " 600";
            }
        }
        std::ofstream("game_config.txt") << config << "\n";
        MapImage map = MapImage::Open(kSide, kSide);
        map.startX = 1;
        map.startY = 1;
        std::string error;
        for (int i = 0; i < GameState::kPlaceCount; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "m%02d.map", i);
            mOk = mOk && map.WriteBinaryFile(name, error);
        }
    }
    ~WorldData() {
        std::error_code ignored;
        std::filesystem::current_path(mPrevious, ignored);
        std::filesystem::remove_all(mFolder, ignored);
    }
    bool Ok() const { return mOk; }

private:
    std::filesystem::path mPrevious;
    std::filesystem::path mFolder;
    bool mOk = true;
};

int RandomTile() {
    return static_cast<int>(TovRandom::NextBelow(kSide));
}

void BM_SyntheticDayTicks(benchmark::State& state) {
    WorldData data;
    if (!data.Ok()) {
        state.SkipWithError("maps not written");
        return;
    }
    TovRandom::Seed(kSeed);
    GameState game;
    game.NewGame(1, "first", "last");

    // 50 objects other than the hero, spread over places 1..19, walking at the classmates' speed.
    std::vector<RTChara*> walkers;
    for (const smart_ptr<RTChara>& object : game.GetRegistry()->GetObjects()) {
        if (object.Get() != game.GetHero() && static_cast<int>(walkers.size()) < kWalkers) {
            walkers.push_back(object.Get());
        }
    }
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        RTChara* walker = walkers[i];
        game.MoveToPlace(walker, 1 + static_cast<int>(i % 19), false);
        walker->GetState().SetTile(RandomTile(), RandomTile());
        walker->GetState().SetSpeed(24);
    }

    std::int64_t ticks = 0;
    for (auto _ : state) {
        if (game.GetClock().IsTimeUp()) {
            state.PauseTiming();
            game.StartDay(game.GetStateBlock().GetDayIndex() + 1);
            state.ResumeTiming();
        }
        game.Tick();
        // Re-plan on arrival: a walker whose queue has run empty gets a new random target.
        for (RTChara* walker : walkers) {
            if (!walker->HasActions()) {
                walker->WalkTo(RandomTile(), RandomTile(), 1);
            }
        }
        ++ticks;
    }
    state.counters["world_ticks_per_second"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    state.counters["objects"] = static_cast<double>(game.GetDayObjects().size());
}

} // namespace

BENCHMARK(BM_SyntheticDayTicks)->Unit(benchmark::kMicrosecond);
