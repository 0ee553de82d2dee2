/*
 * Runs the end-of-day report as a state machine that Execute steps once per frame. It goes from
 * the opening line, through one card per new companion, to the count line and then the result
 * menu. The menu opens a sub-panel that slides in over the menu. When the sub-panel reports
 * closed, CloseSubPanel keeps it alive in mClosing until its slide-out ends. Every child is
 * started with the move and draw priorities read under "ResultScene", looked up by one of the keys
 * below.
 */
#include "game/menus/ResultSceneImpl.h"

#include "engine/log/TovLog.h"
#include "game/menus/CharaInfoPanel.h"
#include "game/menus/InGameTexts.h"
#include "game/menus/MailHistoryPanel.h"
#include "game/menus/MenuHost.h"
#include "game/menus/PanelSwitcher.h"
#include "game/menus/ResultCardPanel.h"
#include "game/menus/SavePanel.h"
#include "game/shell/MouseCursor.h"
#include "game/world/GameState.h"
#include "game/world/StateBlock.h"

namespace {

// These keys index the priority table read in Init, so each child takes its move and draw order
// from the scene's parameters.
constexpr int kBackdropK = 1, kLettersK = 2, kCardK = 3, kMenuK = 4, kMailK = 5, kCharaK = 6, kSaveK = 7, kConfirmK = 8;

// Giving the same start and end point with 0 frames puts the panel in place at once, with no
// slide.
void PlaceAt(SlidePanel& panel, int x, int y) {
    panel.StartSlide(x, y, x, y, 0);
}

} // namespace

ResultSceneImpl::ResultSceneImpl(bool* finished, MenuHost* root, std::string saveFolder)
    : mFinished(finished), mRoot(root), mSaveFolder(std::move(saveFolder)), mMenu(root->GetCursor(), root) {}

ResultSceneImpl::~ResultSceneImpl() = default;

void ResultSceneImpl::Start(TovGameObject& child, int k) {
    (void)child.Start(mPriorities.MoveOf(k), mPriorities.DrawOf(k), true);
}

void ResultSceneImpl::SetCursorShape(int shape) {
    if (MouseCursor* cursor = mRoot->GetCursor())
        cursor->SetShape(shape);
}

int ResultSceneImpl::Init() {
    mPriorities = MenuPriorities::Read(mRoot->GetParams(), "ResultScene");
    mRoot->CrossFadeMusic(120, "music03.ogg");
    Start(mBackdrop, kBackdropK);
    Start(mMenu, kMenuK);
    mMenu.BuildWidgets(0);
    // The menu waits at x 640 until a slide brings it in.
    PlaceAt(mMenu, 640, 0);

    const GameState* game = mRoot->GetGameState();
    mNewCompanions = game != nullptr ? game->GetNewCompanions() : std::vector<int>{};
    mNextCardIndex = 0;
    mFrameCount = 0;
    // The report is skipped when nobody joined and the state block reports group 3, 2 complete.
    // The menu is placed on screen at once and the scene starts in kMenu.
    if (mNewCompanions.empty() && game != nullptr && game->GetStateBlock().IsGroupComplete(3, 2)) {
        PlaceAt(mMenu, 0, 0);
        mState = kMenu;
        SetCursorShape(0);
        return 0;
    }
    Start(mLetters, kLettersK);
    mLetters.SetLetters(ResultLetterLine::OpeningLine(), kFramesPerLetter);
    mState = kOpening;
    SetCursorShape(MouseCursor::kNoShape);
    return 0;
}

// Assigning a new card to holder releases the holder's previous card.
void ResultSceneImpl::ShowCard(smart_ptr<ResultCardPanel>& holder, int id) {
    holder = smart_ptr<ResultCardPanel>(new ResultCardPanel(mRoot->GetCursor(), mRoot));
    Start(*holder, kCardK);
    holder->LoadPictures(ResultCardPanel::PortraitName(id), ResultCardPanel::HelpName(id));
    holder->BuildWidgets(0);
}

