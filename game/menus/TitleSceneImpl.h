#pragma once
// TitleSceneImpl: the title over its picture: the main menu, then the name entry and level choice for
// a new game, the load panel, the extras with the settings, and the quit question, one panel at a
// time, sliding forward from the right and back from the left. The title ends by writing its choice
// into the parameter store. Main thread only.

#include "engine/text/TovTextInputBox.h"
#include "game/menus/BackdropLayer.h"
#include "game/menus/ConfigPanel.h"
#include "game/menus/LoadSlotPanel.h"
#include "game/menus/NameEntryPanel.h"
#include "game/menus/PanelSwitcher.h"
#include "game/menus/TitlePanels.h"

#include <string>

class MenuHost;

class TitleSceneImpl {
public:
    enum State { kMainMenu, kNameEntry, kLevel, kExtras, kLoad, kSettings, kQuit };
    static constexpr int kSlideFrames = 30;

    // finished: the owning scene's flag. saveFolder: where the slot files are read.
    TitleSceneImpl(bool* finished, MenuHost* root, std::string saveFolder = "data");
    virtual ~TitleSceneImpl();

    int Init();
    void Execute();

    int GetState() const { return mState; }
    TitleMainMenuPanel& GetMainMenu() { return mMainMenu; }
    NameEntryPanel& GetNameEntry() { return mNameEntry; }
    TitleLevelPanel& GetLevelPanel() { return mLevelPanel; }
    TitleExtrasPanel& GetExtras() { return mExtras; }
    LoadSlotPanel& GetLoadPanel() { return mLoadPanel; }
    TitleQuitPanel& GetQuitPanel() { return mQuitPanel; }
    ConfigPanel& GetConfigPanel() { return mConfig; }
    TovTextInputBox& GetInputBox() { return mInputBox; }
    SlidePanel* GetPending() const { return mSwitcher.GetPending(); }

private:
    void Forward(SlidePanel& from, SlidePanel& to, int state);
    void Back(SlidePanel& from, SlidePanel& to, int state);
    void FinishNewGame();
    void FinishLoad(int slot);
    void FinishWith(int nextScene);
    void Finish();

    void StepMainMenu();
    void StepNameEntry();
    void StepLevel();
    void StepExtras();
    void StepLoad();
    void StepSettings();
    void StepQuit();

    bool* mFinished;
    MenuHost* mRoot;
    BackdropLayer mBackdrop{"logo005.dgf"};
    PanelSwitcher mSwitcher;
    TitleMainMenuPanel mMainMenu;
    NameEntryPanel mNameEntry;
    TitleLevelPanel mLevelPanel;
    TitleExtrasPanel mExtras;
    LoadSlotPanel mLoadPanel;
    TitleQuitPanel mQuitPanel;
    ConfigPanel mConfig;
    TovTextInputBox mInputBox;
    int mLevel = 0;
    int mState = kMainMenu;
};
