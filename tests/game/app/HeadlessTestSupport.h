#pragma once
// A private working folder for one headless run: the built sample data linked in, so that runs in
// parallel test processes never share their saves or logs. The two-day run of data-src/runs, and the
// plain one played once for every test of the program that reads it.

#include "engine/util/TovRandom.h"
#include "game/app/HeadlessRunner.h"
#include "game/shell/GameRoot.h"
#include "game/world/GameState.h"
#include "game/world/SceneRequest.h"
#include "game/world/StateBlock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

class HeadlessFolder {
public:
    explicit HeadlessFolder(const std::filesystem::path& dist = DataFolder()) {
        std::random_device random;
        mPath = std::filesystem::temp_directory_path() /
                ("dw-headless-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(mPath);
        // The packs, "game_config.txt" and the loose sample files (maps named longer than a pack allows).
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dist, ec)) {
            const std::string name = entry.path().filename().string();
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".dat" || ext == ".map" || name == "game_config.txt"))
                std::filesystem::create_symlink(entry.path(), mPath / entry.path().filename(), ec);
        }
    }
    ~HeadlessFolder() {
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    HeadlessFolder(const HeadlessFolder&) = delete;
    HeadlessFolder& operator=(const HeadlessFolder&) = delete;

    std::string Path() const { return mPath.string(); }
    // The built sample data: this tree's, or the main tree's for a tree that only checks (sanitizers).
    static std::filesystem::path DataFolder() {
        const std::filesystem::path own = std::filesystem::path(DW_BINARY_DIR) / "dist";
        if (std::filesystem::exists(own / "std.dat"))
            return own;
        return std::filesystem::path(DW_SOURCE_DIR) / "build" / "dist";
    }
    static bool HasSampleData() { return std::filesystem::exists(DataFolder() / "std.dat"); }

private:
    std::filesystem::path mPath;
};

// A run of data-src/runs as its text; empty when it cannot be read.
inline std::string ReadRunFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(DW_SOURCE_DIR) / "data-src" / "runs" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a two-day run leaves.
struct TwoDaysRun {
    int outcome = -1;
    int frames = 0;
    int dayIndex = -1;       // the state block's
    int dayNumber = 0;       // the game's (day index + 1)
    int mainScene = -1;      // the scene the run ended in
    std::vector<int> days;   // the day-start hook's calls
    std::vector<int> scenes; // the main scenes in the order they ran
    std::uint64_t state = 0;
    std::string report;
    bool titleSeen = false;
};

// Plays data-src/runs/two-days.txt with seed 7 to its end condition (it ends near frame 2600; a run that
// misses a click idles on until frame 4000). disturb: draws from the game's generator on the day's result
// screen, as anything the day did differently would, just before day 2 starts.
inline TwoDaysRun PlayTwoDays(HeadlessOptions options, bool disturb = false) {
    HeadlessFolder folder;
    HeadlessScript script;
    std::vector<std::string> errors;
    EXPECT_TRUE(ParseHeadlessScript(ReadRunFile("two-days.txt"), script, errors));
    options.dataDir = folder.Path();
    options.seed = 7;
    HeadlessRunner runner(options);
    TwoDaysRun run;
    EXPECT_TRUE(runner.Start());
    runner.SetDayStartHook([&run](int day) { run.days.push_back(day); });
    bool disturbed = false;
    runner.SetFrameHook([&](int) {
        if (disturb && !disturbed && runner.GetMainSceneId() == SceneId::kResult) {
            for (int i = 0; i < 17; ++i)
                static_cast<void>(TovRandom::Next());
            disturbed = true;
        }
    });
    run.outcome = runner.RunScript(script, 4000);
    EXPECT_EQ(disturbed, disturb);
    run.frames = runner.GetFrame();
    const GameState& game = runner.GetRoot().GetGameState();
    run.dayIndex = game.GetStateBlock().GetDayIndex();
    run.dayNumber = game.GetDayNumber();
    run.mainScene = runner.GetMainSceneId();
    run.scenes = runner.GetSceneHistory();
    run.state = runner.StateChecksum();
    run.report = runner.Report();
    run.titleSeen = runner.GetFirstTitleTime().has_value();
    return run;
}

// The two-day run with the default options, played by the first test that asks for it: the tests that
// only read the plain run share one play of it.
inline const TwoDaysRun& PlainTwoDays() {
    static const TwoDaysRun run = PlayTwoDays({});
    return run;
}
