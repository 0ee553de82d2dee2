// The batting and pitching games played to their end through the real game root with the play policies,
// and one frame of each drawn on OpenGL offscreen from the built sample data (the pictures go to
// <build>/screenshots). The sanitizer builds play only the shortest game; skipped without sample data.
#include "game/app/HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "game/minigames/batting/BattingScene.h"
#include "game/minigames/batting/BattingSceneImpl.h"
#include "game/minigames/pitching/PitchingScene.h"
#include "game/minigames/pitching/PitchingSceneImpl.h"
#include "game/shell/GameRoot.h"
#include "game/world/MinigameKeys.h"
#include "game/world/SceneRequest.h"
#include "tests/support/Sanitized.h"
#include "tools/dwrun/policies/MinigamePolicy.h"
#include "tools/lib/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

constexpr bool kWholeGames = !kSanitized;

// Runs frames with the policy's mouse as dwrun feeds it, until cond holds after a frame (true) or maxFrames
// frames ran (false).
bool PlayUntil(HeadlessRunner& runner, const char* policy, int maxFrames, const std::function<bool()>& cond) {
    std::unique_ptr<MinigamePolicy> made = CreateMinigamePolicy(policy);
    if (made == nullptr) {
        ADD_FAILURE() << "no policy " << policy;
        return false;
    }
    PolicyDriver driver(runner, std::move(made), runner.GetFrame());
    for (int i = 0; i < maxFrames; ++i) {
        driver(runner.GetFrame());
        runner.RunFrame();
        if (cond())
            return true;
    }
    return false;
}

struct RunCase {
    int scene;
    const char* levelKey;
    const char* policy;
    ParamKey<std::int64_t> result;
    int expected;
    bool everyBuild; // short enough for the sanitizer builds
};

class BallGameRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(BallGameRunTest, PlaysToItsResult) {
    if (!HeadlessFolder::HasSampleData())
        GTEST_SKIP() << "no sample data";
    const RunCase& c = GetParam();
    if (!kWholeGames && !c.everyBuild)
        GTEST_SKIP() << "long games run in the plain build";
    HeadlessFolder folder;
    HeadlessOptions options;
    options.seed = 1;
    options.dataDir = folder.Path();
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    ASSERT_TRUE(runner.StartScene(c.scene, {{c.levelKey, "2"}}));
    EXPECT_TRUE(
        PlayUntil(runner, c.policy, 20000, [&] { return runner.GetRoot().GetParameters().Contains(c.result.text); }));
    EXPECT_EQ(runner.GetRoot().GetParameters().Get(c.result, -1), c.expected) << c.policy;
}

INSTANTIATE_TEST_SUITE_P(Policies, BallGameRunTest,
                         ::testing::Values(RunCase{SceneId::kBatting, "BattingScene::GameLevel", "batting-window",
                                                   MinigameKeys::kBattingResult, 1, false},
                                           RunCase{SceneId::kBatting, "BattingScene::GameLevel", "idle",
                                                   MinigameKeys::kBattingResult, 0, false},
                                           RunCase{SceneId::kPitching, "PitchingScene::GameLevel", "gauge-perfect",
                                                   MinigameKeys::kPitchingResult, 1, false},
                                           RunCase{SceneId::kPitching, "PitchingScene::GameLevel", "gauge-start",
                                                   MinigameKeys::kPitchingResult, 0, true}));

class BallGameShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HeadlessFolder::HasSampleData())
            GTEST_SKIP() << "no sample data";
        if (!kWholeGames)
            GTEST_SKIP() << "a few hundred OpenGL frames: the plain build draws them";
        HeadlessOptions options;
        options.seed = 1;
        options.dataDir = mFolder.Path();
        options.gl = true;
        mRunner = std::make_unique<HeadlessRunner>(options);
        ASSERT_TRUE(mRunner->Start());
    }
    // Plays with the policy until cond holds, then captures the frame to <build>/screenshots/name.
    std::vector<std::uint32_t> Shot(int scene, const char* policy, const std::function<bool()>& cond,
                                    const char* name) {
        EXPECT_TRUE(mRunner->StartScene(scene, {}));
        EXPECT_TRUE(PlayUntil(*mRunner, policy, 1500, cond)) << name;
        unsigned width = 0, height = 0;
        std::vector<std::uint32_t> pixels = mRunner->Capture(width, height);
        EXPECT_EQ(width, 640u);
        EXPECT_EQ(height, 480u);
        const std::filesystem::path dir = std::filesystem::path(DW_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        std::vector<unsigned char> bgra;
        for (const std::uint32_t argb : pixels)
            for (int b = 0; b < 4; ++b)
                bgra.push_back(static_cast<unsigned char>(argb >> (8 * b)));
        std::string error;
        if (!pixels.empty()) {
            EXPECT_TRUE(WritePngBgra((dir / name).string(), width, height, bgra.data(), error)) << error;
        }
        return pixels;
    }
    static std::uint32_t At(const std::vector<std::uint32_t>& pixels, int x, int y) {
        return pixels[std::size_t(y) * 640 + std::size_t(x)] & 0x00FFFFFFu;
    }

    HeadlessFolder mFolder;
    std::unique_ptr<HeadlessRunner> mRunner;
};

// Both games in one root, one after the other, to start the game root once.
TEST_F(BallGameShotTest, BattingBallInFlightAndPitchingGaugeRunning) {
    auto batting = [&] {
        auto* scene = dynamic_cast<BattingScene*>(mRunner->GetRoot().GetRoutine().GetMainScene());
        return scene != nullptr && scene->GetImpl()->GetState() == BattingSceneImpl::kFlightState &&
               scene->GetImpl()->GetBall().GetX() > 150;
    };
    const std::vector<std::uint32_t> field = Shot(SceneId::kBatting, "idle", batting, "batting-play.png");
    ASSERT_EQ(field.size(), 640u * 480u);
    // The scoreboard's dark frame at its top left corner, the field's grass beside it.
    EXPECT_EQ(At(field, 13, 295), 0x203020u);
    EXPECT_NE(At(field, 8, 295), 0x203020u);

    auto pitching = [&] {
        auto* scene = dynamic_cast<PitchingScene*>(mRunner->GetRoot().GetRoutine().GetMainScene());
        return scene != nullptr && scene->GetImpl()->GetState() == PitchingSceneImpl::kAimingState &&
               scene->GetImpl()->GetGauge().GetMarker() < 380.0f;
    };
    const std::vector<std::uint32_t> gauge = Shot(SceneId::kPitching, "gauge-start", pitching, "pitching-play.png");
    ASSERT_EQ(gauge.size(), 640u * 480u);
    // Gauge cells at x 600: a target (cell 4, y 268) and a plain one (cell 0, y 420).
    EXPECT_EQ(At(gauge, 600, 268 - 10), 0xE04040u);
    EXPECT_EQ(At(gauge, 600, 420 + 10), 0x4060A0u);
}

} // namespace
