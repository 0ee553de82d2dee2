// Whole menu frames on the OpenGL backend (offscreen driver) through the priority ladder: the logo in
// the middle of a wipe, the title menu, the name entry with a composition, the settings overlay and
// the load panel. Each test saves its picture under <build>/screenshots and checks a few pixels
// against values worked out from its inputs.
#include "engine/task/TovTaskManager.h"
#include "engine/text/TovTextInputBox.h"
#include "game/menus/ConfigSceneImpl.h"
#include "game/menus/LogoScene.h"
#include "game/menus/TitleSceneImpl.h"
#include "game/shell/FrameTimer.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/ScreenFilter.h"
#include "game/world/StateBlock.h"
#include "platform/input/Ime.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/ScriptedEventSource.h"
#include "platform/os/Time.h"
#include "platform/os/Window.h"
#include "tests/game/menus/MenuTestSupport.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/Sanitized.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace gfx = platform::gfx;
namespace os = platform::os;

// Opaque colours written as 0xAARRGGBB with a full alpha byte. Near reads channel 2 as red and
// channel 0 as blue, so kRed is expected back as (255, 0, 0).
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kGreen = 0xFF00FF00u;

// Runs whole menu scenes through the task priority ladder on a real backend so the frame can be
// read back. The parts are the frame timer, the screen filter and a task that paints a flat
// backdrop.
class MenuScreenshotTest : public menutest::MenuFixture {
protected:
    // MenuFixture defaults to the Null backend. Returning OpenGL here makes its SetUp open an
    // OpenGL window, so screenshot::Save has real pixels.
    gfx::Backend Backend() const override { return gfx::Backend::OpenGL; }
    void SetUp() override {
        MenuFixture::SetUp();
        mTimer.Setup(60, priority::kFrameUpdateStart, priority::kFrameSkipCheck, priority::kPresent);
        // With pacing off, a pass never waits on the clock. The scripted clock starts at 0.
        mTimer.SetPacing(false);
        mFilter.Setup(priority::kFilterBegin, priority::kFilterEnd);
        // DrawScene runs in every task pass, at one above the main scene's draw priority.
        mSceneTask.Setup(priority::kMainScene.draw + 1, this, &MenuScreenshotTest::DrawScene, true);
    }
    // The scenes are released first, then the textures, and only then does MenuFixture::TearDown
    // take down the graphics device. This way no sprite outlives the device it was made on.
    void TearDown() override {
        mTitle.reset();
        mConfig.reset();
        mLogo.reset();
        TovTextuer::ReleaseAll();
        MenuFixture::TearDown();
    }
    // A frozen scene behind an overlay: the whole screen in one colour (nothing for 0).
    void DrawScene() {
        // 0 means no backdrop. The title and logo tests leave it at 0 and show their own pictures
        // instead.
        if (mSceneColor == 0)
            return;
        // Covers the whole 640 x 480 screen, with mSceneColor in every colour slot.
        mFill.Set(nullptr, TovRect{0, 0, 640, 480}, 0, 0, 0, mSceneColor, mSceneColor, mSceneColor, mSceneColor);
        mFill.Draw(0, 0, 0);
    }
    // Pending task changes are applied before each pass, so tasks that Init registered run in the
    // very first frame. perFrame runs after the pass, so a scene's Execute shows up in the next
    // pass's drawing.
    void RunFrames(int n, const std::function<void()>& perFrame = {}) {
        for (int i = 0; i < n; ++i) {
            mTasks.Get().ApplyPending();
            mTasks.Get().RunPass();
            if (perFrame)
                perFrame();
        }
    }
    // Writes a one-colour 640 x 480 DGF into the per-test current folder, where the scenes open
    // their pictures. The ASSERT only leaves this helper, not the calling test.
    static void Picture(const std::string& name, std::uint32_t colour) {
        ASSERT_TRUE(SaveDgf(name, shelltest::Picture(640, 480, [colour](int, int) { return colour; })));
    }
    // A wrong-sized readback fails here instead of being indexed out of range. Each channel may
    // differ by at most 2: wanting 77 accepts 75 to 79, and 80 fails.
    static ::testing::AssertionResult Near(const std::vector<std::uint32_t>& px, int x, int y, int r, int g, int b) {
        if (px.size() != 640u * 480u)
            return ::testing::AssertionFailure() << "no picture";
        const std::uint32_t c = px[std::size_t(y) * 640 + std::size_t(x)];
        const int got[3] = {screenshot::Channel(c, 2), screenshot::Channel(c, 1), screenshot::Channel(c, 0)};
        const int want[3] = {r, g, b};
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > 2)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is (" << got[0] << ", " << got[1] << ", " << got[2]
                       << "), want (" << r << ", " << g << ", " << b << ")";
        return ::testing::AssertionSuccess();
    }
    void OpenTitle() {
        mTitleDone = false;
        mTitle = std::make_unique<TitleSceneImpl>(&mTitleDone, &host, "data");
        // Init must report 0 before any frames run, or Execute would run on a scene that failed to
        // start.
        ASSERT_EQ(mTitle->Init(), 0);
        // The later tests open the title with these 32 frames and then drive its menu from there.
        RunFrames(32, [this] { mTitle->Execute(); });
    }

