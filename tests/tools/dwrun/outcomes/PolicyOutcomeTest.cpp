// The autoplayer's winning and losing policy of every minigame, played through the real game root at every
// level the story starts that game with (and for the maze every map, with the game time the game's config
// gives it): the winning policy wins and the losing one loses. A whole game hands the choice between them
// to a seed, so a policy that fails at one level makes that outcome vanish from the game. Each case plays
// two games of one to six thousand frames: plain build only.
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

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Long enough for the slowest game (the maze's 90 seconds and its banners) several times over.
constexpr int kFrameLimit = 20000;

// How the story starts a game: its level key (empty: no level) or, for the maze, a map record.
enum class Start { kLevel, kMazeMap, kPlain };

struct OutcomeCase {
    const char* name;
    int scene;
    Start start;
    std::string_view levelKey;
    int level; // the level value, or the maze's map record
    ParamKey<std::int64_t> result;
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
    {"bugs_hard", SceneId::kMusi, Start::kLevel, kMusiLevel.text, 0, kMusiResult},
    {"bugs_normal", SceneId::kMusi, Start::kLevel, kMusiLevel.text, 1, kMusiResult},
    {"bugs_easy", SceneId::kMusi, Start::kLevel, kMusiLevel.text, 2, kMusiResult},
    {"daruma", SceneId::kDaruma, Start::kPlain, "", 0, kDarumaResult},
};

// Plays the game as the story starts it with the policy; the result it wrote, -1 for none.
int Play(const OutcomeCase& c, const std::string& policy, std::uint32_t seed) {
    HeadlessFolder folder;
    HeadlessOptions options;
    options.seed = seed;
    options.dataDir = folder.Path();
    HeadlessRunner runner(options);
    if (!runner.Start()) {
        ADD_FAILURE() << c.name << ": the game did not start";
        return -1;
    }
    std::vector<std::pair<std::string, std::string>> sets;
    if (c.start == Start::kLevel) {
        sets.emplace_back(std::string(c.levelKey), std::to_string(c.level));
    } else if (c.start == Start::kMazeMap) {
        // The records as a game in progress has them (the run reads the tuning again as it starts the scene).
        GameConfig& config = runner.GetRoot().GetGameState().GetConfig();
        static_cast<void>(config.LoadGameConfig("game_config.txt"));
        const MazeRecord& maze = config.GetMazeMap(c.level);
        EXPECT_FALSE(maze.mapFile.empty()) << c.name;
        EXPECT_GT(maze.gameTime, 0) << c.name;
        sets.emplace_back(std::string(kMazeMapFileName.text), maze.mapFile);
        sets.emplace_back(std::string(kMazeGameTime.text), std::to_string(maze.gameTime));
    }
    EXPECT_TRUE(runner.StartScene(c.scene, sets)) << c.name;
    std::unique_ptr<MinigamePolicy> made = CreateMinigamePolicy(policy);
    if (made == nullptr) {
        ADD_FAILURE() << "no policy " << policy;
        return -1;
    }
    runner.SetFrameHook(PolicyDriver(runner, std::move(made), runner.GetFrame()));
    HeadlessScript script;
    script.until.kind = HeadlessUntil::Kind::kMainFinished;
    EXPECT_EQ(runner.RunScript(script, kFrameLimit), HeadlessRunner::kDone) << c.name << " " << policy;
    return static_cast<int>(runner.GetRoot().GetParameters().Get(c.result, -1));
}

void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

class PolicyOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(PolicyOutcomeTest, WinningPolicyWinsAndLosingPolicyLoses) {
    if (!HeadlessFolder::HasSampleData())
        GTEST_SKIP() << "no sample data built";
    if (kSanitized)
        GTEST_SKIP() << "two whole minigames a case: plain build only";
    const OutcomeCase& c = GetParam();
    const auto [win, lose] = Autoplayer::PolicyNames(c.scene);
    ASSERT_FALSE(win.empty()) << c.name;
    // A seed of its own per level, so that the cases see different bugs, waves and books.
    const std::uint32_t seed = 11 + static_cast<std::uint32_t>(c.level);
    EXPECT_EQ(Play(c, win, seed), kSuccess) << c.name << ": " << win;
    EXPECT_EQ(Play(c, lose, seed), kFailure) << c.name << ": " << lose;
}

INSTANTIATE_TEST_SUITE_P(EveryStartedLevel, PolicyOutcomeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

} // namespace
