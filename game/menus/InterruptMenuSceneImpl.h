#pragma once
// InterruptMenuSceneImpl: the in-game menu over a dark layer: settings, character information, mail
// history, end the day, back to the title and close, with the goal and the held items at the foot.
// Ending the day and going back to the title ask first, in place of the six buttons. The choice is
// written as "InterruptMenuScene::ClickNo" and the scene ends; the router acts on it. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/menus/MenuCaptionLayer.h"
#include "game/shell/gui/TovGUIManager.h"

#include <array>
#include <string>

class MenuHost;

class InterruptMenuSceneImpl {
public:
    enum State { kMain = 0, kDayEndQuestion = 1, kTitleQuestion = 2 };
    // The choices written into "InterruptMenuScene::ClickNo".
    enum Choice { kSettings = 0, kCharaInfo = 1, kMailHistory = 2, kEndDay = 3, kClose = 4, kToTitle = 5 };
    static constexpr int kButtonCount = 12;
    static constexpr int kReturnParam = 1001;
    static constexpr int kStoppedEffects = 20;

    // finished: the owning scene's flag.
    InterruptMenuSceneImpl(bool* finished, MenuHost* root);
    virtual ~InterruptMenuSceneImpl() = default;

    int Init();
    // The right mouse button: closes from the main buttons, answers no to a question.
    void Execute();

    int GetState() const { return mState; }
    const TovGUIButton& GetButton(int id) const { return mButtons[static_cast<std::size_t>(id)]; }
    MenuCaptionLayer& GetCaptionLayer() { return mCaption; }
    const std::string& GetCaptionText() const { return mCaptionText; }
    TovGUIManagerBase& GetGui() { return mGui; }

    void OnGuiEvent(int id, int event);

private:
    void Choose(int choice);
    void ShowQuestion(int state, int captionId, int yesId, int noId);
    void BackToMain();
    // Hides what the day-end key and the play flag take away.
    void ApplyRestrictions();
    void PrepareReturnToTitle();

    bool* mFinished;
    MenuHost* mRoot;
    MenuCaptionLayer mCaption;
    int mState = kMain;
    TovGUIManager mGui;
    std::array<TovGUIButton, kButtonCount> mButtons; // indexed by GUI id
    TovSprite mSprite;
    std::string mCaptionText;
    bool mChosen = false;
};