    // Declared first so it is destroyed last, after every task below that registered with it.
    TovTaskManager::Scoped mTasks;
    // Declared before mTimer because mTimer keeps a pointer to it.
    shelltest::ScriptedClock mClock{0};
    FrameTimer mTimer{&mClock};
    ScreenFilter mFilter;
    TovTask<MenuScreenshotTest> mSceneTask;
    TovSpriteSurface mFill;
    std::uint32_t mSceneColor = 0;
    // The done flags are declared before the scenes that point to them, so they outlive those
    // scenes.
    bool mTitleDone = false;
    std::unique_ptr<TitleSceneImpl> mTitle;
    bool mConfigDone = false;
    std::unique_ptr<ConfigSceneImpl> mConfig;
    bool mLogoDone = false;
    std::unique_ptr<LogoSceneImpl> mLogo;
};

TEST_F(MenuScreenshotTest, SettingsOverlayDimsTheSceneBehindIt) {
    mSceneColor = kRed;
    // The priorities are set before construction because the scene reads them from host.params.
    // The overlay slots draw it over the red backdrop; otherwise the corners would stay pure red.
    host.params.SetInt64("ConfigScene::MovePriority", priority::kOverlayScene.move);
    host.params.SetInt64("ConfigScene::DrawPriority", priority::kOverlayScene.draw);
    mConfig = std::make_unique<ConfigSceneImpl>(&mConfigDone, &host);
    ASSERT_EQ(mConfig->Init(), 0);
    RunFrames(2);
    const auto px = screenshot::Save("menus-settings-overlay");
    // 0xb2 black over red: 255 * (255 - 178) / 255 = 77.
    EXPECT_TRUE(Near(px, 4, 470, 77, 0, 0));
    EXPECT_TRUE(Near(px, 635, 5, 77, 0, 0));
}

TEST_F(MenuScreenshotTest, TitleMenuOverItsPicture) {
    Picture("logo005.dgf", kBlue);
    OpenTitle();
    const auto px = screenshot::Save("menus-title");
    // The title picture still shows at the top-left corner, so no menu part covers it.
    EXPECT_TRUE(Near(px, 5, 5, 0, 0, 255)) << "the title picture";
    // White because GridSheet fills every cell of title_s.dgf with 0xFF bytes.
    EXPECT_TRUE(Near(px, 320, 90, 255, 255, 255)) << "the first button (a white fixture cell)";
}

