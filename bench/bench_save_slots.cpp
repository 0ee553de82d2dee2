// What the save and load panels pay to judge their 31 slots (30 and the end-of-game one), every slot holding
// a save of a new game's map objects: by the state file and the seals alone ("header"), and by both files
// read in full as a load reads them ("full", what the faces do).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/log/TovLog.h"
#include "game/menus/SaveSlotFace.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/StateBlock.h"

namespace {

constexpr int kSlots[] = {0,
                          1,
                          2,
                          3,
                          4,
                          5,
                          6,
                          7,
                          8,
                          9,
                          10,
                          11,
                          12,
                          13,
                          14,
                          15,
                          16,
                          17,
                          18,
                          19,
                          20,
                          21,
                          22,
                          23,
                          24,
                          25,
                          26,
                          27,
                          28,
                          29,
                          StateBlock::kEndOfGameSlot};

// A private folder, made the current folder, whose "data" holds a save in every slot. Error() names the
// first save that failed (empty when all were made): judging slots that are not there times nothing useful.
class SlotBenchFolder {
public:
    SlotBenchFolder() {
        TovLog::SetFileName("/dev/null", false);
        std::random_device random;
        mPrevious = std::filesystem::current_path();
        std::error_code ec;
        const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
        if (ec) {
            mError = "no temporary folder: " + ec.message();
            return;
        }
        mFolder = temp / ("dw-bench-slots-" + std::to_string(random()));
        std::filesystem::create_directories(mFolder / "data", ec);
        if (!ec)
            std::filesystem::current_path(mFolder, ec);
        if (ec) {
            mError = "cannot make the save folder " + mFolder.string() + ": " + ec.message();
            return;
        }
        mEntered = true;
        SaveEverySlot();
    }
    ~SlotBenchFolder() {
        std::error_code ec;
        if (mEntered)
            std::filesystem::current_path(mPrevious, ec);
        if (!mFolder.empty())
            std::filesystem::remove_all(mFolder, ec);
    }
    const std::string& Error() const { return mError; }

private:
    void SaveEverySlot() {
        MapObjectRegistry objects(nullptr);
        (void)objects.CreateDefaultObjects();
        for (int slot : kSlots) {
            StateBlock state;
            state.SetDayIndex(3);
            const char* failed = nullptr;
            if (state.Save(slot) != StateBlock::SaveResult::Ok)
                failed = "state file";
            else if (objects.Save(slot) != MapObjectRegistry::kSaveOk)
                failed = "map-object file";
            if (failed != nullptr) {
                mError = "the " + std::string(failed) + " of slot " + std::to_string(slot) + " was not saved in " +
                         (mFolder / "data").string();
                return;
            }
        }
    }

    std::filesystem::path mPrevious;
    std::filesystem::path mFolder;
    std::string mError;
    bool mEntered = false;
};

// False (the benchmark skipped with the folder's error) when the saves were not all made.
bool SlotsReady(benchmark::State& state, const SlotBenchFolder& folder) {
    if (folder.Error().empty())
        return true;
    state.SkipWithError(folder.Error().c_str());
    return false;
}

void BM_JudgeSlotsByHeader(benchmark::State& state) {
    SlotBenchFolder folder;
    if (!SlotsReady(state, folder))
        return;
    for (auto _ : state) {
        int loaded = 0;
        StateBlock header;
        for (int slot : kSlots)
            loaded += StateBlock::IsLoaded(header.LoadSlot(slot)) ? 1 : 0;
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_JudgeSlotsByHeader)->Unit(benchmark::kMillisecond);

void BM_JudgeSlotsByFullRead(benchmark::State& state) {
    SlotBenchFolder folder;
    if (!SlotsReady(state, folder))
        return;
    for (auto _ : state) {
        int saved = 0;
        StateBlock header;
        for (int slot : kSlots)
            saved += SaveSlotFace::Judge(header, slot) == SaveSlotFace::Shown::Saved ? 1 : 0;
        if (saved != static_cast<int>(std::size(kSlots)))
            state.SkipWithError("a slot did not judge as saved");
        benchmark::DoNotOptimize(saved);
    }
}
BENCHMARK(BM_JudgeSlotsByFullRead)->Unit(benchmark::kMillisecond);

} // namespace
