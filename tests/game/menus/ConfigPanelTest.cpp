// The settings panel and overlay: the record loaded into the controls and stored back, the effects
// that act while the panel is open, OK and Cancel, the right mouse button and the sounds; over a game
// root, the screen-mode radio and OK against the window manager's own switches of full screen.
#include "game/menus/ConfigPanel.h"
#include "engine/sound/TovSoundDevice.h"
#include "engine/task/TovTaskManager.h"
#include "game/menus/ConfigSceneImpl.h"
#include "game/menus/GameRootMenuHost.h"
#include "game/menus/MenuSound.h"
#include "game/shell/GamePackFiles.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PriorityLadder.h"
#include "platform/gfx/Adapter.h"
#include "platform/os/MessageBox.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/ScriptedEventSource.h"
#include "platform/os/Window.h"
#include "tests/game/menus/MenuTestSupport.h"
#include "tools/lib/PackWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ConfigPanelTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        mOldTasks = TovTaskManager::Install(&mTasks);
    }
    void TearDown() override {
        TovTaskManager::Install(mOldTasks);
        MenuFixture::TearDown();
    }
    void Build(ConfigPanel& panel) {
        panel.SetRoot(&host);
        panel.BuildWidgets(0);
        ASSERT_EQ(panel.Start(1, 2, false), 0);
    }
    TovTaskManager mTasks;
    TovTaskManager* mOldTasks = nullptr;
};

struct RoundTrip {
    const char* what;
    int speed, mode, skip;
    int storedSpeed, storedMode, storedSkip;
};

TEST_F(ConfigPanelTest, LoadThenStoreKeepsMappedValuesAndFallsBackOnOthers) {
    // clang-format off
    const RoundTrip cases[] = {
        {"speed 15",  15, 0, 0,   15, 0, 0},
        {"speed 10",  10, 1, 1,   10, 1, 1},
        {"speed 5",    5, 2, 0,    5, 2, 0},
        {"speed 2",    2, 0, 1,    2, 0, 1},
        {"speed 0",    0, 1, 0,    0, 1, 0},
        // The record itself refuses mode 7 and keeps 0; speed and skip fall to the first positions.
        {"unmapped speed, mode and skip", 7, 7, 5, 15, 0, 0},
    };
    // clang-format on
    for (const RoundTrip& c : cases) {
        host.system.SetDefaults();
        host.system.SetMessageSpeed(c.speed);
        host.system.SetScreenMode(c.mode);
        host.system.SetSkipMode(c.skip);
        host.screenMode = host.system.GetScreenMode(); // the screen as the record put it
        host.system.SetSoundOn(false);
        host.system.SetVoiceVolume(12);
        host.system.SetBgmVolume(34);
        host.system.SetSeVolume(56);
        host.system.SetMasterVolume(78);
        host.system.SetVoiceCategory1On(false);
        host.system.SetVoiceCategory2On(true);
        host.system.SetTextWithVoice(false);
        host.system.SetAutoAdvance(true);
        host.system.SetEffectsOn(false);
        ConfigPanel panel(&host.cursor);
        Build(panel);
        panel.LoadFromSystemData(host);
        host.system.SetDefaults();
        panel.StoreToSystemData(host);
        const SystemData& r = host.system;
        EXPECT_EQ(r.GetMessageSpeed(), c.storedSpeed) << c.what;
        EXPECT_EQ(r.GetScreenMode(), c.storedMode) << c.what;
        EXPECT_EQ(r.GetSkipMode(), c.storedSkip) << c.what;
        EXPECT_FALSE(r.GetSoundOn()) << c.what;
        EXPECT_EQ(r.GetVoiceVolume(), 12);
        EXPECT_EQ(r.GetBgmVolume(), 34);
        EXPECT_EQ(r.GetSeVolume(), 56);
        EXPECT_EQ(r.GetMasterVolume(), 78);
        EXPECT_FALSE(r.GetVoiceCategory1On());
        EXPECT_TRUE(r.GetVoiceCategory2On());
        EXPECT_FALSE(r.GetTextWithVoice());
        EXPECT_TRUE(r.GetAutoAdvance());
        EXPECT_FALSE(r.GetEffectsOn());
    }
}

