// The title: which main-menu buttons exist, every path through its panels with the keys it writes,
// the settings and quit panels, and the panel tasks that run.
#include "engine/task/TovTaskManager.h"
#include "game/menus/TitleSceneImpl.h"
#include "game/world/SceneResultKeys.h"
#include "tests/game/menus/MenuTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace SceneResultKeys;

const std::string kKan = "\x8A\xBF"; // 漢

class TitleSceneTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The test's own task manager is installed and the previous one kept, so TearDown can put
        // it back.
        mOldTasks = TovTaskManager::Install(&mTasks);
    }
    void TearDown() override {
        // The scene is released before the previous task manager is reinstalled.
        mImpl.reset();
        TovTaskManager::Install(mOldTasks);
        MenuFixture::TearDown();
    }
    void Open(bool unlocked, bool bonus = false) {
        // Settings return to their defaults before each Open, so nothing locked or unlocked by an
        // earlier case carries over.
        host.system.SetDefaults();
        if (!unlocked)
            LockTitleMenu();
        if (bonus)
            host.system.UnlockBonusAdv();
        mFinished = false;
        mImpl = std::make_unique<TitleSceneImpl>(&mFinished, &host, "data");
        ASSERT_EQ(mImpl->Init(), 0);
        // 31 frames let the opening slide end before any test step.
        Frames(31);
    }
    // The defaults open the full menu; a settings file with the flag clear locks it.
    void LockTitleMenu() {
        auto image = host.system.WriteFileImage();
        // Traced: 60 - 8 = 52, so bytes 52 to 55 of the settings image are zeroed before the file
        // is written and read back.
        constexpr std::size_t kTitleFlagInFile = 60 - 8;
        for (std::size_t i = 0; i < 4; ++i)
            image[kTitleFlagInFile + i] = 0;
        ASSERT_TRUE(WriteHostFile(host.system.SettingsPath(), image.data(), image.size()));
        (void)host.system.Load();
        ASSERT_FALSE(host.system.IsTitleMenuUnlocked());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Unlike the result scene's frame, pending tasks are applied and the pass run before
            // the scene's own Execute.
            mTasks.ApplyPending();
            mTasks.RunPass();
            mImpl->Execute();
        }
    }
    // Gives a panel a result as a click would, then lets the title act and the slide end.
    template <class Panel> void Choose(Panel& panel, int result) {
        // The result is set directly instead of clicking, and 32 frames let the title act on it
        // and finish the slide.
        panel.SetResult(result);
        Frames(32);
        EXPECT_EQ(panel.GetResult(), 0) << "the title resets the result it acted on";
    }
    std::string Str(ParamKey<std::string> key) const { return host.params.Get(key, "<none>"); }
    int Int(ParamKey<std::int64_t> key) const { return host.params.Get(key, -1); }

    TovTaskManager mTasks;
    TovTaskManager* mOldTasks = nullptr;
    bool mFinished = false;
    std::unique_ptr<TitleSceneImpl> mImpl;
};