TEST_F(MenuScreenshotTest, LoadPanelWithFilledSlots) {
    // Every slot gets the same FixedSaveTime stamp. The empty source set afterwards gives later
    // tests the normal clock back.
    platform::os::SetLocalTimeSource([] { return menutest::FixedSaveTime(); });
    // Slots 0, 7 and 999: the first slot, one in the middle and a high one.
    for (int slot : {0, 7, 999}) {
        StateBlock block("data");
        block.SetDayIndex(4);
        ASSERT_EQ(block.Save(slot), StateBlock::SaveResult::Ok);
        // Without the hero's map-object file beside each state file, a slot would not load as a
        // game.
        menutest::SaveHeroObjects(slot);
    }
    platform::os::SetLocalTimeSource({});
    Picture("logo005.dgf", kBlue);
    OpenTitle();
    mTitle->GetMainMenu().SetResult(2);
    RunFrames(32, [this] { mTitle->Execute(); });
    ASSERT_EQ(mTitle->GetState(), TitleSceneImpl::kLoad);
    const auto px = screenshot::Save("menus-load-panel");
    EXPECT_TRUE(Near(px, 5, 470, 0, 0, 255));
    // The slot rows are 19 pixels apart from y 101, so slot 7 sits at y 234. x 56 falls on its
    // white digit cells.
    EXPECT_TRUE(Near(px, 56, 101 + 19 * 7, 255, 255, 255)) << "slot 7's number digits";
}

TEST_F(MenuScreenshotTest, NameEntryWithAComposition) {
    // The queue is emptied and the IME, event source and window are installed before the title
    // opens. This way the input box sees them from its first frame.
    os::ClearMessageQueue();
    platform::input::Ime ime;
    os::ScriptedEventSource source;
    os::Window window;
    platform::input::SetCurrentIme(&ime);
    os::SetEventSource(&source);
    Picture("logo005.dgf", kBlue);
    OpenTitle();
    mTitle->GetInputBox().AttachWindow(&window);
    // The second main-menu entry opens the name entry.
    mTitle->GetMainMenu().SetResult(1);
    RunFrames(32, [this] { mTitle->Execute(); });
    // Committed text goes into the name boxes, not into the input box.
    mTitle->GetNameEntry().InsertText("AB");
    source.AddFrame({os::InputEvent::Text(os::InputEvent::Kind::TextEditing, "漢字", 2)});
    os::WindowMessage message;
    // Draining the queue hands the scripted editing event to the IME before the scene runs.
    while (os::PeekMessage(message, true)) {
    }
    RunFrames(1, [this] { mTitle->Execute(); });
    // The input box holds only the composition, without the "AB" already committed to the name.
    EXPECT_EQ(mTitle->GetInputBox().GetText(), "\x8A\xBF\x8E\x9A");
    const auto px = screenshot::Save("menus-name-entry");
    EXPECT_TRUE(Near(px, 5, 5, 0, 0, 255));
    // The scene goes first, then text input ends and the globals are unset. The ime, source and
    // window are locals that die at the end of the test, and no message may reach the next test.
    mTitle.reset();
    platform::input::EndTextInput();
    os::SetEventSource(nullptr);
    platform::input::SetCurrentIme(nullptr);
    os::ClearMessageQueue();
}

TEST_F(MenuScreenshotTest, LogoInTheMiddleOfTheFirstWipe) {
#if defined(DW_ADDRESS_SANITIZED)
    // Run alone under ctest, LeakSanitizer's exit scan crashes in its own tracer after this run (the test
    // itself passes); the wipe's steps are checked on the null device by LogoTest.
    GTEST_SKIP() << "the leak checker's exit scan crashes after this run";
#endif
    Picture("logo001.dgf", kRed);
    Picture("logo002.dgf", kGreen);
    mLogo = std::make_unique<LogoSceneImpl>(&mLogoDone, &host);
    ASSERT_EQ(mLogo->Init(), 0);
    // 61 fade frames, 121 on the first picture, then 29 frames of the wipe: past its half, the new
    // bottom half unfolds over the old one.
    RunFrames(61 + 121 + 29);
    // The stage and elapsed count pin the frame count. If the fade or hold lengths change, these
    // fail before any pixel is judged.
    ASSERT_EQ(mLogo->GetSequence().GetState(), 2);
    EXPECT_EQ(mLogo->GetSequence().GetWipe().GetElapsed(), 29);
    const auto px = screenshot::Save("menus-logo-wipe");
    // Both sample points show the second picture's green, not the first picture's red.
    EXPECT_TRUE(Near(px, 320, 5, 0, 255, 0)) << "the new top half lies flat";
    EXPECT_TRUE(Near(px, 320, 250, 0, 255, 0)) << "the new bottom half hangs from the middle line";
}

} // namespace
