#pragma once
// The phone's mail notice on the map: slides in from the left saying how many mails came; clicking it
// opens the queued mails one by one; after the last one, or when left unclicked for 12000 frames, it
// slides out and drops what is still queued (the game state keeps the whole history). The game state
// and the mouse are not owned. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "engine/text/TovFontDrawer.h"
#include "game/shell/LinearTween.h"
#include "game/world/MailRecord.h"

#include <deque>

class GameState;
class MouseCursor;
class TovMouse;

class MailNotice : public TovGameObject {
public:
    enum State : int {
        kHidden = 0,
        kSlidingIn = 1,
        kWaiting = 2,
        kReading = 4,
        kSlidingOut = 5,
    };
    static constexpr int kTimeout = 12000;
    static constexpr int kSlideFrames = 30;
    static constexpr int kHiddenX = -48;
    static constexpr int kShownX = 48;
    static constexpr int kNoticeY = 428;
    // Around the notice's point, edges included.
    static constexpr int kNoticeHalfWidth = 49;
    static constexpr int kNoticeHalfHeight = 52;
    // The open mail window is drawn with its origin here; the pointer over it belongs to the notice, not
    // to the map.
    static constexpr int kMailWindowX = 224;
    static constexpr int kMailWindowY = 428;
    // Its rectangle when its cell cannot be read (edges included): the window of the game's sheet.
    static constexpr int kFallbackMailRect[4] = {96, 380, 351, 475};

    MailNotice() = default;

    // Before the object starts: where new mails come from and the cursor whose mouse gives this frame's
    // pointer and presses; state hidden.
    void Setup(GameState* game, MouseCursor* cursor);
    int Init() override;
    void Move() override { Update(); }
    void Draw() override;

    void Update();
    // Whether the pointer is on the notice (or on the open mail while reading).
    bool IsUnderCursor() const;

    int GetState() const { return mState; }
    bool IsMailOpen() const { return mMailOpen; }
    int GetTimeout() const { return mTimeout; }
    const std::deque<MailRecord>& GetQueue() const { return mQueue; }
    int GetX() const { return mSlideX.Value(); }
    int GetY() const { return mSlideY.Value(); }
    const TovFontDrawer& GetNoticeText() const { return mNoticeText; }
    const TovFontDrawer& GetMailText() const { return mMailText; }

private:
    bool IsInNotice(int x, int y) const;
    // The pixels the open mail window covers, as its cell is drawn.
    bool IsInMailWindow(int x, int y) const;
    // The cursor's mouse; null without a cursor.
    const TovMouse* Mouse() const;
    bool IsNoticeClicked() const;
    void StartSlide(int fromX, int toX);
    void StepSlides();
    bool SlidesFinished() const;
    void OpenNextMail();
    void StartSlideOut();
    void ShowMoreCount(int n);

    int mState = kHidden;
    std::deque<MailRecord> mQueue;
    TovSprite mSheet;
    TovFontDrawer mNoticeText;
    TovFontDrawer mMailText;
    LinearTweenInt mSlideX;
    LinearTweenInt mSlideY;
    bool mMailOpen = false;
    int mTimeout = 0;
    GameState* mGame = nullptr;
    MouseCursor* mCursor = nullptr;
    LinearTweenInt mPrompt;
    std::deque<MailRecord> mArrived; // this frame's new mails; kept to reuse its storage
};
