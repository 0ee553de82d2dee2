#pragma once
// MailHistoryPanel: the phone's mails, six a page, turned with previous/next buttons that slide the
// pages sideways, and a close button. The panel shows its own copy of the mail list, taken once
// before it starts: mails posted while it is open are not shown. Used by the mail history overlay
// and by the end-of-day report. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/menus/MailPage.h"
#include "game/shell/gui/SlidePanel.h"
#include "game/world/MailRecord.h"

#include <array>
#include <vector>

class MenuSounds;
class MouseCursor;

class MailHistoryPanel : public SlidePanel {
public:
    static constexpr int kCloseId = 0;
    static constexpr int kPreviousId = 1;
    static constexpr int kNextId = 2;
    static constexpr int kClosed = 1;
    static constexpr int kPageSlideFrames = 30;

    MailHistoryPanel(MouseCursor* cursor, MenuSounds* sounds);

    // Before Start.
    void SetMails(std::vector<MailRecord> mails) { mMails = std::move(mails); }

    // Loads "keitai.spr", installs the GUI callback, builds page 0 and shows the page buttons it needs.
    int Init() override;
    void Draw() override;
    void BuildWidgets(int n) override;
    void Idle() override;
    void PlaceWidgets(int x, int y) override;

    int GetResult() const { return mResult; }
    void SetResult(int result) { mResult = result; }
    int GetPageIndex() const { return mPageIndex; }
    // (count - 1) / 6, and 0 without mails.
    int GetLastPage() const;
    bool IsPageSliding() const { return mPageSliding != 0; }
    MailPage* GetCurrentPage() const { return mCurrent.Get(); }
    MailPage* GetIncomingPage() const { return mIncoming.Get(); }
    const TovGUIButton& GetButton(int id) const { return mButtons[static_cast<std::size_t>(id)]; }

    void OnGuiEvent(int id, int event);

private:
    smart_ptr<MailPage> BuildPage(int page) const;
    void UpdateButtons();
    void TurnTo(int page, int incomingFrom);

    MouseCursor* mCursor;
    MenuSounds* mSounds;
    int mResult = 0;
    smart_ptr<MailPage> mCurrent;
    smart_ptr<MailPage> mIncoming;
    int mPageIndex = 0;
    TovSprite mSprite;
    int mPageSliding = 0;
    std::vector<MailRecord> mMails;
    std::array<TovGUIButton, 3> mButtons;
};
