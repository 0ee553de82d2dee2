/*
 * Drives the title one state at a time. On each frame Execute first lets the switcher settle any
 * pending slide, then reads the current panel's result. It clears that result so each press is
 * handled once, and either slides to another panel through Forward or Back or ends the scene. Init
 * must run before Execute: it reads the priorities, places every panel at x 640 and slides the
 * main menu in. Ending writes the next scene and its data into the root's parameter store and sets
 * the owner's finished flag.
 */
#include "game/menus/TitleSceneImpl.h"

#include "engine/log/TovLog.h"
#include "game/menus/MenuHost.h"
#include "game/menus/ScenePriorityKeys.h"
#include "game/shell/MouseCursor.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneResultKeys.h"
#include "game/world/SystemData.h"

using namespace SceneResultKeys;

TitleSceneImpl::TitleSceneImpl(bool* finished, MenuHost* root, std::string saveFolder)
    : mFinished(finished), mRoot(root), mMainMenu(root->GetCursor(), root, &root->GetSystemData()),
      mNameEntry(root->GetCursor(), root), mLevelPanel(root->GetCursor(), root), mExtras(root->GetCursor(), root),
      mLoadPanel(root->GetCursor(), root, std::move(saveFolder)), mQuitPanel(root->GetCursor(), root),
      mConfig(root->GetCursor()) {}

TitleSceneImpl::~TitleSceneImpl() {
    // The input box is detached here too, so it is let go of the window even when the title never
    // reached Finish.
    mInputBox.AttachWindow(nullptr);
}

int TitleSceneImpl::Init() {
    // Priorities come from the "TitleScene" keys: object 1 is the backdrop, 2 the main menu, 3 the
    // name entry, and 4 to 8 the panels in the order of rest.
    const MenuPriorities p = MenuPriorities::Read(mRoot->GetParams(), "TitleScene");
    mRoot->CrossFadeMusic(120, "music03.ogg");
    (void)mBackdrop.Start(p.MoveOf(1), p.DrawOf(1), true);

    mMainMenu.BuildWidgets(0);
    (void)mMainMenu.Start(p.MoveOf(2), p.DrawOf(2), true);

    mInputBox.AttachWindow(mRoot->GetWindowHandle());
    mNameEntry.Attach(&mInputBox, mRoot->GetKeyboard());
    // The name fields start with the names that an earlier new game stored, or empty ones.
    mNameEntry.SetPresets(mRoot->GetParams().Get(kTitleFirstName, ""), mRoot->GetParams().Get(kTitleLastName, ""));
    mNameEntry.BuildWidgets(0);
    (void)mNameEntry.Start(p.MoveOf(3), p.DrawOf(3), true);

    mConfig.SetRoot(mRoot);
    SlidePanel* const rest[] = {&mLevelPanel, &mExtras, &mLoadPanel, &mConfig, &mQuitPanel};
    int k = 4;
    for (SlidePanel* panel : rest) {
        (void)panel->Start(p.MoveOf(k), p.DrawOf(k), false);
        panel->BuildWidgets(0);
        ++k;
    }

    SlidePanel* const all[] = {&mMainMenu, &mNameEntry, &mLevelPanel, &mExtras, &mLoadPanel, &mConfig, &mQuitPanel};
    // A zero-frame slide from 640 to 640 sets every panel at x 640 before the main menu slides in.
    for (SlidePanel* panel : all)
        panel->StartSlide(640, 0, 640, 0, 0);
    // With no panel leaving, only the main menu slides in, over kSlideFrames (30) frames.
    mSwitcher.ShowForward(nullptr, mMainMenu, kSlideFrames);

    if (MouseCursor* cursor = mRoot->GetCursor())
        cursor->SetShape(0);
    // With no pending panel, TitleScene::DescribeForPlayer can list the main menu from the first
    // frame.
    mSwitcher.ClearPending();
    return 0;
}

void TitleSceneImpl::Forward(SlidePanel& from, SlidePanel& to, int state) {
    mSwitcher.ShowForward(&from, to, kSlideFrames);
    // The state changes as the slide starts, so the next Execute already reads the new panel's
    // result.
    mState = state;
}

void TitleSceneImpl::Back(SlidePanel& from, SlidePanel& to, int state) {
    // ShowBack takes the panel to show first and the leaving one second, the reverse of
    // ShowForward.
    mSwitcher.ShowBack(to, &from, kSlideFrames);
    mState = state;
}

void TitleSceneImpl::Execute() {
    // The switcher is checked every frame, before any result is read.
    mSwitcher.CheckPending();
    switch (mState) {
    case kMainMenu:
        StepMainMenu();
        break;
    case kNameEntry:
        StepNameEntry();
        break;
    case kLevel:
        StepLevel();
        break;
    case kExtras:
        StepExtras();
        break;
    case kLoad:
        StepLoad();
        break;
    case kSettings:
        StepSettings();
        break;
    case kQuit:
        StepQuit();
        break;
    default:
        break;
    }
}

void TitleSceneImpl::StepMainMenu() {
    const int result = mMainMenu.GetResult();
    if (result == 0)
        return;
    // Zero means no choice yet. The result is cleared before it is acted on, so one press is
    // handled once.
    mMainMenu.SetResult(0);
    switch (result) {
    case 1:
        Forward(mMainMenu, mNameEntry, kNameEntry);
        // The name entry is switched on whenever it is entered and off whenever it is left.
        mNameEntry.SetActive(true);
        break;
    case 2:
        Forward(mMainMenu, mLoadPanel, kLoad);
        break;
    case 3:
        Forward(mMainMenu, mExtras, kExtras);
        break;
    case 4:
        // Results 4 and 5 end the title at once, without a slide.
        FinishWith(kTitleExtraAdv1);
        break;
    case 5:
        FinishWith(kTitleExtraAdv2);
        break;
    case 6:
        Forward(mMainMenu, mQuitPanel, kQuit);
        break;
    default:
        break;
    }
}

