/*
 * Runs the mail notice as a state machine that Update advances once per frame. The mails taken
 * from the game state each frame are counted on the notice at once. They join the queue only after
 * the state step, so a click can open them from the next frame on. Position is two integer tweens
 * stepped by counter. Draw and IsUnderCursor both read those tweens, so the hit area follows the
 * notice while it slides.
 */
#include "game/realtime/MailNotice.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovCollision.h"
#include "engine/util/TovMouse.h"
#include "game/shell/MouseCursor.h"
#include "game/world/GameState.h"

namespace {

// "メールが%d通\nきました"
constexpr const char* kFirstCount = "\x83\x81\x81\x5B\x83\x8B\x82\xAA%d\x92\xCA\x0A\x82\xAB\x82\xDC\x82\xB5\x82\xBD";
// "もう%d通\nきました"
constexpr const char* kMoreCount = "\x82\xE0\x82\xA4%d\x92\xCA\x0A\x82\xAB\x82\xDC\x82\xB5\x82\xBD";

constexpr std::uint32_t kTextColour = 0xFF000000u;
constexpr int kNoticeCell = 1;
constexpr int kMailCell = 32;
constexpr int kPromptCell = 34;
constexpr int kPromptFrames = 20;

} // namespace

void MailNotice::Setup(GameState* game, MouseCursor* cursor) {
    mGame = game;
    mCursor = cursor;
    mState = kHidden;
}

int MailNotice::Init() {
    (void)mSheet.Load("rtsys01.spr", true, true, false);
    (void)mNoticeText.SetTextAndFont("", 6, 12, TovFontDrawer::kDefaultFaceName, kTextColour);
    (void)mMailText.SetTextAndFont("", 8, 16, TovFontDrawer::kDefaultFaceName, kTextColour);
    // Tweens whose start equals their end park the notice off screen at kHiddenX until the first
    // slide begins.
    mSlideX = {kHiddenX, kHiddenX, 1, 0};
    mSlideY = {kNoticeY, kNoticeY, 1, 0};
    mMailOpen = false;
    // The prompt tween runs from 0 to 2 and is looped every frame. Draw shows the prompt only
    // while it reads 0, which makes it blink.
    mPrompt = {0, 2, kPromptFrames, 0};
    return 0;
}

bool MailNotice::IsInNotice(int x, int y) const {
    const int cx = mSlideX.Value();
    const int cy = mSlideY.Value();
    // The rectangle is centred on the current slide position, so a sliding notice is hit where it
    // is drawn. With edges included it spans 99 by 105 pixels.
    const int rect[4] = {cx - kNoticeHalfWidth, cy - kNoticeHalfHeight, cx + kNoticeHalfWidth, cy + kNoticeHalfHeight};
    return IsPointInIntRect(x, y, rect);
}

bool MailNotice::IsInMailWindow(int x, int y) const {
    const TovSpriteSurfaceBase* s = mSheet.GetSurface(kMailCell);
    // A missing or empty mail cell falls back to the fixed rectangle, so the open window still
    // takes the pointer away from the map.
    if (s == nullptr || s->GetSourceWidth() <= 0 || s->GetSourceHeight() <= 0) {
        return IsPointInIntRect(x, y, kFallbackMailRect);
    }
    const int left = kMailWindowX - static_cast<int>(s->GetOriginX());
    const int top = kMailWindowY - static_cast<int>(s->GetOriginY());
    // Example: a cell 256 wide and 96 high with origin (128, 48) gives left 96, top 380, right 351
    // and bottom 475, the same as the fallback rectangle.
    const int rect[4] = {left, top, left + s->GetSourceWidth() - 1, top + s->GetSourceHeight() - 1};
    return IsPointInIntRect(x, y, rect);
}

const TovMouse* MailNotice::Mouse() const {
    return mCursor != nullptr ? &mCursor->GetMouse() : nullptr;
}

bool MailNotice::IsNoticeClicked() const {
    const TovMouse* mouse = Mouse();
    // Without a cursor there is no mouse, and the notice never counts as clicked.
    return mouse != nullptr && mouse->IsPressed(0) && IsInNotice(mouse->GetX(), mouse->GetY());
}

void MailNotice::StartSlide(int fromX, int toX) {
    // Y stays at kNoticeY. Both tweens share kSlideFrames, so SlidesFinished turns true in one
    // frame.
    mSlideX = {fromX, toX, kSlideFrames, 0};
    mSlideY = {kNoticeY, kNoticeY, kSlideFrames, 0};
}

void MailNotice::StepSlides() {
    // Counters only rise; callers test SlidesFinished before stepping, which stops them at the
    // end.
    ++mSlideX.counter;
    ++mSlideY.counter;
}

bool MailNotice::SlidesFinished() const {
    return mSlideX.IsFinished() && mSlideY.IsFinished();
}

