// Single-scene runs of the library and rabbit games with the sample data and the play policies, as dwrun
// plays them: the result each policy reaches, and offscreen pictures of a book presented and of the items
// jumping. The winning runs and the pictures take seconds and play in the plain build only.
#include "game/app/HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "game/minigames/library/LibScene.h"
#include "game/minigames/library/LibSceneImpl.h"
#include "game/minigames/usa/RabbitHoles.h"
#include "game/minigames/usa/UsaScene.h"
#include "game/minigames/usa/UsaSceneImpl.h"
#include "game/shell/GameRoot.h"
#include "game/world/MinigameKeys.h"
#include "game/world/SceneRequest.h"
#include "tests/support/Sanitized.h"
#include "tools/dwrun/policies/MinigamePolicy.h"
#include "tools/lib/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

namespace {

struct PolicyRun {
    int scene;
    const char* levelKey;
    const char* policy;
    const char* resultKey;
    int result;
};

class MinigameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HeadlessFolder::HasSampleData())
            GTEST_SKIP() << "no sample data built";
    }
    void Begin(const HeadlessFolder& folder, int scene, const char* levelKey, const char* policy, bool gl = false) {
        HeadlessOptions options;
        options.dataDir = folder.Path();
        options.seed = 1;
        options.gl = gl;
        runner = std::make_unique<HeadlessRunner>(options);
        ASSERT_TRUE(runner->Start());
        ASSERT_TRUE(runner->StartScene(scene, {{levelKey, "2"}}));
        driver = std::make_unique<PolicyDriver>(*runner, CreateMinigamePolicy(policy), runner->GetFrame());
    }
    // Frames with the policy's mouse, as a run plays them, until done() holds or maxFrames ran.
    void PlayUntil(int maxFrames, const std::function<bool()>& done) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            (*driver)(runner->GetFrame());
            runner->RunFrame();
        }
    }
    void Play(const PolicyRun& run) {
        HeadlessFolder folder;
        Begin(folder, run.scene, run.levelKey, run.policy);
        PlayUntil(6000, [&] { return Main() == nullptr || Main()->finished; });
        const std::string line = std::string(run.resultKey) + "=" + std::to_string(run.result) + "\n";
        EXPECT_NE(runner->Report().find(line), std::string::npos) << run.policy;
    }
    SceneBase* Main() const { return runner->GetRoot().GetRoutine().GetMainScene(); }

    std::unique_ptr<HeadlessRunner> runner;
    std::unique_ptr<PolicyDriver> driver;
    static std::uint32_t Rgb(const std::vector<std::uint32_t>& pixels, unsigned width, int x, int y) {
        return pixels[std::size_t(y) * width + std::size_t(x)] & 0xFFFFFFu;
    }
};

TEST_F(MinigameRunTest, AWrongBookLoses) {
    Play({SceneId::kLibrary, "LibScene::GameLevel", "library-wrong", "LibScene::Result", 0});
}

TEST_F(MinigameRunTest, DecoysLose) {
    Play({SceneId::kUsa, "UsaScene::GameLevel", "rabbit-decoy", "SceneFlyHit::Result", 0});
}

TEST_F(MinigameRunTest, WinningPoliciesWin) {
    if (kSanitized)
        GTEST_SKIP() << "whole winning games: plain build only";
    Play({SceneId::kLibrary, "LibScene::GameLevel", "library-answers", "LibScene::Result", 1});
    Play({SceneId::kUsa, "UsaScene::GameLevel", "rabbit", "SceneFlyHit::Result", 1});
}