void ResultSceneImpl::Execute() {
    ++mFrameCount;
    // mNextCard becomes current only once its slide has ended. Until then mCurrentCard still
    // points at the old card, whose done flag StepCards has already cleared.
    if (mNextCard && mNextCard->IsSlideDone())
        mCurrentCard = mNextCard;
    // mClosing is dropped only after the sub-panel has finished sliding out.
    if (mClosing && mClosing->IsSlideDone())
        mClosing = nullptr;
    switch (mState) {
    case kOpening:
        StepOpening();
        break;
    case kCards:
        StepCards();
        break;
    case kCount:
        StepCount();
        break;
    case kMenu:
        StepMenu();
        break;
    case kMail:
        if (mMailHistory && mMailHistory->GetResult() == MailHistoryPanel::kClosed)
            CloseSubPanel(mMailHistory);
        break;
    case kCharaInfo:
        if (mCharaInfo && mCharaInfo->GetResult() == CharaInfoPanel::kClosed)
            CloseSubPanel(mCharaInfo);
        break;
    case kSave:
        if (mSave && mSave->GetResult() == SavePanel::kClosed)
            CloseSubPanel(mSave);
        break;
    case kEndConfirm:
        StepEndConfirm();
        break;
    default:
        break;
    }
}

// With two companions: card 0 is shown and the index becomes 1. When card 0 is done, StepCards
// loads card 1 and the index becomes 2. When card 1 is done, 2 equals the size, so the card slides
// away and the state moves to kCount.
void ResultSceneImpl::StepOpening() {
    if (!mLetters.IsRevealDone())
        return;
    if (mNewCompanions.empty()) {
        PanelSwitcher::SlideForward(&mLetters, nullptr, kSlideFrames);
        // The frame count restarts here; StepCount waits on it.
        mFrameCount = 0;
        mState = kCount;
        return;
    }
    SetCursorShape(0);
    ShowCard(mCurrentCard, mNewCompanions[0]);
    mNextCardIndex = 1;
    mRoot->ResetFrameTimer();
    PanelSwitcher::SlideForward(&mLetters, mCurrentCard.Get(), kSlideFrames);
    mState = kCards;
}

void ResultSceneImpl::StepCards() {
    if (!mCurrentCard || !mCurrentCard->IsDone())
        return;
    // Clearing the done flag stops the same card from being acted on again while the next one
    // slides in.
    mCurrentCard->ClearDone();
    if (mNextCardIndex < int(mNewCompanions.size())) {
        ShowCard(mNextCard, mNewCompanions[std::size_t(mNextCardIndex)]);
        ++mNextCardIndex;
        mRoot->ResetFrameTimer();
        PanelSwitcher::SlideForward(mCurrentCard.Get(), mNextCard.Get(), kSlideFrames);
        return;
    }
    PanelSwitcher::SlideForward(mCurrentCard.Get(), nullptr, kSlideFrames);
    mFrameCount = 0;
    mState = kCount;
    SetCursorShape(MouseCursor::kNoShape);
}

void ResultSceneImpl::StepCount() {
    // mFrameCount is 0 on entering kCount, and Execute adds 1 before stepping. So the line is set
    // on the 30th frame after entry, which is also when the 30-frame slide-out of the last card
    // has ended.
    if (mFrameCount == kCountLineDelay) {
        PlaceAt(mLetters, 0, 0);
        if (mNewCompanions.empty()) {
            mLetters.SetLetters(ResultLetterLine::NobodyLine(), kFramesPerLetter);
        } else {
            // The cards are released only now, after their slide-out has had time to finish.
            mCurrentCard = nullptr;
            mNextCard = nullptr;
            mLetters.SetLetters(ResultLetterLine::CountLine(int(mNewCompanions.size())), kFramesPerLetter);
        }
        return;
    }
    // The check is strictly greater so that it runs only after SetLetters above has started the
    // line.
    if (mFrameCount > kCountLineDelay && mLetters.IsRevealDone()) {
        PanelSwitcher::SlideForward(&mLetters, &mMenu, kSlideFrames);
        mState = kMenu;
        SetCursorShape(0);
    }
}

