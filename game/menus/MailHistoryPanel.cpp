/*
 * Shows the copied mail list six to a page. Init builds page 0, and the previous and next buttons
 * call TurnTo, which builds the incoming page and sets both pages' ramps so that one slides in
 * while the other slides out. Idle steps those ramps and moves the incoming page into mCurrent
 * once its ramp is done. While a slide runs, OnGuiEvent ignores every event. The close button or
 * the right mouse button sets mResult to kClosed for the owner to read.
 */
#include "game/menus/MailHistoryPanel.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/MenuSound.h"
#include "game/shell/MouseCursor.h"

#include <algorithm>

namespace {

// Each row holds the button id, its x and y relative to the panel, and a further value passed on
// to AddSpriteButton; the id also indexes mButtons, so it must stay within 0-2.
constexpr ButtonRow kRows[] = {
    {MailHistoryPanel::kCloseId, 452, 408, 13},
    {MailHistoryPanel::kPreviousId, 328, 408, 12},
    {MailHistoryPanel::kNextId, 576, 408, 14},
};

// Hiding a button also disables it, so a page button for a page that does not exist can neither be
// seen nor clicked.
void Show(TovGUIButton& button, bool on) {
    button.SetEnabled(on);
    button.SetVisible(on);
}

} // namespace

MailHistoryPanel::MailHistoryPanel(MouseCursor* cursor, MenuSounds* sounds) : mCursor(cursor), mSounds(sounds) {}

int MailHistoryPanel::Init() {
    if (mSprite.Load("keitai.spr") != TovSprite::kOk)
        TovLog::Printf("MailHistoryPanel: keitai.spr did not load");
    mGui.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<MailHistoryPanel>(this, &MailHistoryPanel::OnGuiEvent)));
    mPageIndex = 0;
    // Page 0 exists even without mails: BuildPage then returns a page with no lines.
    mCurrent = BuildPage(0);
    UpdateButtons();
    mPageSliding = 0;
    mResult = 0;
    return 0;
}

int MailHistoryPanel::GetLastPage() const {
    // Example: 13 mails give (13 - 1) / 6 = 2, so pages 0-2, and 6 mails give page 0 only. The
    // empty check keeps size() - 1 from wrapping round.
    return mMails.empty() ? 0 : int(mMails.size() - 1) / MailPage::kLinesPerPage;
}

smart_ptr<MailPage> MailHistoryPanel::BuildPage(int page) const {
    smart_ptr<MailPage> built(new MailPage);
    built->Load();
    // Page 2 covers mails 12 to 17, clipped by min to the list's size, so the last page may hold
    // fewer than six; a page past the end gets no lines.
    const std::size_t first = std::size_t(page) * MailPage::kLinesPerPage;
    const std::size_t end = std::min(first + MailPage::kLinesPerPage, mMails.size());
    for (std::size_t i = first; i < end; ++i)
        built->AddLine(mMails[i]);
    return built;
}

void MailHistoryPanel::UpdateButtons() {
    Show(mButtons[kPreviousId], mPageIndex > 0);
    Show(mButtons[kNextId], mPageIndex < GetLastPage());
}

void MailHistoryPanel::BuildWidgets(int) {
    for (const ButtonRow& row : kRows)
        AddSpriteButton(mButtons[static_cast<std::size_t>(row.id)], &mSprite, row, mCursor, mGui);
}

void MailHistoryPanel::PlaceWidgets(int x, int y) {
    for (const ButtonRow& row : kRows)
        mButtons[static_cast<std::size_t>(row.id)].SetPosition(x + row.x, y + row.y);
}

void MailHistoryPanel::Draw() {
    // Both pages draw at the same panel origin and each adds its own ramp offset, so during a turn
    // they sit side by side.
    const int x = GetSlideX();
    const int y = GetSlideY();
    if (mCurrent)
        mCurrent->Draw(x, y);
    if (mIncoming)
        mIncoming->Draw(x, y);
    mGui.Draw();
}

void MailHistoryPanel::Idle() {
    if (mCurrent)
        mCurrent->GetRamp().Step();
    if (mIncoming)
        mIncoming->GetRamp().Step();
    // The swap waits on the incoming ramp only; the outgoing page, set to the same frame count, is
    // dropped at that point.
    if (mPageSliding != 0 && mIncoming && mIncoming->GetRamp().Done()) {
        mCurrent = mIncoming;
        mIncoming = nullptr;
        mPageSliding = 0;
    }
    // The right mouse button closes the panel, even while a page is sliding.
    if (mCursor != nullptr && mCursor->GetMouse().IsPressed(1)) {
        menu_sound::Play(mSounds, menu_sound::kBack);
        mResult = kClosed;
    }
}

// incomingFrom: where the new page enters (-640 from the left, 640 from the right); the old page
// leaves the other way.
void MailHistoryPanel::TurnTo(int page, int incomingFrom) {
    // Example for next: incomingFrom 640 runs the new page's ramp from 640 to 0 over 30 frames and
    // the old page's from 0 to -640, so the old page leaves to the left.
    mPageIndex = page;
    mIncoming = BuildPage(page);
    mIncoming->GetRamp().Set(incomingFrom, 0, kPageSlideFrames);
    if (mCurrent)
        mCurrent->GetRamp().Set(0, -incomingFrom, kPageSlideFrames);
    // OnGuiEvent checks this flag to refuse clicks until Idle clears it, once the incoming ramp is
    // done.
    mPageSliding = 1;
    UpdateButtons();
}

void MailHistoryPanel::OnGuiEvent(int id, int event) {
    // A page in motion takes no clicks and makes no sound.
    if (mPageSliding != 0)
        return;
    if (event == kGUIEventClick) {
        if (id == kCloseId)
            mResult = kClosed;
        else if (id == kPreviousId && mPageIndex > 0)
            TurnTo(mPageIndex - 1, -640);
        else if (id == kNextId && mPageIndex < GetLastPage())
            TurnTo(mPageIndex + 1, 640);
    }
    // Any event on the three buttons may sound, including hover; close uses the back effect and
    // the page buttons the confirm effect.
    if (id >= kCloseId && id <= kNextId)
        menu_sound::PlayForEvent(mSounds, event, id == kCloseId ? menu_sound::kBack : menu_sound::kConfirm);
}
