// The autoplayer's winning and losing policy of every minigame, played through the real game root at every
// level the story starts that game with (and for the maze every map, with the game time the game's config
// gives it), for seeds 1-10, and the table of wins printed. The winning policy wins every seed but those a
// level's row allows, with the reason; the losing one never wins. A whole game hands the choice between
// them to a seed, so a policy that fails at one level makes that outcome vanish from the game. The five
// hundred games run in worker processes side by side: plain build only. Games of seeds beyond those that
// once beat a winning policy are played as well.
#include "game/app/HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "game/shell/GameRoot.h"
#include "game/world/GameConfig.h"
#include "game/world/GameState.h"
#include "game/world/MinigameKeys.h"
#include "game/world/SceneRequest.h"
#include "tests/support/Sanitized.h"
#include "tools/dwrun/autoplay/Autoplayer.h"
#include "tools/dwrun/policies/MinigamePolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Long enough for the slowest game (the maze's 90 seconds and its banners) several times over.
constexpr int kFrameLimit = 20000;
constexpr int kSeeds = 10;
// What a run that did not get to write a result reports.
constexpr int kNoResult = -1;
constexpr int kRunFailed = -2;

// How the story starts a game: its level key (empty: no level) or, for the maze, a map record.
enum class Start { kLevel, kMazeMap, kPlain };

struct OutcomeCase {
    const char* name;
    int scene;
    Start start;
    std::string_view levelKey;
    int level; // the level value, or the maze's map record
    ParamKey<std::int64_t> result;
    // Seeds of 1-10 the winning policy may lose, and why a player loses them too.
    int mayLose = 0;
    const char* why = "";
};

using namespace MinigameKeys;
// Story levels are 0 HARD, 1 NORMAL, 2 EASY; the challenge games use 0 and 1 of them. The maze's records
// 0-2 are the music room's maps; the daruma game has no level.
const OutcomeCase kCases[] = {
    {"fly_hard", SceneId::kFlyHit, Start::kLevel, kFlyHitLevel.text, 0, kFlyHitResult},
    {"fly_normal", SceneId::kFlyHit, Start::kLevel, kFlyHitLevel.text, 1, kFlyHitResult},
    {"fly_easy", SceneId::kFlyHit, Start::kLevel, kFlyHitLevel.text, 2, kFlyHitResult},
    {"pitching_hard", SceneId::kPitching, Start::kLevel, kPitchingLevel.text, 0, kPitchingResult},
    {"pitching_normal", SceneId::kPitching, Start::kLevel, kPitchingLevel.text, 1, kPitchingResult},
    {"pitching_easy", SceneId::kPitching, Start::kLevel, kPitchingLevel.text, 2, kPitchingResult},
    {"rabbit_hard", SceneId::kUsa, Start::kLevel, kUsaLevel.text, 0, kUsaResult},
    {"rabbit_normal", SceneId::kUsa, Start::kLevel, kUsaLevel.text, 1, kUsaResult},
    {"rabbit_easy", SceneId::kUsa, Start::kLevel, kUsaLevel.text, 2, kUsaResult},
    {"library_hard", SceneId::kLibrary, Start::kLevel, kLibLevel.text, 0, kLibResult},
    {"library_normal", SceneId::kLibrary, Start::kLevel, kLibLevel.text, 1, kLibResult},
    {"library_easy", SceneId::kLibrary, Start::kLevel, kLibLevel.text, 2, kLibResult},
    {"batting_hard", SceneId::kBatting, Start::kLevel, kBattingLevel.text, 0, kBattingResult},
    {"batting_normal", SceneId::kBatting, Start::kLevel, kBattingLevel.text, 1, kBattingResult},
    {"batting_easy", SceneId::kBatting, Start::kLevel, kBattingLevel.text, 2, kBattingResult},
    {"climb_hard", SceneId::kClimb, Start::kLevel, kClimbLevel.text, 0, kClimbResult},
    {"climb_normal", SceneId::kClimb, Start::kLevel, kClimbLevel.text, 1, kClimbResult},
    {"climb_easy", SceneId::kClimb, Start::kLevel, kClimbLevel.text, 2, kClimbResult},
    {"maze_map0", SceneId::kMaze, Start::kMazeMap, "", 0, kMazeResult},
    {"maze_map1", SceneId::kMaze, Start::kMazeMap, "", 1, kMazeResult},
    {"maze_map2", SceneId::kMaze, Start::kMazeMap, "", 2, kMazeResult},
    // Late in the game good bugs come down every 10-15 frames at random places, faster than the catcher's 4
    // pixels a pass can go from one to the next. Seed 8 (31 caught): even knowing every landing beforehand,
    // no path of the catcher reaches more than 34-35 of its good bugs. Seed 7 (34 caught; 35-38 within reach
    // with hindsight): the bugs seen rising fall back at speeds not seen until they fall.
    {"bugs_hard", SceneId::kMusi, Start::kLevel, kMusiLevel.text, 0, kMusiResult, 2,
     "bugs land too far apart: 34 of 35 caught (seed 7), 31 (seed 8)"},
    {"bugs_normal", SceneId::kMusi, Start::kLevel, kMusiLevel.text, 1, kMusiResult},
    {"bugs_easy", SceneId::kMusi, Start::kLevel, kMusiLevel.text, 2, kMusiResult},
    {"daruma", SceneId::kDaruma, Start::kPlain, "", 0, kDarumaResult},
};