TEST_F(ConfigPanelTest, ControlsActAtOnceAndSoundOnHoverAndClick) {
    host.system.SetDefaults();
    host.system.SetVoiceVolume(100);
    ConfigPanel panel(&host.cursor);
    Build(panel);
    panel.LoadFromSystemData(host);
    Away(panel); // the next GUI update applies the loaded volumes once more, silently
    EXPECT_EQ(host.TakeCalls(), (std::vector<std::string>{"voice 100", "bgm 50", "se 50", "master 50"}));
    EXPECT_TRUE(host.TakeEffects().empty());

    struct Case {
        const char* what;
        int x, y;
        std::vector<std::string> calls;
        std::vector<int> effects;
    };
    // clang-format off
    const Case cases[] = {
        {"voice plus at the top end: the same volume again", 270, 115, {"voice 100"}, {0, 1}},
        {"music minus",                                      252, 145, {"bgm 49"}, {0, 1}},
        {"master plus",                                      270, 205, {"master 51"}, {0, 1}},
        {"sound off",                                        270, 85,  {"mute"}, {0, 1}},
        {"sound on",                                         220, 85,  {"unmute"}, {0, 1}},
        {"voice category 2 off",                             214, 291, {"category 1 off"}, {0, 1}},
        {"window mode, not stored",                          150, 400, {"mode 2"}, {0, 1}},
        {"text speed plus acts only through OK",             600, 170, {}, {0, 1}},
        {"automatic advance acts only through OK",           550, 204, {}, {0, 1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Click(panel, c.x, c.y);
        Away(panel);
        EXPECT_EQ(host.TakeCalls(), c.calls) << c.what;
        EXPECT_EQ(host.TakeEffects(), c.effects) << c.what;
        EXPECT_EQ(panel.GetResult(), ConfigPanel::kOpen) << c.what;
    }
    EXPECT_EQ(host.system.GetScreenMode(), 0) << "the record is untouched";
    EXPECT_EQ(panel.GetSlider(4).GetValue(), 3);

    Click(panel, 373, 410);
    EXPECT_EQ(panel.GetResult(), ConfigPanel::kCancel);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{0, menu_sound::kBack}));
    panel.SetResult(0);
    Away(panel);
    Click(panel, 544, 410);
    EXPECT_EQ(panel.GetResult(), ConfigPanel::kOk);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{0, menu_sound::kConfirm}));
    panel.SetResult(0);
    RightPress(panel);
    EXPECT_EQ(panel.GetResult(), ConfigPanel::kCancel);
    EXPECT_EQ(host.TakeEffects(), std::vector<int>{menu_sound::kBack});
}

TEST_F(ConfigPanelTest, AnUnavailableModeIsHiddenButKept) {
    host.system.SetDefaults();
    host.system.SetScreenMode(2);
    host.screenMode = 2;
    host.available[2] = false;
    host.available[0] = false;
    ConfigPanel panel(&host.cursor);
    Build(panel);
    panel.LoadFromSystemData(host);
    auto window = panel.GetRadio(3).GetButton(2);
    EXPECT_FALSE(window->IsEnabled());
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(panel.GetRadio(3).GetSelected(), 2);
    EXPECT_FALSE(panel.GetRadio(3).GetButton(1)->IsVisible()) << "16-bit full screen (mode 0) is button 1";
    EXPECT_TRUE(panel.GetRadio(3).GetButton(0)->IsVisible());
    host.system.SetScreenMode(1);
    panel.StoreToSystemData(host);
    EXPECT_EQ(host.system.GetScreenMode(), 2);
}