void ResultSceneImpl::StepMenu() {
    // A result of 0 means nothing was chosen. It is reset to 0 so the same choice does not open a
    // second panel on the next frame.
    const int result = mMenu.GetResult();
    if (result == 0)
        return;
    mMenu.SetResult(0);
    GameState* game = mRoot->GetGameState();
    switch (result) {
    case ResultMenuPanel::kCharaInfo: {
        mCharaInfo = smart_ptr<CharaInfoPanel>(new CharaInfoPanel(mRoot->GetCursor(), mRoot));
        std::vector<int> items;
        if (game != nullptr) {
            mCharaInfo->Fill(*game);
            // Without a game, items stays empty and the caption is built from an empty list.
            game->GetStateBlock().GetHeldItems(items);
        }
        mCharaInfo->BuildWidgets(0);
        Start(*mCharaInfo, kCharaK);
        mCharaInfo->SetCaption(HeldItemsCaption(items));
        PanelSwitcher::SlideForward(&mMenu, mCharaInfo.Get(), kSlideFrames);
        mState = kCharaInfo;
        break;
    }
    case ResultMenuPanel::kMailHistory:
        mMailHistory = smart_ptr<MailHistoryPanel>(new MailHistoryPanel(mRoot->GetCursor(), mRoot));
        if (game != nullptr)
            mMailHistory->SetMails(game->GetMails());
        mMailHistory->BuildWidgets(0);
        Start(*mMailHistory, kMailK);
        PanelSwitcher::SlideForward(&mMenu, mMailHistory.Get(), kSlideFrames);
        mState = kMail;
        break;
    case ResultMenuPanel::kSave:
        // game may be null here; the save panel then saves nothing.
        mSave = smart_ptr<SavePanel>(new SavePanel(mRoot->GetCursor(), mRoot, game, mSaveFolder));
        mSave->BuildWidgets(0);
        Start(*mSave, kSaveK);
        PanelSwitcher::SlideForward(&mMenu, mSave.Get(), kSlideFrames);
        mState = kSave;
        break;
    case ResultMenuPanel::kEndDay:
        mEndConfirm = smart_ptr<EndDayConfirmPanel>(new EndDayConfirmPanel(mRoot->GetCursor(), mRoot));
        mEndConfirm->BuildWidgets(0);
        Start(*mEndConfirm, kConfirmK);
        PanelSwitcher::SlideForward(&mMenu, mEndConfirm.Get(), kSlideFrames);
        mState = kEndConfirm;
        break;
    default:
        break;
    }
}

template <class Panel> void ResultSceneImpl::CloseSubPanel(smart_ptr<Panel>& holder) {
    // Moving the panel into mClosing keeps it alive through its slide-out once holder is cleared.
    mClosing = smart_ptr<SlidePanel>(holder);
    holder = nullptr;
    PanelSwitcher::SlideBack(&mMenu, mClosing.Get(), kSlideFrames);
    mState = kMenu;
}

// A failed end-of-day save keeps the scene: the notice shows, yes may be tried again, and no leads
// back to the menu, where a numbered slot can still be saved.
void ResultSceneImpl::StepEndConfirm() {
    if (!mEndConfirm)
        return;
    const int result = mEndConfirm->GetResult();
    // On no, the notice is hidden and the panel is closed. Its result is not cleared because the
    // panel is discarded.
    if (result == EndDayConfirmPanel::kNo) {
        mEndConfirm->GetNotice().Hide();
        CloseSubPanel(mEndConfirm);
        return;
    }
    if (result != EndDayConfirmPanel::kYes)
        return;
    // The result is cleared so that a failed save is not tried again on every frame; only another
    // yes retries it.
    mEndConfirm->SetResult(0);
    GameState* game = mRoot->GetGameState();
    const int saved = game != nullptr ? game->SaveGame(StateBlock::kEndOfGameSlot) : GameState::kSaveNoGame;
    // Without a game in progress there is nothing to lose.
    if (saved == GameState::kSaveOk || saved == GameState::kSaveNoGame) {
        *mFinished = true;
        // -1 matches no case in Execute, so the scene does nothing more after setting the finished
        // flag.
        mState = -1;
        return;
    }
    TovLog::Printf("ResultScene: the end-of-day save failed; the day does not end yet");
    // The question stays open with the notice shown.
    mEndConfirm->GetNotice().Show();
}
