/*
 * Runs the in-game menu: six main buttons and two hidden yes/no questions (end the day, return to
 * the title), all sprite buttons on one GUI, with a caption showing the goal and the held items. A
 * click on a main button either records a choice under "InterruptMenuScene::ClickNo" and sets the
 * finished flag, or swaps the main buttons for a question; mouse button 1 backs out one level.
 * Once a choice is made, clicks and button 1 are ignored.
 */
#include "game/menus/InterruptMenuSceneImpl.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/InGameTexts.h"
#include "game/menus/MenuHost.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ScenePriorityKeys.h"
#include "game/shell/MouseCursor.h"
#include "game/world/GameState.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SystemData.h"

namespace {

// Main buttons by GUI id 0-5, stacked 50 pixels apart at x 320.
constexpr ButtonRow kMainRows[] = {
    {0, 320, 100, 0}, {1, 320, 150, 1}, {2, 320, 200, 2}, {3, 320, 250, 3}, {4, 320, 300, 9}, {5, 320, 350, 4},
};
// The day-end group (6, 7 and its caption 10), then the title group (8, 9 and its caption 11).
constexpr ButtonRow kQuestionRows[] = {
    {6, 320, 220, 5}, {7, 320, 290, 6}, {10, 320, 160, 7}, {8, 320, 220, 5}, {9, 320, 290, 6}, {11, 320, 160, 8},
};
// Id 3 opens the day-end question and is the button the DayEndButtonHide parameter hides.
constexpr int kDayEndButton = 3;
constexpr int kDayEndYes = 6, kDayEndNo = 7, kDayEndCaption = 10;
constexpr int kTitleYes = 8, kTitleNo = 9, kTitleCaption = 11;

// Disabled but visible gives a button that shows and cannot be clicked, as the question captions
// are.
void Show(TovGUIButton& button, bool enabled, bool visible) {
    button.SetEnabled(enabled);
    button.SetVisible(visible);
}

} // namespace

InterruptMenuSceneImpl::InterruptMenuSceneImpl(bool* finished, MenuHost* root) : mFinished(finished), mRoot(root) {}

int InterruptMenuSceneImpl::Init() {
    const MenuPriorities p = MenuPriorities::Read(mRoot->GetParams(), "InterruptMenuScene", 0, 0);
    (void)mCaption.Start(p.MoveOf(1), p.DrawOf(1), true);
    if (mSprite.Load("intrrput.spr") != TovSprite::kOk)
        TovLog::Printf("InterruptMenuScene: intrrput.spr did not load");
    MouseCursor* cursor = mRoot->GetCursor();
    for (const ButtonRow& row : kMainRows)
        AddSpriteButton(mButtons[std::size_t(row.id)], &mSprite, row, cursor, mGui);
    // Question buttons start hidden and disabled; both groups use the same three positions, so
    // only one group may be shown at a time.
    for (const ButtonRow& row : kQuestionRows) {
        TovGUIButton& button = mButtons[std::size_t(row.id)];
        AddSpriteButton(button, &mSprite, row, cursor, mGui);
        Show(button, false, false);
    }
    // Just above the caption layer's own tasks.
    mGui.StartTasks(p.MoveOf(1), p.DrawOf(1));
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>(
        new TovGUICallBack<InterruptMenuSceneImpl>(this, &InterruptMenuSceneImpl::OnGuiEvent)));
    // Runs after every button exists so that the restrictions override the defaults.
    ApplyRestrictions();
    mState = kMain;
    const GameState* game = mRoot->GetGameState();
    // Without a loaded game or a game state, the caption is not set.
    if (!mRoot->GetSystemData().IsGameLoaded() || game == nullptr)
        return 0;
    std::vector<int> items;
    game->GetStateBlock().GetHeldItems(items);
    // Goal line, a blank line, then the held-items line; before the prologue the goal part is
    // empty, so the text starts with the two line breaks.
    mCaptionText = GoalLine(game->GetStateBlock()) + "\n\n" + ItemLine(items);
    mCaption.SetCaption(mCaptionText);
    return 0;
}