// One game: a case, its winning or losing policy, a seed.
struct PlayedRun {
    std::size_t caseIndex;
    bool winning;
    std::uint32_t seed;
};

// Plays the game as the story starts it with the policy; the result it wrote, kNoResult for none and
// kRunFailed when it could not be played. Runs in a worker: it reports, it does not assert.
int Play(const OutcomeCase& c, const std::string& policy, std::uint32_t seed) {
    HeadlessFolder folder;
    HeadlessOptions options;
    options.seed = seed;
    options.dataDir = folder.Path();
    HeadlessRunner runner(options);
    if (!runner.Start())
        return kRunFailed;
    std::vector<std::pair<std::string, std::string>> sets;
    if (c.start == Start::kLevel) {
        sets.emplace_back(std::string(c.levelKey), std::to_string(c.level));
    } else if (c.start == Start::kMazeMap) {
        // The records as a game in progress has them (the run reads the tuning again as it starts the scene).
        GameConfig& config = runner.GetRoot().GetGameState().GetConfig();
        static_cast<void>(config.LoadGameConfig("game_config.txt"));
        const MazeRecord& maze = config.GetMazeMap(c.level);
        if (maze.mapFile.empty() || maze.gameTime <= 0)
            return kRunFailed;
        sets.emplace_back(std::string(kMazeMapFileName.text), maze.mapFile);
        sets.emplace_back(std::string(kMazeGameTime.text), std::to_string(maze.gameTime));
    }
    std::unique_ptr<MinigamePolicy> made = CreateMinigamePolicy(policy);
    if (made == nullptr || !runner.StartScene(c.scene, sets))
        return kRunFailed;
    runner.SetFrameHook(PolicyDriver(runner, std::move(made), runner.GetFrame()));
    HeadlessScript script;
    script.until.kind = HeadlessUntil::Kind::kMainFinished;
    if (runner.RunScript(script, kFrameLimit) != HeadlessRunner::kDone)
        return kRunFailed;
    return static_cast<int>(runner.GetRoot().GetParameters().Get(c.result, kNoResult));
}

int PlayRun(const PlayedRun& run) {
    const OutcomeCase& c = kCases[run.caseIndex];
    const auto [win, lose] = Autoplayer::PolicyNames(c.scene);
    return Play(c, run.winning ? win : lose, run.seed);
}

// Plays every run in `workers` processes side by side (each a game root of its own: the game's state is
// one per process); the results in the order of runs.
std::vector<int> PlayAll(const std::vector<PlayedRun>& runs, unsigned workers) {
    std::vector<int> results(runs.size(), kRunFailed);
    std::vector<std::pair<pid_t, FILE*>> children;
    for (unsigned w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0)
            break;
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            FILE* out = fdopen(fds[1], "w");
            for (std::size_t i = w; i < runs.size(); i += workers)
                std::fprintf(out, "%zu %d\n", i, PlayRun(runs[i]));
            std::fclose(out);
            _exit(0);
        }
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            break;
        }
        children.emplace_back(pid, fdopen(fds[0], "r"));
    }
    for (auto& [pid, in] : children) {
        std::size_t i = 0;
        int result = 0;
        while (std::fscanf(in, "%zu %d", &i, &result) == 2)
            if (i < results.size())
                results[i] = result;
        std::fclose(in);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return results;
}

