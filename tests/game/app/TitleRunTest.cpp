// The title through the headless runner on the sample data: its buttons drawn where they take clicks,
// data-src/runs/title-tour.txt walking every panel and quitting with the settings it chose saved, and
// data-src/runs/typed-names.txt starting a game with names typed by the player.
#include "HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "game/menus/TitleScene.h"
#include "game/menus/TitleSceneImpl.h"
#include "game/shell/GameRoot.h"
#include "game/shell/GameRoutine.h"
#include "game/world/SceneRequest.h"
#include "game/world/StateBlock.h"
#include "game/world/SystemData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

class TitleRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HeadlessFolder::HasSampleData())
            GTEST_SKIP() << "the sample data set is not built";
    }
    HeadlessRunner& Start(bool gl) {
        HeadlessOptions options;
        options.dataDir = mFolder.Path();
        options.seed = 7;
        options.gl = gl;
        mRunner = std::make_unique<HeadlessRunner>(options);
        EXPECT_TRUE(mRunner->Start());
        return *mRunner;
    }

    HeadlessFolder mFolder;
    std::unique_ptr<HeadlessRunner> mRunner;
};

TEST_F(TitleRunTest, TheMainMenuDrawsEachButtonOverItsHitArea) {
    HeadlessRunner& runner = Start(true);
    // Straight to the title; its menu slides in over 30 frames.
    runner.RunFrame();
    runner.GetRoot().GetRoutine().StartMainScene(SceneId::kTitle);
    runner.RunUntil(40, {});
    ASSERT_EQ(runner.GetMainSceneId(), SceneId::kTitle);
    unsigned width = 0, height = 0;
    const std::vector<std::uint32_t> argb = runner.Capture(width, height);
    ASSERT_EQ(argb.size(), 640u * 480u) << "screenshots need the OpenGL backend";
    const auto rgb = [&](int x, int y) { return argb[std::size_t(y) * width + std::size_t(x)] & 0xFFFFFFu; };
    // The unlocked menu without the bonus script: rows at y 90, 150, 210, 270 and 390, each a 200 x 40 cell
    // centred on its position, which is also where a click counts. "title_s.dgf" fills buttons #305080.
    constexpr std::uint32_t kButtonFill = 0x305080u;
    for (const int y : {90, 150, 210, 270, 390}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(rgb(320 - 97, y + 17), kButtonFill) << "the hit area's lower left corner";
        EXPECT_EQ(rgb(320 + 97, y + 17), kButtonFill) << "the hit area's lower right corner";
        EXPECT_EQ(rgb(320 + 97, y - 17), kButtonFill) << "the hit area's upper right corner";
        EXPECT_NE(rgb(320 + 103, y), kButtonFill) << "nothing of the button right of its hit area";
    }
    EXPECT_NE(rgb(320 + 97, 330 + 17), kButtonFill) << "no bonus-script button";
}

TEST_F(TitleRunTest, TheTourEndsByQuittingWithTheChosenSettingsSaved) {
    HeadlessRunner& runner = Start(false);
    HeadlessScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseHeadlessScript(ReadRunFile("title-tour.txt"), script, errors));
    EXPECT_EQ(runner.RunScript(script, 3000), HeadlessRunner::kDone);
    EXPECT_TRUE(runner.HasQuit());
    EXPECT_LT(runner.GetFrame(), 1300) << "the quit button closed the game";
    EXPECT_EQ(runner.GetSceneHistory(), (std::vector<int>{SceneId::kLogo, SceneId::kTitle}));
    EXPECT_TRUE(runner.GetMessageBoxes().empty()) << "the title's own question replaces the window's";

    std::ifstream file(std::filesystem::path(mFolder.Path()) / "data" / "system.dat", std::ios::binary);
    const std::vector<std::uint8_t> image{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(image.size(), 3052u);
    SystemData saved;
    ASSERT_TRUE(saved.ReadFileImage(image));
    EXPECT_EQ(saved.GetVoiceVolume(), 52) << "two steps up";
    EXPECT_FALSE(saved.GetEffectsOn());
    EXPECT_EQ(saved.GetBgmVolume(), 50);
    EXPECT_EQ(saved.GetScreenMode(), 2);
}

// A record with the title menu still locked: the title offers only the extra script, which unlocks it.
TEST_F(TitleRunTest, ALockedTitlePlaysTheExtraScriptAndComesBackUnlocked) {
    HeadlessRunner& runner = Start(false);
    SystemData& record = runner.GetRoot().GetSystemData();
    std::vector<std::uint8_t> image = record.WriteFileImage();
    ASSERT_EQ(image.size(), 3052u);
    image[60 - 8] = 0; // the title-menu flag at record offset 60; the file holds the record from byte 8
    ASSERT_TRUE(record.ReadFileImage(image));
    ASSERT_FALSE(record.IsTitleMenuUnlocked());
    runner.RunFrame();
    runner.GetRoot().GetRoutine().StartMainScene(SceneId::kTitle);
    runner.RunUntil(40, {});
    // Where "new game" would be there is no button; the fourth row is the one offered.
    runner.Move(320, 90);
    runner.RunFrame();
    runner.Click(320, 90);
    runner.RunUntil(10, {});
    const auto* title = dynamic_cast<TitleScene*>(runner.GetRoot().GetRoutine().GetMainScene());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetImpl()->GetState(), TitleSceneImpl::kMainMenu);
    runner.Move(320, 270);
    runner.RunFrame();
    runner.Click(320, 270);
    runner.RunUntil(100, [&] { return runner.GetMainSceneId() == SceneId::kAdv; });
    ASSERT_EQ(runner.GetMainSceneId(), SceneId::kAdv);
    EXPECT_EQ(runner.GetRoot().GetParameters().GetStringOrDefault("ADVScene::LoadScriptName", ""), "adv5000.scr");
    // A click a page (the pointer resting first, so a choice bar under it takes the click too) until the
    // title is back; the extra scene chains into the sample demo script.
    for (int i = 0; i < 120 && runner.GetMainSceneId() != SceneId::kTitle; ++i) {
        runner.Move(320, 240);
        runner.RunFrame();
        runner.Click(320, 240);
        runner.RunUntil(40, [&] { return runner.GetMainSceneId() == SceneId::kTitle; });
    }
    ASSERT_EQ(runner.GetMainSceneId(), SceneId::kTitle);
    EXPECT_TRUE(record.IsTitleMenuUnlocked());
}

TEST_F(TitleRunTest, NamesTypedInTheNameEntryBecomeTheHerosNames) {
    HeadlessRunner& runner = Start(false);
    HeadlessScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseHeadlessScript(ReadRunFile("typed-names.txt"), script, errors));
    EXPECT_EQ(runner.RunScript(script, 3000), HeadlessRunner::kDone);
    EXPECT_EQ(runner.GetMainSceneId(), SceneId::kRealTime);
    // 鈴木 from the input method in the upper box; 花子 and the key K in the lower one.
    const StateBlock& block = runner.GetRoot().GetGameState().GetStateBlock();
    EXPECT_EQ(block.GetFirstNameText(), "\x97\xe9\x96\xd8");
    EXPECT_EQ(block.GetLastNameText(), "\x89\xd4\x8e\x71K");
}

} // namespace