// Hides the day-end button when the parameter is exactly 1, and ids 1-3 while no game is loaded;
// it only hides, so callers show buttons first.
void InterruptMenuSceneImpl::ApplyRestrictions() {
    if (mRoot->GetParams().GetIntOrDefault("InterruptMenuScene::DayEndButtonHide", 0) == 1)
        Show(mButtons[kDayEndButton], false, false);
    if (!mRoot->GetSystemData().IsGameLoaded())
        for (int id : {1, 2, 3})
            Show(mButtons[std::size_t(id)], false, false);
}

void InterruptMenuSceneImpl::Execute() {
    MouseCursor* cursor = mRoot->GetCursor();
    // After a choice, further presses are ignored, so ClickNo is written once.
    if (mChosen || cursor == nullptr || !cursor->GetMouse().IsPressed(1))
        return;
    menu_sound::Play(mRoot, menu_sound::kBack);
    if (mState == kMain)
        Choose(kClose);
    else
        BackToMain();
}

// Records the choice as a 64-bit parameter, then locks the menu and ends the scene.
void InterruptMenuSceneImpl::Choose(int choice) {
    mRoot->GetParams().SetInt64("InterruptMenuScene::ClickNo", choice);
    mChosen = true;
    *mFinished = true;
}

// Hides every main button, shows the caption as a label and enables yes and no; e.g. id 3 shows
// caption 10 with buttons 6 and 7.
void InterruptMenuSceneImpl::ShowQuestion(int state, int captionId, int yesId, int noId) {
    for (const ButtonRow& row : kMainRows)
        Show(mButtons[std::size_t(row.id)], false, false);
    Show(mButtons[std::size_t(captionId)], false, true);
    Show(mButtons[std::size_t(yesId)], true, true);
    Show(mButtons[std::size_t(noId)], true, true);
    mState = state;
}

void InterruptMenuSceneImpl::BackToMain() {
    for (const ButtonRow& row : kMainRows)
        Show(mButtons[std::size_t(row.id)], true, true);
    for (const ButtonRow& row : kQuestionRows)
        Show(mButtons[std::size_t(row.id)], false, false);
    mState = kMain;
    // Must follow re-showing the main buttons, or restricted ones, such as 1-3 without a loaded
    // game, would reappear.
    ApplyRestrictions();
}

// Silences all voices and effects 0 to kStoppedEffects - 1, and sets kReturnParam to 0 in the
// state block when there is a game state; SetParam's result is ignored.
void InterruptMenuSceneImpl::PrepareReturnToTitle() {
    mRoot->StopAllVoices();
    for (int id = 0; id < kStoppedEffects; ++id)
        mRoot->StopEffect(id);
    if (GameState* game = mRoot->GetGameState())
        (void)game->GetStateBlock().SetParam(kReturnParam, 0);
}

void InterruptMenuSceneImpl::OnGuiEvent(int id, int event) {
    // Once a choice is made, events are dropped, their sounds included.
    if (mChosen)
        return;
    if (event == kGUIEventClick) {
        switch (id) {
        case 0:
            Choose(kSettings);
            break;
        case 1:
            Choose(kCharaInfo);
            break;
        case 2:
            Choose(kMailHistory);
            break;
        case 3:
            ShowQuestion(kDayEndQuestion, kDayEndCaption, kDayEndYes, kDayEndNo);
            break;
        case 4:
            ShowQuestion(kTitleQuestion, kTitleCaption, kTitleYes, kTitleNo);
            break;
        case 5:
            Choose(kClose);
            break;
        case kDayEndYes:
            Choose(kEndDay);
            break;
        case kTitleYes:
            PrepareReturnToTitle();
            Choose(kToTitle);
            break;
        case kDayEndNo:
        case kTitleNo:
            BackToMain();
            break;
        default:
            break;
        }
    }
    // Sounds are chosen for every event type, not only clicks, and PlayForEvent gets the event:
    // close and both no buttons use the back sound, other ids up to 8 the confirm sound, and the
    // captions 10 and 11 none.
    if (id == 5 || id == kDayEndNo || id == kTitleNo)
        menu_sound::PlayForEvent(mRoot, event, menu_sound::kBack);
    else if (id <= kTitleYes)
        menu_sound::PlayForEvent(mRoot, event, menu_sound::kConfirm);
}
