// The in-game menus and the day's report as whole frames on the OpenGL backend (offscreen driver):
// the interrupt menu with its caption, a mail page, a character page, a result card and the save
// question. Each test saves its picture under <build>/screenshots and checks a few pixels against
// values worked out from its inputs (fixture cells are opaque white).
#include "engine/task/TovTaskManager.h"
#include "game/menus/CharaInfoSceneImpl.h"
#include "game/menus/InterruptMenuSceneImpl.h"
#include "game/menus/ResultSceneImpl.h"
#include "game/menus/RirekiSceneImpl.h"
#include "game/menus/SavePanel.h"
#include "game/shell/FrameTimer.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/ScreenFilter.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "tests/game/menus/MenuTestSupport.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

namespace gfx = platform::gfx;

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;

class InGameScreenshotTest : public menutest::MenuFixture {
protected:
    gfx::Backend Backend() const override { return gfx::Backend::OpenGL; }
    void SetUp() override {
        MenuFixture::SetUp();
        WriteInGameSheets();
        mTimer.Setup(60, priority::kFrameUpdateStart, priority::kFrameSkipCheck, priority::kPresent);
        mTimer.SetPacing(false);
        mFilter.Setup(priority::kFilterBegin, priority::kFilterEnd);
        mSceneTask.Setup(priority::kMainScene.draw + 1, this, &InGameScreenshotTest::DrawScene, true);
        host.game = &game;
        host.system.SetGameLoaded(true);
        smart_ptr<MapObjectRegistry> registry(new MapObjectRegistry(&game));
        for (int id = 1; id <= 38; ++id)
            if (id <= 12 || id >= 20)
                (void)registry->CreateMapObject(id, 1 + id % 6, 1 + id % 21, 1);
        GameStateTestAccess::ReplaceRegistry(game, registry);
        // Overlays over a frozen scene, at the router's overlay priorities.
        for (const char* scene : {"InterruptMenuScene", "RirekiScene", "CharaInfoScene"}) {
            host.params.SetInt64(std::string(scene) + "::MovePriority", priority::kOverlayScene.move);
            host.params.SetInt64(std::string(scene) + "::DrawPriority", priority::kOverlayScene.draw);
        }
    }
    void TearDown() override {
        mInterrupt.reset();
        mRireki.reset();
        mChara.reset();
        mResult.reset();
        TovTextuer::ReleaseAll();
        MenuFixture::TearDown();
    }
    void DrawScene() {
        if (mSceneColor == 0)
            return;
        mFill.Set(nullptr, TovRect{0, 0, 640, 480}, 0, 0, 0, mSceneColor, mSceneColor, mSceneColor, mSceneColor);
        mFill.Draw(0, 0, 0);
    }
    void RunFrames(int n, const std::function<void()>& perFrame = {}) {
        for (int i = 0; i < n; ++i) {
            if (perFrame)
                perFrame();
            mTasks.Get().ApplyPending();
            mTasks.Get().RunPass();
        }
    }
    static void Picture(const std::string& name, int w, int h, std::uint32_t colour) {
        ASSERT_TRUE(SaveDgf(name, shelltest::Picture(w, h, [colour](int, int) { return colour; })));
    }
    static ::testing::AssertionResult Near(const std::vector<std::uint32_t>& px, int x, int y, int r, int g, int b,
                                           int tolerance = 2) {
        if (px.size() != 640u * 480u)
            return ::testing::AssertionFailure() << "no picture";
        const std::uint32_t c = px[std::size_t(y) * 640 + std::size_t(x)];
        const int got[3] = {screenshot::Channel(c, 2), screenshot::Channel(c, 1), screenshot::Channel(c, 0)};
        const int want[3] = {r, g, b};
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > tolerance)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is (" << got[0] << ", " << got[1] << ", " << got[2]
                       << "), want (" << r << ", " << g << ", " << b << ")";
        return ::testing::AssertionSuccess();
    }
    // Hover, press and release on (x, y), one frame each, then the pointer leaves.
    void Click(int x, int y, const std::function<void()>& perFrame) {
        for (bool down : {false, true, false}) {
            Mouse().SetButton(0, down);
            Mouse().SetPosition(x, y);
            RunFrames(1, perFrame);
        }
        Mouse().SetPosition(639, 479);
    }