TEST_F(MinigameRunTest, PicturesOfABookAndOfTheJumpingItems) {
    if (kSanitized)
        GTEST_SKIP() << "software OpenGL under the sanitizers is too slow; plain build only";
    unsigned width = 0, height = 0;
    {
        HeadlessFolder folder;
        Begin(folder, SceneId::kLibrary, "LibScene::GameLevel", "idle", true);
        PlayUntil(1000, [&] {
            auto* scene = dynamic_cast<LibScene*>(Main());
            return scene != nullptr && scene->GetImpl()->GetState() == LibSceneImpl::kPresent;
        });
        runner->RunUntil(5, [] { return false; });
        const std::vector<std::uint32_t> pixels = runner->Capture(width, height);
        if (pixels.empty())
            GTEST_SKIP() << "no OpenGL pixels here";
        ASSERT_EQ(width, 640u);
        // The first book of the row at (40, 438): one of the ten book colours, not the strip under it.
        const std::set<std::uint32_t> books{0xe04040, 0xe08020, 0xe0d020, 0x60c030, 0x20a080,
                                            0x2080e0, 0x4040e0, 0xa040e0, 0xe040a0, 0x808080};
        EXPECT_EQ(books.count(Rgb(pixels, width, 50, 460)), 1u) << std::hex << Rgb(pixels, width, 50, 460);
        // No second book yet.
        EXPECT_EQ(books.count(Rgb(pixels, width, 114, 460)), 0u);
    }
    {
        HeadlessFolder folder;
        Begin(folder, SceneId::kUsa, "UsaScene::GameLevel", "idle", true);
        PlayUntil(1000, [&] {
            auto* scene = dynamic_cast<UsaScene*>(Main());
            return scene != nullptr && scene->GetImpl()->GetState() == UsaSceneImpl::kJumping;
        });
        runner->RunUntil(5, [] { return false; });
        const std::vector<std::uint32_t> pixels = runner->Capture(width, height);
        ASSERT_FALSE(pixels.empty());
        // Hole 0: its cover's face left of where an item stands, and the rim of the hole picture below it.
        EXPECT_EQ(Rgb(pixels, width, 25, 60), 0xc08040u) << std::hex << Rgb(pixels, width, 25, 60);
        EXPECT_EQ(Rgb(pixels, width, 25, 124), 0x201008u) << std::hex << Rgb(pixels, width, 25, 124);
    }
}

TEST_F(MinigameRunTest, InThePlayersTurnTheCoversHideTheRabbitAndTheDecoys) {
    if (kSanitized)
        GTEST_SKIP() << "software OpenGL under the sanitizers is too slow; plain build only";
    HeadlessFolder folder;
    Begin(folder, SceneId::kUsa, "UsaScene::GameLevel", "idle", true);
    const auto game = [&]() -> UsaSceneImpl* {
        auto* scene = dynamic_cast<UsaScene*>(Main());
        return scene != nullptr ? scene->GetImpl() : nullptr;
    };
    PlayUntil(3000, [&] { return game() != nullptr && game()->GetState() == UsaSceneImpl::kTurn; });
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(game()->GetState(), UsaSceneImpl::kTurn);
    runner->Move(600, 470); // the pointer (white-rimmed) off the field
    runner->RunUntil(2, [] { return false; });
    unsigned width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = runner->Capture(width, height);
    if (pixels.empty())
        GTEST_SKIP() << "no OpenGL pixels here";
    ASSERT_EQ(width, 640u);
    // The picture for a person to look at: <build>/screenshots/rabbit-turn.png.
    const std::filesystem::path shots = std::filesystem::path(DW_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    std::string error;
    EXPECT_TRUE(WritePngBgra((shots / "rabbit-turn.png").string(), width, height,
                             reinterpret_cast<const unsigned char*>(pixels.data()), error))
        << error;
    // The sample items' colours: the rabbit's fur and eyes, the decoys' grey and their carrot.
    const std::set<std::uint32_t> itemColours{0xffffff, 0xe04060, 0x808080, 0xa0a0a0, 0x30a030, 0xf08020};
    for (int i = 0; i < UsaSceneImpl::kItems; ++i) {
        const RabbitPoint p = RabbitHoles::Cover(game()->GetItem(i).GetHole());
        int seen = 0;
        // Everything an item cell could cover around its hole, ears included.
        for (int y = p.y - 48; y < p.y + 40; ++y)
            for (int x = p.x - 32; x < p.x + 32; ++x)
                seen += itemColours.count(Rgb(pixels, width, x, y)) != 0;
        EXPECT_EQ(seen, 0) << "item " << i << " shows " << seen << " pixels at hole " << game()->GetItem(i).GetHole();
    }
}

} // namespace