void TitleSceneImpl::StepNameEntry() {
    const int result = mNameEntry.GetResult();
    if (result == 0)
        return;
    mNameEntry.SetResult(0);
    // Results other than back and decide are cleared and then ignored.
    if (result == NameEntryPanel::kBack) {
        Back(mNameEntry, mMainMenu, kMainMenu);
        mNameEntry.SetActive(false);
    } else if (result == NameEntryPanel::kDecide) {
        Forward(mNameEntry, mLevelPanel, kLevel);
        mNameEntry.SetActive(false);
    }
}

void TitleSceneImpl::StepLevel() {
    const int result = mLevelPanel.GetResult();
    if (result == 0)
        return;
    mLevelPanel.SetResult(0);
    if (result == 1 || result == 2) {
        // Results 1 and 2 become levels 0 and 1.
        mLevel = result - 1;
        FinishNewGame();
    } else if (result == 3) {
        Back(mLevelPanel, mNameEntry, kNameEntry);
        mNameEntry.SetActive(true);
    }
}

void TitleSceneImpl::StepExtras() {
    const int result = mExtras.GetResult();
    if (result == 0)
        return;
    mExtras.SetResult(0);
    switch (result) {
    case 1:
        // The config panel gets the root again and is refilled from the system data each time it
        // opens, so it shows the stored settings.
        mConfig.SetRoot(mRoot);
        mConfig.LoadFromSystemData(*mRoot);
        Forward(mExtras, mConfig, kSettings);
        break;
    case 2:
        FinishWith(kTitleAlbum);
        break;
    case 3:
        FinishWith(kTitleRecollection);
        break;
    case 4:
        FinishWith(kTitleMusicMode);
        break;
    case 5:
        Back(mExtras, mMainMenu, kMainMenu);
        break;
    default:
        break;
    }
}

void TitleSceneImpl::StepLoad() {
    const int result = mLoadPanel.GetResult();
    if (result == 0)
        return;
    mLoadPanel.SetResult(0);
    if (result == LoadSlotPanel::kChosen) {
        const int slot = mLoadPanel.GetChosenSlot();
        // A slot whose header reads but whose game does not load: the player is told and stays here.
        if (mRoot->CanLoadGame(slot)) {
            FinishLoad(slot);
        } else {
            TovLog::Printf("TitleScene: slot %d does not load; the title stays", slot);
            mLoadPanel.ShowLoadFailed();
        }
    } else if (result == LoadSlotPanel::kBack) {
        // The failure notice is cleared on leaving, so it is not shown the next time the panel
        // opens.
        mLoadPanel.HideLoadFailed();
        Back(mLoadPanel, mMainMenu, kMainMenu);
    }
}

void TitleSceneImpl::StepSettings() {
    const int result = mConfig.GetResult();
    if (result == 0)
        return;
    mConfig.SetResult(0);
    if (result == ConfigPanel::kCancel) {
        mRoot->ApplySettings();
        // The record's sound switch is not part of the settings the root re-applies.
        mRoot->SetMuted(!mRoot->GetSystemData().GetSoundOn());
    } else if (result == ConfigPanel::kOk) {
        // On OK the panel's values are stored before ApplySettings runs, so the apply uses them.
        mConfig.StoreToSystemData(*mRoot);
        mRoot->ApplySettings();
    }
    // Every non-zero result returns to the extras, including results other than cancel and OK.
    Back(mConfig, mExtras, kExtras);
}

void TitleSceneImpl::StepQuit() {
    const int result = mQuitPanel.GetResult();
    if (result == 0)
        return;
    mQuitPanel.SetResult(0);
    if (result == 1) {
        // The player has confirmed here: the window closes without asking again.
        mRoot->SetAskBeforeClosing(false);
        mRoot->RequestClose();
    } else if (result == 2) {
        // On staying, asking before closing is switched on only when the record's screen mode is
        // 2.
        mRoot->SetAskBeforeClosing(mRoot->GetSystemData().GetScreenMode() == 2);
        Back(mQuitPanel, mMainMenu, kMainMenu);
    }
}

void TitleSceneImpl::FinishNewGame() {
    // Both names go to the keys that Init reads back as presets the next time the title opens.
    const auto [upper, lower] = mNameEntry.GetNames();
    SceneParameterStore& params = mRoot->GetParams();
    params.Set(kTitleFirstName, upper);
    params.Set(kTitleLastName, lower);
    params.Set(kTitleNextScene, kTitleNewGame);
    // mLevel was set by StepLevel just before this call.
    params.Set(kTitleGameLevel, mLevel);
    Finish();
}

void TitleSceneImpl::FinishLoad(int slot) {
    mRoot->GetParams().Set(kTitleNextScene, kTitleLoad);
    // The next scene and the slot to load are written together.
    mRoot->GetParams().Set(kTitleLoadFileNo, slot);
    Finish();
}

void TitleSceneImpl::FinishWith(int nextScene) {
    mRoot->GetParams().Set(kTitleNextScene, nextScene);
    Finish();
}

void TitleSceneImpl::Finish() {
    // The input box is let go of the window before the owner sees the finished flag.
    mInputBox.AttachWindow(nullptr);
    *mFinished = true;
}