    // The day's result with every companion, its save panel open and slot 0 clicked: the save question shows.
    void OpenSaveQuestionOnSlotZero() {
        Picture("logo005.dgf", 640, 480, kRed);
        for (int id = 0; id < StateBlock::kCompanionCount; ++id)
            game.GetStateBlock().SetCompanion(id, true);
        mResult = std::make_unique<ResultSceneImpl>(&mDone, &host, "data");
        ASSERT_EQ(mResult->Init(), 0);
        const auto step = [this] { mResult->Execute(); };
        ASSERT_EQ(mResult->GetState(), ResultSceneImpl::kMenu);
        RunFrames(1, step);
        Click(320, 260, step);
        RunFrames(31, step);
        ASSERT_EQ(mResult->GetState(), ResultSceneImpl::kSave);
        Click(100, 102, step);
        RunFrames(1, step);
    }

    TovTaskManager::Scoped mTasks;
    shelltest::ScriptedClock mClock{0};
    FrameTimer mTimer{&mClock};
    ScreenFilter mFilter;
    TovTask<InGameScreenshotTest> mSceneTask;
    TovSpriteSurface mFill;
    std::uint32_t mSceneColor = 0;
    GameState game;
    bool mDone = false;
    std::unique_ptr<InterruptMenuSceneImpl> mInterrupt;
    std::unique_ptr<RirekiSceneImpl> mRireki;
    std::unique_ptr<CharaInfoSceneImpl> mChara;
    std::unique_ptr<ResultSceneImpl> mResult;
};

TEST_F(InGameScreenshotTest, InterruptMenuWithItsCaption) {
    mSceneColor = kRed;
    game.GetStateBlock().IncrementFlag(501);
    game.GetStateBlock().AddItem(7);
    game.GetStateBlock().AddItem(21);
    mInterrupt = std::make_unique<InterruptMenuSceneImpl>(&mDone, &host);
    ASSERT_EQ(mInterrupt->Init(), 0);
    RunFrames(2);
    const auto px = screenshot::Save("menus-interrupt");
    // 0x80 black over red: 255 * (255 - 128) / 255 = 127.
    EXPECT_TRUE(Near(px, 5, 5, 127, 0, 0));
    EXPECT_TRUE(Near(px, 320, 100, 255, 255, 255)) << "the settings button";
    EXPECT_TRUE(Near(px, 320, 350, 255, 255, 255)) << "the close button";
    EXPECT_TRUE(mInterrupt->GetCaptionLayer().GetDrawer().HasText());
}

TEST_F(InGameScreenshotTest, MailPageOverTheDimmedScene) {
    mSceneColor = kRed;
    game.GetClock().Start(GameClock::kDayFrames, 9, true);
    for (int i = 0; i < 5 * GameClock::kFramesPerMinute; ++i)
        game.GetClock().Tick();
    for (int i = 0; i < 8; ++i)
        game.PostMail("\x83\x81\x81\x5b\x83\x8b"); // メール
    mRireki = std::make_unique<RirekiSceneImpl>(&mDone, &host);
    ASSERT_EQ(mRireki->Init(), 0);
    RunFrames(2, [this] { mRireki->Execute(); });
    const auto px = screenshot::Save("menus-mail-history");
    // 0x7f black over red: 255 * (255 - 127) / 255 = 128.
    EXPECT_TRUE(Near(px, 5, 5, 128, 0, 0));
    EXPECT_TRUE(Near(px, 50, 60, 255, 255, 255)) << "the first mail's cell";
    EXPECT_TRUE(Near(px, 576, 408, 255, 255, 255)) << "the next button: a second page";
    EXPECT_TRUE(Near(px, 328, 400, 128, 0, 0)) << "no previous button on the first page";
}

