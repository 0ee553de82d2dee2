// The extras in the running game (null graphics): the tour of data-src/runs/extras-tour.txt through all
// three and back to the title, and the recollection's round trip from an unlock in play, through the
// saved settings record, to the replay with the hero's names and back to the entry's page.
#include "game/app/HeadlessRunner.h"
#include "game/menus/KaisouScene.h"
#include "game/menus/KaisouSceneImpl.h"
#include "game/shell/GameRoot.h"
#include "game/shell/GameRoutine.h"
#include "game/world/GameState.h"
#include "game/world/SceneRequest.h"
#include "game/world/SceneResultKeys.h"
#include "game/world/SceneResults.h"
#include "game/world/StateBlock.h"
#include "game/world/SystemData.h"
#include "tests/game/app/HeadlessTestSupport.h"
#include "tests/support/Sanitized.h"
#include "tests/support/UnlockedRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace SceneResultKeys;

// Reads the whole file as bytes; a path that cannot be opened yields an empty string, which the
// script parse then receives.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ExtrasRunTest : public ::testing::Test {
protected:
    // Every test here needs the built sample data set, so the whole fixture is skipped without it.
    void SetUp() override {
        if (!HeadlessFolder::HasSampleData())
            GTEST_SKIP() << "the sample data set is not built";
    }
    // The logo's clicks, then the title's extras panel.
    static void ToExtras(HeadlessRunner& runner) {
        // Five rounds of 39 frames and a click; the predicate never holds, so each RunUntil call
        // only spends its frames.
        for (int i = 0; i < 5; ++i) {
            runner.RunUntil(39, [] { return false; });
            runner.Click(600, 100);
        }
        // The title's menu has slid in by frame 400.
        runner.RunUntil(200, [] { return false; });
        // The extras button on the title, followed by 50 frames for the extras panel to come up.
        ClickAt(runner, 320, 210, 10, 50);
    }
    // Rests the pointer, clicks and lets `after` frames pass.
    static void ClickAt(HeadlessRunner& runner, int x, int y, int before = 10, int after = 10) {
        // The pointer is moved and rested for `before` frames first so the button under it sees
        // the pointer arrive before the press.
        runner.Move(x, y);
        runner.RunUntil(before, [] { return false; });
        runner.Click(x, y);
        runner.RunUntil(after, [] { return false; });
    }
};

TEST_F(ExtrasRunTest, TheTourVisitsEachExtraAndEndsOnTheTitle) {
#if defined(DW_SANITIZED)
    // 1400 frames of the whole game; the round trip below runs the same scenes in the sanitizer build.
    GTEST_SKIP() << "a plain-build run";
#endif
    // The scripted tour runs on fixed seed 3 with the unlocked settings record, so every extra the
    // script visits has its entries open.
    HeadlessFolder folder;
    HeadlessScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        ParseHeadlessScript(ReadText(std::string(DW_SOURCE_DIR) + "/data-src/runs/extras-tour.txt"), script, errors));
    HeadlessOptions options;
    options.dataDir = folder.Path();
    options.seed = 3;
    options.settingsImage = UnlockedRecord();
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    std::vector<std::pair<std::string, int>> shots;
    // Each screenshot is recorded with the main scene showing at that moment, so the check covers
    // both the order of the shots and which scene drew each one.
    runner.SetShotHandler([&](const std::string& file, const std::vector<std::uint32_t>&, unsigned, unsigned) {
        shots.emplace_back(file, runner.GetMainSceneId());
    });
    // 1400 frames is the cap; kDone means the script reached its end within it.
    EXPECT_EQ(runner.RunScript(script, 1400), HeadlessRunner::kDone);
    const std::vector<std::pair<std::string, int>> expected = {{"extras-recollection-page1.png", SceneId::kKaisou},
                                                               {"extras-recollection-slide.png", SceneId::kKaisou},
                                                               {"extras-recollection-page2.png", SceneId::kKaisou},
                                                               {"extras-music-page2.png", SceneId::kMusicMode},
                                                               {"extras-album-page1.png", SceneId::kAlbum},
                                                               {"extras-album-picture.png", SceneId::kAlbum},
                                                               {"extras-album-slide.png", SceneId::kAlbum},
                                                               {"extras-album-page2.png", SceneId::kAlbum},
                                                               {"extras-title.png", SceneId::kTitle}};
    EXPECT_EQ(shots, expected);
    EXPECT_EQ(runner.GetMainSceneId(), SceneId::kTitle);
}

