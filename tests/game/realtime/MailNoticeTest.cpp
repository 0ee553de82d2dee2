// The mail notice: arrival counts, the slide in and out, the 12000-frame wait, paging through queued
// mails by clicking, the open-mail rectangle, the click prompt's blink and what lies under the cursor.
// Mails come from a real game state; the mouse is scripted frame by frame.
#include "RealtimeFixture.h"

#include "engine/util/TovMouse.h"
#include "game/realtime/MailNotice.h"
#include "game/shell/MouseCursor.h"

#include <cmath>

namespace {

using namespace rttest;

// "メールが%d通\nきました" and "もう%d通\nきました" filled in.
std::string FirstCount(int n) {
    // The count is inserted as plain decimal digits between the byte strings, which are compared
    // exactly with the notice text.
    return "\x83\x81\x81\x5B\x83\x8B\x82\xAA" + std::to_string(n) + "\x92\xCA\x0A\x82\xAB\x82\xDC\x82\xB5\x82\xBD";
}
std::string MoreCount(int n) {
    return "\x82\xE0\x82\xA4" + std::to_string(n) + "\x92\xCA\x0A\x82\xAB\x82\xDC\x82\xB5\x82\xBD";
}

// The notice's resting centre: Click presses here, GetX reads 48 once it has slid in, and its cell
// is drawn about (48, 428).
constexpr int kNoticeX = 48;
constexpr int kNoticeY = 428;

class MailNoticeTest : public RealtimeFixture {
protected:
    void SetUp() override {
        RealtimeFixture::SetUp();
        mNotice = std::make_unique<MailNotice>();
        // The notice gets the game and the cursor before Init.
        mNotice->Setup(mGame.get(), &mCursor);
        ASSERT_EQ(mNotice->Init(), 0);
    }
    void TearDown() override {
        // The notice goes first because it was set up with pointers into this fixture and its
        // game.
        mNotice.reset();
        RealtimeFixture::TearDown();
    }