TEST_F(InGameScreenshotTest, CharacterPageWithACompanion) {
    mSceneColor = kRed;
    game.GetStateBlock().SetCompanion(7, true);
    mChara = std::make_unique<CharaInfoSceneImpl>(&mDone, &host);
    ASSERT_EQ(mChara->Init(), 0);
    RunFrames(2, [this] { mChara->Execute(); });
    const auto px = screenshot::Save("menus-chara-info");
    // 0xb2 black over red: 77. Card 6 (id 7, a companion): its portrait drawn whole at (352, 192).
    EXPECT_TRUE(Near(px, 5, 5, 77, 0, 0));
    EXPECT_TRUE(Near(px, 340, 192, 255, 255, 255));
    // Card 0 (id 1): white at alpha 0.7 over the dimmed red.
    EXPECT_TRUE(Near(px, 40, 112, 201, 178, 178, 3));
}

TEST_F(InGameScreenshotTest, ResultCardBesideItsHelpPicture) {
    Picture("logo005.dgf", 640, 480, kRed);
    Picture("resultc05.dgf", 100, 200, kGreen);
    Picture("charahelp05.dgf", 200, 100, kBlue);
    game.AddCompanion(5);
    mResult = std::make_unique<ResultSceneImpl>(&mDone, &host, "data");
    ASSERT_EQ(mResult->Init(), 0);
    const auto step = [this] { mResult->Execute(); };
    RunFrames(131 + 31, step);
    ASSERT_EQ(mResult->GetState(), ResultSceneImpl::kCards);
    const auto px = screenshot::Save("menus-result-card");
    EXPECT_TRUE(Near(px, 160, 470, 0, 255, 0)) << "the portrait stands on the bottom edge";
    EXPECT_TRUE(Near(px, 161, 281, 0, 255, 0));
    EXPECT_TRUE(Near(px, 161, 279, 255, 0, 0));
    EXPECT_TRUE(Near(px, 361, 41, 0, 0, 255)) << "the help picture's corner";
    EXPECT_TRUE(Near(px, 500, 420, 255, 255, 255)) << "the next button";
}

TEST_F(InGameScreenshotTest, SaveQuestionOverTheSlots) {
    ASSERT_NO_FATAL_FAILURE(OpenSaveQuestionOnSlotZero());
    ASSERT_TRUE(mResult->GetSavePanel()->IsQuestionShown());
    const auto px = screenshot::Save("menus-save-question");
    EXPECT_TRUE(Near(px, 5, 470, 127, 0, 0)) << "the question's dim quad";
    EXPECT_TRUE(Near(px, 320, 200, 255, 255, 255)) << "yes";
    EXPECT_TRUE(Near(px, 320, 300, 255, 255, 255)) << "no";
}

// Over a slot whose file does not load, the warning line stands on a plate of its own, wider than the line,
// so that neither the dimmed rows behind nor the question's narrower plate run into its letters.
TEST_F(InGameScreenshotTest, SaveQuestionOverADamagedSlotWarnsOnAPlate) {
    std::ofstream("data/flag00.dat", std::ios::binary) << std::string(100, 'x');
    ASSERT_NO_FATAL_FAILURE(OpenSaveQuestionOnSlotZero());
    ASSERT_TRUE(mResult->GetSavePanel()->IsOverwriteWarningShown());
    const auto px = screenshot::Save("menus-save-warning");
    // The line is 256 pixels wide from x 192, its top at y 140; the plate reaches 8 pixels past each end and
    // 4 above and below.
    for (const auto& [x, y] : {std::pair{185, 137}, {454, 137}, {185, 158}, {454, 158}, {320, 137}})
        EXPECT_TRUE(Near(px, x, y, 0x20, 0x20, 0x28)) << "the warning's plate";
    EXPECT_TRUE(Near(px, 5, 470, 127, 0, 0)) << "the question's dim quad";
    EXPECT_TRUE(Near(px, 320, 200, 255, 255, 255)) << "yes";
}

} // namespace