TEST_F(TitleSceneTest, MainMenuButtonsFollowTheUnlockFlags) {
    struct Case {
        const char* what;
        bool unlocked, bonus;
        std::vector<int> ids;
    };
    const Case cases[] = {{"locked: only the extra script", false, false, {3}},
                          {"unlocked, no bonus", true, false, {0, 1, 2, 3, 5}},
                          {"unlocked with the bonus", true, true, {0, 1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        Open(c.unlocked, c.bonus);
        std::vector<int> ids;
        // A button exists when the main menu's GUI has parts for its id.
        for (int id = 0; id < 6; ++id)
            if (mImpl->GetMainMenu().GetGui().GetParts(id) != nullptr)
                ids.push_back(id);
        EXPECT_EQ(ids, c.ids) << c.what;
        // The positions of buttons 5 and 3 are the same whichever buttons exist.
        EXPECT_EQ(mImpl->GetMainMenu().GetButton(5).GetY(), 390) << c.what;
        EXPECT_EQ(mImpl->GetMainMenu().GetButton(3).GetX(), 320) << c.what;
    }
    Open(false);
    // With the menu locked, the one button at (320, 270) ends the title on the next frame and
    // writes the extra script as the next scene.
    Click(mImpl->GetMainMenu(), 320, 270); // the only button writes the extra script
    Frames(1);
    EXPECT_TRUE(mFinished);
    EXPECT_EQ(Int(kTitleNextScene), kTitleExtraAdv1);
}

TEST_F(TitleSceneTest, StartsWithMusicTheMainMenuAndInputOff) {
    Open(true);
    EXPECT_EQ(host.TakeCalls().front(), "music 120 music03.ogg");
    EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kMainMenu);
    EXPECT_EQ(mImpl->GetMainMenu().GetSlideX(), 0);
    EXPECT_EQ(mImpl->GetLoadPanel().GetSlideX(), 640);
    // The name entry's move task is registered from the start but takes no input until it is
    // chosen.
    EXPECT_TRUE(mImpl->GetNameEntry().GetMoveTask().IsRegistered());
    EXPECT_FALSE(mImpl->GetNameEntry().IsActive());
    EXPECT_FALSE(mImpl->GetLoadPanel().GetMoveTask().IsRegistered());
    EXPECT_EQ(mImpl->GetMainMenu().GetMoveTask().GetPriority(), 0x80800001u + 0x10002u);
    EXPECT_EQ(mImpl->GetQuitPanel().GetDrawTask().GetPriority(), 0x91000000u + 0x10008u);
    EXPECT_EQ(host.cursor.GetShape(), 0);
}

TEST_F(TitleSceneTest, NewGamePathsWriteNamesAndLevel) {
    struct Case {
        const char* what;
        std::string upper, lower;
        int levelResult;
        int level;
    };
    const Case cases[] = {{"typed names, easy", "AB", kKan, 1, 0}, {"empty names, normal", "", "", 2, 1}};
    for (const Case& c : cases) {
        Open(true);
        // A stale first name is stored beforehand, so the empty-names case proves that the title
        // overwrites it with "".
        host.params.SetString("TitleScene::FirstName", "OLD");
        Choose(mImpl->GetMainMenu(), 1);
        EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kNameEntry);
        EXPECT_TRUE(mImpl->GetNameEntry().IsActive());
        EXPECT_FALSE(mImpl->GetMainMenu().GetMoveTask().IsRegistered()) << "slid out and stopped";
        mImpl->GetNameEntry().SetNames(c.upper, c.lower);
        Choose(mImpl->GetNameEntry(), 2);
        EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kLevel);
        EXPECT_FALSE(mImpl->GetNameEntry().IsActive());
        // Result 3 on the level panel goes back to name entry, keeping the names typed before.
        Choose(mImpl->GetLevelPanel(), 3); // back keeps the names and turns input on
        EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kNameEntry);
        EXPECT_TRUE(mImpl->GetNameEntry().IsActive());
        EXPECT_EQ(mImpl->GetNameEntry().GetNames().first, c.upper);
        Choose(mImpl->GetNameEntry(), 2);
        EXPECT_FALSE(mFinished);
        // Results 1 and 2 choose levels 0 and 1 and end the title, writing the names and the
        // level.
        Choose(mImpl->GetLevelPanel(), c.levelResult);
        EXPECT_TRUE(mFinished) << c.what;
        EXPECT_EQ(Int(kTitleNextScene), kTitleNewGame) << c.what;
        EXPECT_EQ(Int(kTitleGameLevel), c.level) << c.what;
        std::string first = "x", last = "x";
        EXPECT_EQ(host.params.GetString("TitleScene::FirstName", first), SceneParameterStore::kFound);
        EXPECT_EQ(host.params.GetString("TitleScene::LastName", last), SceneParameterStore::kFound);
        EXPECT_EQ(first, c.upper) << c.what;
        EXPECT_EQ(last, c.lower) << c.what;
        // Once the title ends, the input box no longer holds an edit window.
        EXPECT_EQ(mImpl->GetInputBox().GetEditWindow(), nullptr);
    }
}

TEST_F(TitleSceneTest, OtherPathsWriteTheirNextScene) {
    struct Case {
        const char* what;
        std::function<void()> walk;
        int next;
        int slot;
    };
    const std::vector<Case> cases = {
        {"bonus script", [&] { Choose(mImpl->GetMainMenu(), 5); }, kTitleExtraAdv2, -1},
        {"load slot 7",
         [&] {
             Choose(mImpl->GetMainMenu(), 2);
             // GUI id 8 loads slot 7 and id 0, below, the end-of-game slot 999.
             mImpl->GetLoadPanel().OnGuiEvent(8, 5);
             Frames(1);
         },
         kTitleLoad, 7},
        {"load the end-of-game save",
         [&] {
             Choose(mImpl->GetMainMenu(), 2);
             mImpl->GetLoadPanel().OnGuiEvent(0, 5);
             Frames(1);
         },
         kTitleLoad, 999},
        {"album", [&] { Choose(mImpl->GetMainMenu(), 3), Choose(mImpl->GetExtras(), 2); }, kTitleAlbum, -1},
        {"recollection", [&] { Choose(mImpl->GetMainMenu(), 3), Choose(mImpl->GetExtras(), 3); }, kTitleRecollection,
         -1},
        {"music", [&] { Choose(mImpl->GetMainMenu(), 3), Choose(mImpl->GetExtras(), 4); }, kTitleMusicMode, -1},
    };
    for (const Case& c : cases) {
        Open(true, true);
        c.walk();
        EXPECT_TRUE(mFinished) << c.what;
        EXPECT_EQ(Int(kTitleNextScene), c.next) << c.what;
        EXPECT_EQ(Int(kTitleLoadFileNo), c.slot) << c.what;
        EXPECT_EQ(Int(kTitleGameLevel), -1) << c.what;
        // The store is replaced after each case, so every case starts without keys; -1 then means
        // a key was not written.
        host.params = SceneParameterStore();
    }
}

