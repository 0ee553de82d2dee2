#pragma once
// ResultSceneImpl: the end-of-day report over the title picture: the opening line, one card for each
// classmate who joined today, the line that counts them (or says nobody joined), then the result menu
// with the character information, the mail history, saving and ending the day. Ending the day saves
// the end-of-day slot and finishes the scene; the router then begins the next day. Panels slide
// sideways: forward out to the left, back out to the right. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/menus/BackdropLayer.h"
#include "game/menus/ResultLetterLine.h"
#include "game/menus/ResultPanels.h"
#include "game/menus/ScenePriorityKeys.h"

#include <string>
#include <vector>

class CharaInfoPanel;
class MailHistoryPanel;
class MenuHost;
class ResultCardPanel;
class SavePanel;

class ResultSceneImpl {
public:
    enum State { kOpening, kCards, kCount, kMenu, kMail, kCharaInfo, kSave, kEndConfirm };
    static constexpr int kSlideFrames = 30;
    static constexpr int kFramesPerLetter = 10;
    static constexpr int kCountLineDelay = 30;

    // finished: the owning scene's flag. saveFolder: where the slot files are read.
    ResultSceneImpl(bool* finished, MenuHost* root, std::string saveFolder = "data");
    virtual ~ResultSceneImpl();

    int Init();
    void Execute();

    int GetState() const { return mState; }
    int GetFrameCount() const { return mFrameCount; }
    ResultLetterLine& GetLetterLine() { return mLetters; }
    ResultMenuPanel& GetMenu() { return mMenu; }
    ResultCardPanel* GetCurrentCard() const { return mCurrentCard.Get(); }
    ResultCardPanel* GetNextCard() const { return mNextCard.Get(); }
    CharaInfoPanel* GetCharaInfo() const { return mCharaInfo.Get(); }
    MailHistoryPanel* GetMailHistory() const { return mMailHistory.Get(); }
    SavePanel* GetSavePanel() const { return mSave.Get(); }
    EndDayConfirmPanel* GetEndConfirm() const { return mEndConfirm.Get(); }
    SlidePanel* GetClosing() const { return mClosing.Get(); }

private:
    void Start(TovGameObject& child, int k);
    void SetCursorShape(int shape);
    void ShowCard(smart_ptr<ResultCardPanel>& holder, int id);
    void StepOpening();
    void StepCards();
    void StepCount();
    void StepMenu();
    void StepEndConfirm();
    // Slides the sub-panel in holder out to the right and the menu back in.
    template <class Panel> void CloseSubPanel(smart_ptr<Panel>& holder);

    bool* mFinished;
    MenuHost* mRoot;
    std::string mSaveFolder;
    BackdropLayer mBackdrop{"logo005.dgf"};
    ResultLetterLine mLetters;
    smart_ptr<ResultCardPanel> mCurrentCard;
    smart_ptr<ResultCardPanel> mNextCard;
    ResultMenuPanel mMenu;
    smart_ptr<EndDayConfirmPanel> mEndConfirm;
    smart_ptr<MailHistoryPanel> mMailHistory;
    smart_ptr<SavePanel> mSave;
    smart_ptr<CharaInfoPanel> mCharaInfo;
    smart_ptr<SlidePanel> mClosing;
    int mState = kOpening;
    MenuPriorities mPriorities{0, 0};
    std::vector<int> mNewCompanions;
    int mNextCardIndex = 0;
    int mFrameCount = 0;
};