void MailNotice::OpenNextMail() {
    (void)mMailText.SetText(mQueue.front().text);
    mMailOpen = true;
    mQueue.pop_front();
}

void MailNotice::StartSlideOut() {
    mState = kSlidingOut;
    mMailOpen = false;
    StartSlide(kShownX, kHiddenX);
}

void MailNotice::ShowMoreCount(int n) {
    // Zero arrivals keep the current text, so the count shown is that of the last nonempty batch.
    if (n > 0) {
        (void)mNoticeText.Printf(kMoreCount, n);
    }
}

void MailNotice::Update() {
    // Cleared so that n counts only the mails taken in this frame.
    mArrived.clear();
    if (mGame != nullptr) {
        (void)mGame->TakeNewMails(mArrived);
    }
    const int n = static_cast<int>(mArrived.size());
    // The prompt tween runs in every state; only Draw limits when it is seen.
    mPrompt.StepLoop();

    switch (mState) {
    case kHidden:
        // Example: 3 new mails print the first-count text with 3 and start a 30-frame slide from
        // -48 to 48.
        if (n > 0) {
            (void)mNoticeText.Printf(kFirstCount, n);
            StartSlide(kHiddenX, kShownX);
            mState = kSlidingIn;
        }
        break;
    case kSlidingIn:
        // Finished is tested before stepping, so the state moves to waiting one frame after the
        // tween ends.
        if (SlidesFinished()) {
            mState = kWaiting;
        } else {
            StepSlides();
        }
        ShowMoreCount(n);
        // Reset on every sliding frame, so the wait always starts from the full kTimeout.
        mTimeout = kTimeout;
        break;
    case kWaiting:
        // The queue is never empty here: the mails that raised the notice were queued with it.
        if (IsNoticeClicked() && !mQueue.empty()) {
            mState = kReading;
            OpenNextMail();
        }
        ShowMoreCount(n);
        // Only while still waiting: a click in the frame the wait runs out keeps the mail it opened.
        if (mState == kWaiting) {
            // The count goes down one per frame and the slide-out starts in the frame it reads 0,
            // so the notice waits kTimeout + 1 frames unclicked.
            if (mTimeout == 0) {
                StartSlideOut();
            } else {
                --mTimeout;
            }
        }
        break;
    case kReading:
        // Each click shows the next queued mail. A click with nothing left closes the window and
        // slides the notice out.
        if (IsNoticeClicked()) {
            if (mQueue.empty()) {
                StartSlideOut();
            } else {
                OpenNextMail();
            }
        }
        ShowMoreCount(n);
        break;
    case kSlidingOut:
        if (SlidesFinished()) {
            // Mails arriving in this same frame are appended after the switch, so they stay queued
            // into the hidden state.
            mQueue.clear();
            mState = kHidden;
        } else {
            StepSlides();
        }
        break;
    default:
        break;
    }

    // Appended after the switch so that a click in this frame can only open mails queued in
    // earlier frames.
    for (MailRecord& m : mArrived) {
        mQueue.push_back(std::move(m));
    }
}

void MailNotice::Draw() {
    const int x = mSlideX.Value();
    const int y = mSlideY.Value();
    if (TovSpriteSurfaceBase* s = mSheet.GetSurface(kNoticeCell)) {
        s->Draw(static_cast<float>(x), static_cast<float>(y), 0);
    }
    const int w = mNoticeText.GetTextuer().GetMaxWidth();
    const int h = mNoticeText.GetTextuer().GetTextHeight();
    // The text is centred horizontally on the notice point and sits 10 pixels below vertical
    // centre.
    mNoticeText.Draw(static_cast<float>(x - w / 2), static_cast<float>(y - h / 2 + 10), 0);
    if (mMailOpen) {
        if (TovSpriteSurfaceBase* s = mSheet.GetSurface(kMailCell)) {
            s->Draw(kMailWindowX, kMailWindowY, 0);
        }
        mMailText.Draw(105, 390, 0);
    }
    // The prompt blinks only while a click has an effect, that is while waiting or reading.
    if ((mState == kWaiting || mState == kReading) && mPrompt.Value() == 0) {
        if (TovSpriteSurfaceBase* s = mSheet.GetSurface(kPromptCell)) {
            s->Draw(100, 460, 0);
        }
    }
}

bool MailNotice::IsUnderCursor() const {
    const TovMouse* mouse = Mouse();
    if (mouse == nullptr) {
        return false;
    }
    const int x = mouse->GetX();
    const int y = mouse->GetY();
    // Hidden gives false so the map keeps the pointer. While reading, the open window counts as
    // well.
    switch (mState) {
    case kSlidingIn:
    case kWaiting:
    case kSlidingOut:
        return IsInNotice(x, y);
    case kReading:
        return IsInNotice(x, y) || IsInMailWindow(x, y);
    default:
        return false;
    }
}