TEST_F(ConfigPanelTest, OverlayOkStoresCancelKeepsTheRecordAndTheMuteState) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        host.system.SetDefaults();
        host.params.SetInt64("ConfigScene::MovePriority", 0x80800001);
        host.params.SetInt64("ConfigScene::DrawPriority", 0x9a000000);
        bool finished = false;
        ConfigSceneImpl impl(&finished, &host);
        ASSERT_EQ(impl.Init(), 0);
        EXPECT_EQ(impl.GetDim().GetDrawTask().GetPriority(), 0x9a010001u);
        EXPECT_EQ(impl.GetPanel().GetMoveTask().GetPriority(), 0x80810003u);
        ConfigPanel& panel = impl.GetPanel();
        Away(panel);
        host.TakeCalls();
        Click(panel, 252, 145); // music minus
        Click(panel, 270, 85);  // sound off
        Click(panel, 150, 400); // window mode
        Away(panel);
        impl.Execute();
        EXPECT_FALSE(finished);
        host.TakeCalls();
        Click(panel, ok ? 544 : 373, 410);
        impl.Execute();
        EXPECT_TRUE(finished);
        if (ok) {
            EXPECT_EQ(host.TakeCalls(), std::vector<std::string>{"apply"});
            EXPECT_EQ(host.system.GetBgmVolume(), 49);
            EXPECT_FALSE(host.system.GetSoundOn());
            EXPECT_EQ(host.system.GetScreenMode(), 2);
        } else {
            EXPECT_EQ(host.TakeCalls(), (std::vector<std::string>{"apply", "unmute"}));
            EXPECT_EQ(host.system.GetBgmVolume(), 50);
            EXPECT_TRUE(host.system.GetSoundOn());
            EXPECT_EQ(host.system.GetScreenMode(), 0);
        }
        host.TakeEffects();
    }
}

// The game root's own services behind the settings overlay, the pointer the test's: the root is brought up
// on the null backend in full screen, and the window manager's switches reach it through the platform's
// window events, as on a desktop.
class ScriptedPointerRootHost : public GameRootMenuHost {
public:
    ScriptedPointerRootHost(GameRoot& root, MouseCursor& cursor) : GameRootMenuHost(root), mCursor(cursor) {}
    MouseCursor* GetCursor() override { return &mCursor; }

private:
    MouseCursor& mCursor;
};

class ConfigPanelOverGameRootTest : public ConfigPanelTest {
protected:
    void SetUp() override {
        ConfigPanelTest::SetUp();
        // The root makes the device itself, in full screen: an adapter with both full-screen formats.
        mDevice.Release();
        mD3D.Unload();
        platform::gfx::AdapterOptions options;
        options.modes = std::vector<platform::gfx::DisplayMode>{{640, 480, 60, platform::gfx::Format::R5G6B5},
                                                                {640, 480, 60, platform::gfx::Format::X8R8G8B8}};
        UseAdapter(platform::gfx::Backend::Null, options);
        mOldSound = TovSoundDevice::Install(&mSound);
        mSound.UseBackend(platform::audio::Backend::Pumped);
        for (const GamePackFile& pack : kGamePackFiles) {
            PackWriter writer;
            for (const char* entry : pack.entries)
                ASSERT_EQ(writer.Add(entry, {'o', 'k'}), PackWriter::kOk);
            ASSERT_EQ(writer.WriteFile(pack.name), PackWriter::kOk);
        }
        platform::os::ClearMessageQueue();
        platform::os::SetMessageBoxHandler([](const platform::os::MessageBoxRequest& request) {
            ADD_FAILURE() << "a message box: " << request.captionSjis;
            return platform::os::MessageBoxAnswer::Ok;
        });
        platform::os::SetEventSource(&mEvents);
        GameRootOptions rootOptions;
        rootOptions.bgmThreading = BgmPlayer::Threading::kStepped;
        rootOptions.seed = 1;
        rootOptions.writeSystemInfo = false;
        root = std::make_unique<GameRoot>(rootOptions);
        root->GetSystemData().SetDefaults();
        root->GetSystemData().SetScreenMode(1);
        ASSERT_EQ(root->Start(priority::kGameRoot, true), GameRoot::kInitOk);
        rootHost = std::make_unique<ScriptedPointerRootHost>(*root, host.cursor);
    }
    void TearDown() override {
        rootHost.reset();
        root.reset();
        platform::os::SetEventSource(nullptr);
        platform::os::SetMessageBoxHandler({});
        platform::os::ClearMessageQueue();
        mSound.Release();
        TovSoundDevice::Install(mOldSound);
        ConfigPanelTest::TearDown();
    }