TEST_F(ExtrasRunTest, AReplayStartsWithTheNamesTheHeroHadAtTheUnlockAndReturnsToItsPage) {
    // ADV 1051 unlocks entry 20 (page 2), which replays ADV 1051.
    constexpr int kEntry = 20;
    constexpr int kUnlockingAdv = 1051;
    const std::string family = "\x8E\x52\x93\x63";                // two characters in the upper box
    const std::string given = "\x91\xBE\x98\x59\x82\xA0\x82\xA2"; // eight bytes in the lower box
    // The save in the first run goes under the folder's data directory, which must exist before
    // Save is called.
    HeadlessFolder folder;
    std::filesystem::create_directories(folder.Path() + "/data");
    HeadlessOptions options;
    options.dataDir = folder.Path();
    options.seed = 5;
    std::vector<std::uint8_t> image;
    {
        // This runner lives only inside the block, so it is gone before the replay's runner starts
        // on the same folder.
        HeadlessRunner play(options);
        ASSERT_TRUE(play.Start());
        GameRoot& root = play.GetRoot();
        SceneParameterStore& store = root.GetParameters();
        // The names and a new game are handed over through the title's result parameters, as the
        // title scene would leave them, and then applied by OnSceneFinished.
        store.Set(kTitleFirstName, family);
        store.Set(kTitleLastName, given);
        store.Set(kTitleNextScene, kTitleNewGame);
        store.Set(kTitleGameLevel, 0);
        root.GetGameState().OnSceneFinished(SceneId::kTitle, store);
        ASSERT_EQ(root.GetGameState().GetStateBlock().GetFirstNameText(), family);
        // Finishing the unlocking ADV records the unlock together with the names the hero has at
        // that point.
        root.GetGameState().ApplyAdvResult(kUnlockingAdv, store);
        ASSERT_TRUE(root.GetSystemData().IsRecollectionUnlocked(kEntry));
        ASSERT_EQ(root.GetSystemData().Save(), SystemData::SaveResult::Ok);
        SystemData fresh("data"); // the run works inside its folder
        // The record is read back into a separate SystemData and the image is taken from that
        // copy, so the replay starts from what the saved file actually holds.
        ASSERT_EQ(fresh.Load(), SystemData::LoadOutcome::Loaded);
        image = fresh.WriteFileImage();
    }

    // Only the settings image carries over; the new run has no game state, so the names seen in
    // the replay can only come from the record.
    options.settingsImage = image;
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    ToExtras(runner);
    ClickAt(runner, 320, 256, 10, 60);
    ASSERT_EQ(runner.GetMainSceneId(), SceneId::kKaisou);
    // Two turns of the next button, each given 40 frames for its slide, reach the entry's page.
    ClickAt(runner, 576, 408, 10, 40);
    ClickAt(runner, 576, 408, 10, 40);
    // The click lands inside the entry's 90 x 70 picture, and no frames follow it, so the wait
    // below sees the change of scene.
    ClickAt(runner, KaisouSceneImpl::EntryX(kEntry) + 45, KaisouSceneImpl::EntryY(kEntry) + 35, 10, 0);
    GameRoot& root = runner.GetRoot();
    // Up to 20 frames for the replay's ADV scene to become the main scene.
    ASSERT_GT(runner.RunUntil(20, [&] { return runner.GetMainSceneId() == SceneId::kAdv; }), 0);
    ASSERT_EQ(runner.GetMainSceneId(), SceneId::kAdv);
    const StateBlock& state = root.GetGameState().GetStateBlock();
    EXPECT_EQ(state.GetFirstNameText(), family);
    EXPECT_EQ(state.GetLastNameText(), given);
    // Comparing size + 1 bytes includes the terminating zero, so the stored name must end exactly
    // where the given bytes end.
    EXPECT_EQ(std::memcmp(state.GetFirstName(), family.data(), family.size() + 1), 0) << "byte for byte";
    EXPECT_EQ(std::memcmp(state.GetLastName(), given.data(), given.size() + 1), 0) << "byte for byte";
    EXPECT_EQ(state.GetParam(1001), 1) << "replay mode";
    // The ADV load name must contain the number of the ADV this entry replays.
    EXPECT_NE(root.GetParameters()
                  .Get(RoutingKey::kAdvLoadScriptName, "")
                  .find(std::to_string(SceneResults::kRecollectionAdv[kEntry])),
              std::string::npos);

    // Through the script with clicks, back to the recollection on the entry's page.
    for (int i = 0; i < 40 && runner.GetMainSceneId() != SceneId::kKaisou; ++i) {
        // At most 40 clicks, each followed by up to 30 frames, stopping as soon as the
        // recollection is back.
        runner.Click(320, 240);
        runner.RunUntil(30, [&] { return runner.GetMainSceneId() == SceneId::kKaisou; });
    }
    ASSERT_EQ(runner.GetMainSceneId(), SceneId::kKaisou);
    // The main scene must really be a KaisouScene, and it must reopen on the page that holds the
    // entry rather than on the first page.
    auto* scene = dynamic_cast<KaisouScene*>(root.GetRoutine().GetMainScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->GetImpl(), nullptr);
    EXPECT_EQ(scene->GetImpl()->GetPage(), KaisouSceneImpl::PageOf(kEntry));
}

} // namespace
