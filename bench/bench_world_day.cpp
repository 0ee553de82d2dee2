// A synthetic school day and a real one.
//
// The synthetic day: every map object of a new game present, 50 of them walking to random tiles of
// open 80 x 80 place maps and planning a new walk whenever they arrive, the world ticked frame by frame.
// Reported as world ticks per second (the whole day is 72,000 ticks).

#include "engine/file/TovPackFileLoader.h"
#include "engine/util/TovRandom.h"
#include "game/story/GameStoryRules.h"
#include "game/world/GameClock.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/StoryRoutines.h"
#include "game/world/TimeProgress.h"
#include "game/world/characters/BehaviourStoryRoutines.h"
#include "tools/lib/MapWriter.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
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

// --- The real world -----------------------------------------------------------------------------------------
// A whole game day of a new game on the built sample data: every map object with its own behaviour, the
// game's story rules and routines, seeded. Run by the time advance over the 72,000 frames, and by the
// time-progress worker until it reports 100. Reported: time per day, walks planned per day and how many of
// them needed a search (the others were kept plans).

namespace {

constexpr std::uint32_t kRealSeed = 20261214;

class SampleWorld {
public:
    SampleWorld() {
        const std::filesystem::path dist = std::filesystem::path(DW_BINARY_DIR) / "dist";
        mPrevious = std::filesystem::current_path();
        mFolder = std::filesystem::temp_directory_path() / ("dw-bench-real-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder);
        mOk = std::filesystem::exists(dist / "std.dat");
        for (const char* name : {"event.dat", "std.dat", "etc.dat", "game_config.txt"}) {
            std::error_code ignored;
            std::filesystem::create_symlink(dist / name, mFolder / name, ignored);
        }
        std::filesystem::current_path(mFolder);
        mPreviousPacks = TovPackFileLoader::SetInstance(&mPacks);
        for (const char* pack : {"std.dat", "event.dat", "etc.dat"}) {
            mOk = mOk && mPacks.AddPackFile(pack) == 0;
        }
    }
    ~SampleWorld() {
        TovPackFileLoader::SetInstance(mPreviousPacks);
        std::error_code ignored;
        std::filesystem::current_path(mPrevious, ignored);
        std::filesystem::remove_all(mFolder, ignored);
    }
    bool Ok() const { return mOk; }

private:
    std::filesystem::path mPrevious;
    std::filesystem::path mFolder;
    TovPackFileLoader mPacks;
    TovPackFileLoader* mPreviousPacks = nullptr;
    bool mOk = true;
};

// Path searches run and plans handed out again, over every place.
std::pair<long, long> Plans(const GameState& game) {
    long searches = 0;
    long reused = 0;
    for (int p = 0; p < GameState::kPlaceCount; ++p) {
        searches += game.GetPlace(p)->GetPathFinder().GetSearchCount();
        reused += game.GetPlace(p)->GetPathFinder().GetReusedPlanCount();
    }
    return {searches, reused};
}

enum class DayRun { kAdvanceTime, kWorker };

void RunRealDays(benchmark::State& state, DayRun how) {
    SampleWorld data;
    if (!data.Ok()) {
        state.SkipWithError("no sample data: build the sample-data target first");
        return;
    }
    TovRandom::Seed(kRealSeed);
    GameState game;
    GameStoryRules::Install(game);
    game.SetStoryRoutines(smart_ptr<StoryRoutines>(new BehaviourStoryRoutines()));
    game.NewGame(1, "first", "last");
    SceneParameterStore store;
    int day = 0;
    long searches = 0;
    long reused = 0;
    std::int64_t days = 0;
    for (auto _ : state) {
        game.StartDay(day);
        const auto [searchesBefore, reusedBefore] = Plans(game);
        if (how == DayRun::kAdvanceTime) {
            game.AdvanceTime(GameClock::kDayFrames, store);
        } else {
            const smart_ptr<TimeProgress> progress = game.StartTimeProgress(-1);
            while (!game.FinishTimeProgress()) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        const auto [searchesAfter, reusedAfter] = Plans(game);
        searches += searchesAfter - searchesBefore;
        reused += reusedAfter - reusedBefore;
        day = game.GetStateBlock().GetDayIndex() + 1;
        ++days;
    }
    state.counters["objects"] = static_cast<double>(game.GetDayObjects().size());
    const double perDay = days > 0 ? 1.0 / static_cast<double>(days) : 0.0;
    state.counters["plans_per_day"] = static_cast<double>(searches + reused) * perDay;
    state.counters["searches_per_day"] = static_cast<double>(searches) * perDay;
}

void BM_RealDayByAdvanceTime(benchmark::State& state) {
    RunRealDays(state, DayRun::kAdvanceTime);
}

void BM_RealDayOnTheWorker(benchmark::State& state) {
    RunRealDays(state, DayRun::kWorker);
}

} // namespace

BENCHMARK(BM_RealDayByAdvanceTime)->Unit(benchmark::kMillisecond)->Iterations(5);
// The day runs on another thread: wall time, and the CPU of the whole process. Target: under 1 s a day.
BENCHMARK(BM_RealDayOnTheWorker)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime()->MeasureProcessCPUTime();