    // The window manager's switch, delivered and dispatched as the main loop does.
    void WindowManager(platform::os::InputEvent::Kind kind) {
        mEvents.AddFrame({platform::os::InputEvent::Window(kind)});
        platform::os::WindowMessage message;
        while (platform::os::PeekMessage(message, true))
            platform::os::DispatchMessage(message);
    }
    bool FullScreen() { return root->GetWindow().GetHandle()->IsFullScreen(); }

    std::unique_ptr<GameRoot> root;
    std::unique_ptr<ScriptedPointerRootHost> rootHost;

private:
    TovSoundDevice mSound;
    TovSoundDevice* mOldSound = nullptr;
    platform::os::ScriptedEventSource mEvents;
};

// The window manager switches full screen while the settings are open: the root follows it and the screen-mode
// radio shows the switch; OK (or Cancel) leaves the screen as the window manager made it, unless the player
// chose a mode on the radio afterwards, which OK keeps.
TEST_F(ConfigPanelOverGameRootTest, TheScreenRadioFollowsTheWindowManagerAndOkKeepsWhatTheScreenShows) {
    using Kind = platform::os::InputEvent::Kind;
    constexpr int kNoClick = 0;
    struct Case {
        const char* what;
        int modeBefore;
        Kind change;
        int radioAfter;   // the radio's button after the switch (after OK's click: not yet moved)
        int playerClickY; // then the player's click on the radio (kNoClick: none)
        bool ok;          // OK, else Cancel
        // OK's click, then the switch before the owner stores it (as in a frame where the owner runs before
        // the panel): no panel frame in between shows the switch.
        bool switchAfterOk;
        int modeAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"out of full screen, OK",                      1, Kind::FullScreenLeft,    2, kNoClick, true,  false, 2},
        {"into full screen, OK",                        2, Kind::FullScreenEntered, 0, kNoClick, true,  false, 1},
        {"into full screen, the window chosen, OK",     2, Kind::FullScreenEntered, 0, 400,      true,  false, 2},
        {"out of full screen, 16-bit chosen, OK",       1, Kind::FullScreenLeft,    2, 380,      true,  false, 0},
        {"out of full screen, Cancel",                  1, Kind::FullScreenLeft,    2, kNoClick, false, false, 2},
        {"into full screen, the window chosen, Cancel", 2, Kind::FullScreenEntered, 0, 400,      false, false, 1},
        {"out of full screen between OK and its store", 1, Kind::FullScreenLeft,    0, kNoClick, true,  true,  2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root->SetScreenMode(c.modeBefore, true);
        ASSERT_EQ(mDevice.ScreenMode(), c.modeBefore);
        bool finished = false;
        ConfigSceneImpl impl(&finished, rootHost.get());
        ASSERT_EQ(impl.Init(), 0);
        ConfigPanel& panel = impl.GetPanel();
        Away(panel);
        EXPECT_EQ(panel.GetRadio(3).GetSelected(), c.modeBefore == 2 ? 2 : 0) << "the screen as it is";

        if (c.switchAfterOk) {
            Click(panel, 544, 410);
            WindowManager(c.change);
        } else {
            WindowManager(c.change);
            EXPECT_EQ(FullScreen(), c.change == Kind::FullScreenEntered);
            Away(panel);
            if (c.playerClickY != kNoClick) {
                Click(panel, 150, c.playerClickY);
                Away(panel);
            }
            Click(panel, c.ok ? 544 : 373, 410);
        }
        EXPECT_EQ(panel.GetRadio(3).GetSelected(),
                  c.playerClickY == kNoClick ? c.radioAfter : (c.playerClickY - 360) / 20);
        impl.Execute();
        ASSERT_TRUE(finished);
        EXPECT_EQ(mDevice.ScreenMode(), c.modeAfter);
        EXPECT_EQ(FullScreen(), c.modeAfter != 2);
        EXPECT_EQ(root->IsWindowed(), c.modeAfter == 2) << "the close asks first in a window only";
        EXPECT_EQ(root->GetSystemData().GetScreenMode(), c.modeAfter);
    }
}

} // namespace