    // One frame with the pointer at (x, y), the left button down when press (newly pressed when it
    // was up the frame before).
    void Frame(bool press = false, int x = 600, int y = 10) {
        // The default point (600, 10) lies off both the notice and the mail window.
        mMouse.SetButton(0, press);
        mMouse.SetPosition(x, y);
        mNotice->Update();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void Click() {
        // Presses on the notice, then releases back at the default point.
        Frame(true, kNoticeX, kNoticeY);
        Frame();
    }
    void Post(int n, const std::string& prefix = "mail") {
        for (int i = 0; i < n; ++i)
            mGame->PostMail(prefix + std::to_string(i));
    }
    // Mails posted, then the 32 frames to the waiting state.
    void ToWaiting(int mails) {
        Post(mails);
        // One frame raises the notice, 30 frames slide it and the 32nd makes it wait.
        Frames(32);
        ASSERT_EQ(mNotice->GetState(), MailNotice::kWaiting);
    }
    // Text currently set on the notice's and the open mail's text objects.
    std::string NoticeText() const { return mNotice->GetNoticeText().GetTextuer().GetText(); }
    std::string MailText() const { return mNotice->GetMailText().GetTextuer().GetText(); }

    MouseCursor mCursor; // never started: the test fills its mouse
    TovMouse& mMouse = mCursor.GetMouse();
    std::unique_ptr<MailNotice> mNotice;
};

TEST_F(MailNoticeTest, ArrivalsAreCountedAndTheNoticeSlidesIn) {
    Frames(3);
    EXPECT_EQ(mNotice->GetState(), MailNotice::kHidden);
    Post(3);
    // The first frame after the posts raises the notice at x -48, with all three mails queued.
    Frame();
    EXPECT_EQ(mNotice->GetState(), MailNotice::kSlidingIn);
    EXPECT_EQ(NoticeText(), FirstCount(3));
    EXPECT_EQ(mNotice->GetQueue().size(), 3u) << "queued in the frame that raised the notice";
    EXPECT_EQ(mNotice->GetX(), -48);
    Frame();
    Post(1, "late");
    Frame();
    // The second text counts only the one mail that arrived after the notice rose.
    EXPECT_EQ(NoticeText(), MoreCount(1)) << "only the newest arrivals are counted";
    EXPECT_EQ(mNotice->GetQueue().size(), 4u);
    EXPECT_EQ(mNotice->GetQueue().back().text, "late0");
    // Frame n of the slide sits at -48 + 96 * (n - 1) / 30. Frame 3 gives -48 + 6 = -42, and frame
    // 31 reaches 48.
    EXPECT_EQ(mNotice->GetX(), -48 + 96 * 2 / 30);
    Frames(28);
    EXPECT_EQ(mNotice->GetX(), 48);
    EXPECT_EQ(mNotice->GetState(), MailNotice::kSlidingIn);
    Frame();
    EXPECT_EQ(mNotice->GetState(), MailNotice::kWaiting);
    // Waiting starts the countdown at kTimeout.
    EXPECT_EQ(mNotice->GetTimeout(), MailNotice::kTimeout);
}

TEST_F(MailNoticeTest, AnUnclickedNoticeSlidesOutIn12001stWaitingFrameAndDropsItsMails) {
    ToWaiting(2);
    // 12000 frames bring the countdown to 0, and the notice still waits.
    Frames(12000);
    EXPECT_EQ(mNotice->GetState(), MailNotice::kWaiting);
    EXPECT_EQ(mNotice->GetTimeout(), 0);
    // The next frame starts the slide out.
    Frame();
    EXPECT_EQ(mNotice->GetState(), MailNotice::kSlidingOut);
    EXPECT_EQ(mNotice->GetQueue().size(), 2u);
    Post(1, "during");
    // The slide out ends at -48 after 30 frames. The frame after that hides the notice and empties
    // its queue.
    Frames(30);
    EXPECT_EQ(mNotice->GetState(), MailNotice::kSlidingOut);
    EXPECT_EQ(mNotice->GetX(), -48);
    EXPECT_EQ(mNotice->GetQueue().size(), 3u) << "arrivals while sliding out are queued";
    Frame();
    EXPECT_EQ(mNotice->GetState(), MailNotice::kHidden);
    EXPECT_TRUE(mNotice->GetQueue().empty());
    EXPECT_EQ(mGame->GetMails().size(), 3u) << "the history keeps them";
}

TEST_F(MailNoticeTest, ClicksPageThroughTheMailsThenCloseTheNotice) {
    ToWaiting(2);
    // Each click takes the next mail from the queue and opens it.
    Click();
    EXPECT_EQ(mNotice->GetState(), MailNotice::kReading);
    EXPECT_TRUE(mNotice->IsMailOpen());
    EXPECT_EQ(MailText(), "mail0");
    Click();
    EXPECT_EQ(MailText(), "mail1");
    EXPECT_TRUE(mNotice->GetQueue().empty());
    // While a mail is open, 20000 frames pass without the notice closing.
    Frames(20000);
    EXPECT_EQ(mNotice->GetState(), MailNotice::kReading) << "no timeout while reading";
    // A click with the queue empty closes the mail and starts the slide out.
    Click();
    EXPECT_EQ(mNotice->GetState(), MailNotice::kSlidingOut);
    EXPECT_FALSE(mNotice->IsMailOpen());
}

TEST_F(MailNoticeTest, AClickOnTheOpenMailNeitherPagesNorPassesThrough) {
    ToWaiting(2);
    Click();
    ASSERT_EQ(MailText(), "mail0");
    // The window is drawn at x 96-351, y 380-475; (200, 430) lies on it away from the notice.
    Frame(true, 200, 430);
    Frame(false, 200, 430);
    EXPECT_EQ(MailText(), "mail0");
    EXPECT_EQ(mNotice->GetQueue().size(), 1u);
    EXPECT_TRUE(mNotice->IsUnderCursor()) << "the map must ignore this pointer";
    // At (200, 200) the pointer is off both the notice and the window.
    Frame(true, 200, 200);
    EXPECT_EQ(MailText(), "mail0");
    EXPECT_FALSE(mNotice->IsUnderCursor());
}

TEST_F(MailNoticeTest, AClickInTheFrameTheWaitRunsOutKeepsTheMailOpen) {
    ToWaiting(1);
    Frames(12000);
    ASSERT_EQ(mNotice->GetTimeout(), 0);
    // A press in the frame where the countdown is 0 opens the mail instead of letting the notice
    // slide out.
    Frame(true, kNoticeX, kNoticeY);
    EXPECT_EQ(mNotice->GetState(), MailNotice::kReading);
    EXPECT_TRUE(mNotice->IsMailOpen());
    EXPECT_EQ(MailText(), "mail0");
}

TEST_F(MailNoticeTest, ThePromptBlinksEvery20FramesWhileWaitingOrReading) {
    auto promptShown = [&] {
        // The prompt is Sys(34), drawn at (100, 460).
        for (const SlotDraw& d : Record([&] { mNotice->Draw(); }))
            if (d.slot == kSystemFirst + 34) {
                EXPECT_NEAR(d.cx, 100, 1e-3);
                EXPECT_NEAR(d.cy, 460, 1e-3);
                return true;
            }
        return false;
    };
    // The prompt counts from Init: after k frames it shows while k mod 20 < 10.
    int frames = 0;
    for (; frames < 40; ++frames) {
        // For the first 40 frames nothing is posted, so the prompt stays hidden even in frames
        // where the count would show it.
        EXPECT_FALSE(promptShown()) << "hidden state, frame " << frames;
        Frame();
    }
    Post(1);
    for (; frames < 40 + 32; ++frames) {
        EXPECT_FALSE(promptShown()) << "hidden or sliding, frame " << frames;
        Frame();
    }
    ASSERT_EQ(mNotice->GetState(), MailNotice::kWaiting);
    // While waiting, frame 72 gives 72 mod 20 = 12, so the prompt is hidden, and frame 80 gives 0,
    // so it shows.
    for (int i = 0; i < 40; ++i, ++frames) {
        EXPECT_EQ(promptShown(), frames % 20 < 10) << "waiting, frame " << frames;
        Frame();
    }
    // The press frame is counted too, so the blink keeps its phase into reading.
    Frame(true, kNoticeX, kNoticeY);
    ++frames;
    ASSERT_EQ(mNotice->GetState(), MailNotice::kReading);
    for (int i = 0; i < 40; ++i, ++frames) {
        EXPECT_EQ(promptShown(), frames % 20 < 10) << "reading, frame " << frames;
        Frame();
    }
}

TEST_F(MailNoticeTest, DrawsTheNoticeAndTheOpenMailWhereTheyBelong) {
    ToWaiting(1);
    std::vector<SlotDraw> d = Record([&] { mNotice->Draw(); });
    ASSERT_FALSE(d.empty());
    // The notice's cell is the first draw, at its resting centre.
    EXPECT_EQ(d[0].slot, kSystemFirst + 1);
    EXPECT_NEAR(d[0].cx, 48, 1e-3);
    EXPECT_NEAR(d[0].cy, 428, 1e-3);
    Click();
    bool window = false;
    // The mail window is picked out by its size, and its top-left must be (96, 380).
    for (const SlotDraw& s : Record([&] { mNotice->Draw(); }))
        if (std::abs(s.width - kMailWindowWidth) < 1e-3 && std::abs(s.height - kMailWindowHeight) < 1e-3) {
            window = true;
            EXPECT_NEAR(s.left, 96, 1e-3);
            EXPECT_NEAR(s.top, 380, 1e-3);
        }
    EXPECT_TRUE(window);
}

TEST_F(MailNoticeTest, WhatLiesUnderTheCursorDependsOnTheState) {
    struct Point {
        int x, y;
    };
    // Around the shown notice at (48, 428): the rectangle (-1, 376)-(97, 480), edges included.
    const Point onNotice[] = {{97, 480}, {-1, 376}, {48, 428}};
    const Point offNotice[] = {{98, 428}, {48, 375}};
    // The open mail window as drawn: 256 x 96 about (224, 428).
    const Point onMail[] = {{200, 430}, {98, 380}, {351, 475}};
    const Point offMail[] = {{352, 430}, {224, 379}, {224, 476}};
    auto under = [&](Point p) {
        mMouse.SetPosition(p.x, p.y);
        return mNotice->IsUnderCursor();
    };
    // While hidden, nothing is under the cursor, not even at the notice's off-screen position.
    mMouse.SetPosition(-48, 428);
    EXPECT_FALSE(mNotice->IsUnderCursor()) << "hidden";
    Post(1);
    Frame();
    Frames(30); // still sliding in, at x 48
    ASSERT_EQ(mNotice->GetState(), MailNotice::kSlidingIn);
    for (Point p : onNotice)
        EXPECT_TRUE(under(p)) << "sliding in " << p.x << "," << p.y;
    Frame();
    ASSERT_EQ(mNotice->GetState(), MailNotice::kWaiting);
    for (Point p : onNotice)
        EXPECT_TRUE(under(p)) << "waiting " << p.x << "," << p.y;
    for (Point p : offNotice)
        EXPECT_FALSE(under(p)) << "waiting " << p.x << "," << p.y;
    // The window is not under the cursor until a mail is open.
    for (Point p : onMail)
        EXPECT_FALSE(under(p)) << "waiting " << p.x << "," << p.y;
    Click();
    ASSERT_EQ(mNotice->GetState(), MailNotice::kReading);
    for (Point p : onNotice)
        EXPECT_TRUE(under(p)) << "reading " << p.x << "," << p.y;
    for (Point p : onMail)
        EXPECT_TRUE(under(p)) << "reading " << p.x << "," << p.y;
    // (98, 428) is off the notice but on the window.
    EXPECT_TRUE(under({98, 428}));
    for (Point p : offMail)
        EXPECT_FALSE(under(p)) << "reading " << p.x << "," << p.y;
    Click();
    ASSERT_EQ(mNotice->GetState(), MailNotice::kSlidingOut);
    // One frame of sliding out moves 96 / 30 from 48, truncated to 45. The rectangle then follows
    // x, so x + 49 is inside and x + 50 is not.
    const int x = mNotice->GetX(); // one frame into the slide
    EXPECT_EQ(x, 45);
    EXPECT_TRUE(under({x + 49, 480}));
    EXPECT_FALSE(under({x + 50, 480}));
    // Once the slide out starts the window is closed, so its points are no longer under the
    // cursor.
    for (Point p : onMail)
        EXPECT_FALSE(under(p)) << "sliding out " << p.x << "," << p.y;
}

} // namespace