unsigned Workers() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

// "7/10 (lost 2 5 9)": the wins, and the seeds without one.
std::string Tally(const std::vector<int>& bySeed, int& wins) {
    wins = 0;
    std::string lost;
    for (int s = 0; s < kSeeds; ++s) {
        if (bySeed[std::size_t(s)] == kSuccess)
            ++wins;
        else
            lost += " " + std::to_string(s + 1) + (bySeed[std::size_t(s)] == kRunFailed ? "!" : "");
    }
    std::string out = std::to_string(wins) + "/" + std::to_string(kSeeds);
    return lost.empty() ? out : out + " (lost" + lost + ")";
}

TEST(PolicyOutcomeTest, WinningPolicyWinsAndLosingPolicyLosesForTenSeeds) {
    if (!HeadlessFolder::HasSampleData())
        GTEST_SKIP() << "no sample data built";
    if (kSanitized)
        GTEST_SKIP() << "five hundred whole minigames: plain build only";
    std::vector<PlayedRun> runs;
    for (std::size_t c = 0; c < std::size(kCases); ++c)
        for (const bool winning : {true, false})
            for (std::uint32_t seed = 1; seed <= kSeeds; ++seed)
                runs.push_back({c, winning, seed});
    const std::vector<int> results = PlayAll(runs, Workers());

    std::ostringstream table;
    table << "game              winning policy wins     losing policy wins  why the winning one may lose\n";
    for (std::size_t c = 0; c < std::size(kCases); ++c) {
        const OutcomeCase& oc = kCases[c];
        const auto [win, lose] = Autoplayer::PolicyNames(oc.scene);
        ASSERT_FALSE(win.empty()) << oc.name;
        std::vector<int> winRuns, loseRuns;
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (runs[i].caseIndex == c)
                (runs[i].winning ? winRuns : loseRuns).push_back(results[i]);
        int wins = 0, losingWins = 0;
        const std::string winTally = Tally(winRuns, wins);
        static_cast<void>(Tally(loseRuns, losingWins));
        char line[256];
        std::snprintf(line, sizeof line, "%-17s %-23s %-19d %s\n", oc.name, winTally.c_str(), losingWins,
                      oc.mayLose > 0 ? oc.why : "");
        table << line;
        EXPECT_GE(wins, kSeeds - oc.mayLose) << oc.name << ": " << win << " wins " << winTally;
        EXPECT_EQ(std::count(loseRuns.begin(), loseRuns.end(), kFailure), kSeeds)
            << oc.name << ": " << lose << " does not lose every seed";
        EXPECT_EQ(std::count(winRuns.begin(), winRuns.end(), kRunFailed), 0) << oc.name << ": a run failed";
    }
    std::printf("%s", table.str().c_str());
}

// Daruma games whose watcher sets off up the last stretch just after a look back, the hero hidden some way
// down the path: coming out then and hiding again for its last look sends him down to a hiding place
// further back each time, until he falls behind. The winning policy wins them all the same.
TEST(PolicyOutcomeTest, DarumaWinsWhenTheLastStretchFollowsALookBack) {
    if (!HeadlessFolder::HasSampleData())
        GTEST_SKIP() << "no sample data built";
    if (kSanitized)
        GTEST_SKIP() << "whole minigames: plain build only";
    const auto daruma = std::find_if(std::begin(kCases), std::end(kCases),
                                     [](const OutcomeCase& c) { return c.scene == SceneId::kDaruma; });
    ASSERT_NE(daruma, std::end(kCases));
    const std::size_t caseIndex = static_cast<std::size_t>(daruma - std::begin(kCases));
    const std::uint32_t seeds[] = {27, 54, 95, 137, 143};
    std::vector<PlayedRun> runs;
    for (const std::uint32_t seed : seeds)
        runs.push_back({caseIndex, true, seed});
    const std::vector<int> results = PlayAll(runs, Workers());
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(results[i], kSuccess) << "seed " << runs[i].seed;
}

} // namespace