TEST_F(TitleSceneTest, ASlotThatDoesNotLoadIsReportedAndTheTitleStays) {
    Open(true);
    // Slot 7 is marked as not loadable, so GUI id 8 fails.
    host.unloadable = {7};
    Choose(mImpl->GetMainMenu(), 2);
    mImpl->GetLoadPanel().OnGuiEvent(8, 5);
    Frames(1);
    EXPECT_FALSE(mFinished);
    EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kLoad);
    EXPECT_TRUE(mImpl->GetLoadPanel().IsLoadFailedShown());
    EXPECT_EQ(Int(kTitleNextScene), -1);
    // After the failure the title stays on the load panel and resets the panel's result.
    EXPECT_EQ(mImpl->GetLoadPanel().GetResult(), 0);
    // Another slot loads: the notice goes and the title ends with it.
    mImpl->GetLoadPanel().OnGuiEvent(9, 5);
    EXPECT_FALSE(mImpl->GetLoadPanel().IsLoadFailedShown());
    Frames(1);
    EXPECT_TRUE(mFinished);
    EXPECT_EQ(Int(kTitleLoadFileNo), 8);
}

TEST_F(TitleSceneTest, BackButtonsReturnToTheMainMenu) {
    Open(true);
    Choose(mImpl->GetMainMenu(), 2);
    EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kLoad);
    // Each panel's back result, kBack on load, 5 on extras and 1 on name entry, returns to the
    // main menu without ending the title.
    Choose(mImpl->GetLoadPanel(), LoadSlotPanel::kBack);
    EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kMainMenu);
    EXPECT_EQ(mImpl->GetLoadPanel().GetSlideX(), 640);
    Choose(mImpl->GetMainMenu(), 3);
    Choose(mImpl->GetExtras(), 5);
    EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kMainMenu);
    Choose(mImpl->GetMainMenu(), 1);
    Choose(mImpl->GetNameEntry(), 1);
    EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kMainMenu);
    EXPECT_FALSE(mImpl->GetNameEntry().IsActive());
    EXPECT_FALSE(mFinished);
}

TEST_F(TitleSceneTest, SettingsOkStoresCancelRestores) {
    Open(true);
    Choose(mImpl->GetMainMenu(), 3);
    // The volume and sound switch are changed in the record before the settings open, so the
    // slider starts from 30.
    host.system.SetBgmVolume(30);
    host.system.SetSoundOn(false);
    Choose(mImpl->GetExtras(), 1);
    EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kSettings);
    EXPECT_EQ(mImpl->GetConfigPanel().GetSlider(1).GetValue(), 30);
    host.TakeCalls();
    mImpl->GetConfigPanel().GetSlider(1).SetValue(80);
    // Cancel restores the record's values, applies them, and ends with a mute because the sound
    // switch is off.
    Choose(mImpl->GetConfigPanel(), ConfigPanel::kCancel);
    EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kExtras);
    EXPECT_EQ(host.system.GetBgmVolume(), 30);
    const auto calls = host.TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "apply"), calls.end());
    EXPECT_EQ(calls.back(), "mute") << "the record's sound switch, off";

    Choose(mImpl->GetExtras(), 1);
    mImpl->GetConfigPanel().GetSlider(1).SetValue(80);
    // OK keeps the slider's 80, and both buttons return to the extras panel.
    Choose(mImpl->GetConfigPanel(), ConfigPanel::kOk);
    EXPECT_EQ(host.system.GetBgmVolume(), 80);
    EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kExtras);
}

TEST_F(TitleSceneTest, QuitClosesWithoutAskingOrGoesBack) {
    for (int mode : {0, 2}) {
        Open(true);
        // The screen mode is set after Open; result 2 on the quit panel returns to the main menu,
        // with an "ask" call only when the mode is 2.
        host.system.SetScreenMode(mode);
        Choose(mImpl->GetMainMenu(), 6);
        EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kQuit);
        host.TakeCalls();
        Choose(mImpl->GetQuitPanel(), 2);
        EXPECT_EQ(host.TakeCalls(), std::vector<std::string>{mode == 2 ? "ask" : "no ask"});
        EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kMainMenu);
    }
    Choose(mImpl->GetMainMenu(), 6);
    host.TakeEffects();
    // Clicking the quit button at (320, 230) plays only effect 0; on the next frame the host is
    // told "no ask" and then "close", while the title stays in kQuit and unfinished.
    Click(mImpl->GetQuitPanel(), 320, 230);
    EXPECT_EQ(host.TakeEffects(), std::vector<int>{0}) << "the quit button's click is silent";
    Frames(1);
    EXPECT_EQ(host.TakeCalls(), (std::vector<std::string>{"no ask", "close"}));
    EXPECT_EQ(mImpl->GetState(), TitleSceneImpl::kQuit);
    EXPECT_FALSE(mFinished);
}

} // namespace
