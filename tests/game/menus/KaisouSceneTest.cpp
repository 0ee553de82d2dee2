// The recollection mode: which entries are unlocked and what they show, the start page and its page
// buttons, the page slide with the old page still usable, the back and right buttons, and the keys an
// entry leaves for the router.
#include "game/menus/KaisouEntryFace.h"
#include "game/menus/KaisouSceneImpl.h"
#include "game/world/SceneResultKeys.h"
#include "tests/game/menus/ExtrasTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace SceneResultKeys;

class KaisouSceneTest : public menutest::ExtrasFixture {
protected:
    void SetUp() override {
        ExtrasFixture::SetUp();
        // Items 90 x 70 with their origin at the top-left corner.
        WriteHostFile("kaisou02.spr", Bytes(menutest::GridSheet("kaisou02_s.dgf", 60, 90, 70, true)));
        host.system.SetDefaults();
    }
    void TearDown() override {
        mImpl.reset();
        ExtrasFixture::TearDown();
    }
    // Unlocks each listed entry with placeholder texts, sets the start page key, runs one frame
    // and drops the opening effects so tests see only their own.
    void Open(const std::set<int>& unlocked, int startPage = 0) {
        for (int n : unlocked)
            host.system.UnlockRecollection(n, "a", "b");
        host.params.Set(kKaisouStartPage, startPage);
        mFinished = false;
        mImpl = std::make_unique<KaisouSceneImpl>(&mFinished, &host);
        ASSERT_EQ(mImpl->Init(), 0);
        mStep = [this] { mImpl->Execute(); };
        Frames(1);
        (void)host.TakeEffects();
    }
    // The entry button's listener must be a KaisouEntryFace; dynamic_cast to a reference throws
    // std::bad_cast otherwise.
    KaisouEntryFace& Face(int n) { return dynamic_cast<KaisouEntryFace&>(*mImpl->GetEntry(n).GetListener().Get()); }
    bool Shown(TovGUIButton& b) { return b.IsVisible() && b.IsEnabled(); }
    // Where to point at entry n while its page stands still.
    static int At(int n, int& y) {
        // Aims at the middle of the 90 x 70 item: entry 0 at (65, 135) gives (110, 170).
        y = KaisouSceneImpl::EntryY(n) + 35;
        return KaisouSceneImpl::EntryX(n) + 45;
    }
    void ClickEntry(int n) {
        int y = 0;
        const int x = At(n, y);
        Click(x, y);
    }
    // -1 when the scene left no value under the key.
    int Int(ParamKey<std::int64_t> key) const { return host.params.Get(key, -1); }

    std::unique_ptr<KaisouSceneImpl> mImpl;
};

TEST_F(KaisouSceneTest, UnlockedEntriesShowTheirPictureAndCaptionAndLockedOnesDoNotReact) {
    struct Case {
        const char* what;
        std::set<int> unlocked;
    };
    for (const Case& c : {Case{"nothing unlocked", {}}, Case{"entries 0, 7, 8 and 27", {0, 7, 8, 27}}}) {
        SCOPED_TRACE(c.what);
        host.system.SetDefaults();
        Open(c.unlocked);
        for (int n = 0; n < KaisouSceneImpl::kEntries; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(Face(n).IsUnlocked(), c.unlocked.count(n) == 1);
            // Only entries 0 to 9, the start page, are visible, and only the unlocked ones among
            // them take clicks.
            EXPECT_EQ(mImpl->GetEntry(n).IsEnabled(), n < 10 && c.unlocked.count(n) == 1) << "only page 0 reacts";
            EXPECT_EQ(mImpl->GetEntry(n).IsVisible(), n < 10);
        }
        // A locked entry on the shown page stays silent and leaves no keys.
        ClickEntry(1);
        EXPECT_FALSE(mFinished);
        EXPECT_TRUE(host.TakeEffects().empty());
        EXPECT_EQ(host.params.GetIntOrDefault("KaisouScene::ExecADVNo", -1), -1);
        // Back still works.
        Click(452, 408);
        EXPECT_TRUE(mFinished);
        EXPECT_EQ(Int(kKaisouReturnScene), 0);
        EXPECT_EQ(host.TakeEffects(), (std::vector<int>{0, 2}));
        mImpl.reset();
    }
    // The sheet items of the four entries.
    struct Items {
        int entry, picture, caption;
    };
    for (const Items& i : {Items{0, 4, 31}, Items{7, 58, 59}, Items{8, 11, 38}, Items{27, 30, 57}}) {
        EXPECT_EQ(KaisouEntryFace::PictureItemOf(i.entry), i.picture) << i.entry;
        EXPECT_EQ(KaisouEntryFace::CaptionItemOf(i.entry), i.caption) << i.entry;
    }
}

TEST_F(KaisouSceneTest, OpensWithItsMusicCursorAndPlacesTheEntriesByTheirTable) {
    Open({0});
    EXPECT_EQ(host.TakeCalls(), (std::vector<std::string>{"music 120 music02.ogg"}));
    EXPECT_EQ(host.cursor.GetShape(), 0);
    EXPECT_EQ(mImpl->GetBackdrop().GetFileName(), "kaisou01.dgf");
    struct Place {
        int entry, x, y;
    };
    // The listed places fit five columns 100 apart from x 65 and two rows at y 135 and 260, by the
    // entry's place within its page: entry 13 is third on page 1, so x 365 in the top row; entry
    // 27 is the eighth on page 2, so x 265 in the bottom row.
    for (const Place& p : {Place{0, 65, 135}, Place{4, 465, 135}, Place{5, 65, 260}, Place{9, 465, 260},
                           Place{13, 365, 135}, Place{27, 265, 260}}) {
        EXPECT_EQ(KaisouSceneImpl::EntryX(p.entry), p.x) << p.entry;
        EXPECT_EQ(KaisouSceneImpl::EntryY(p.entry), p.y) << p.entry;
        EXPECT_EQ(KaisouSceneImpl::PageOf(p.entry), p.entry / 10) << p.entry;
    }
    // The picture's top-left is the button position: one pixel inside the corner hits, one outside not.
    EXPECT_TRUE(Face(0).HitTest(0, 0));
    EXPECT_TRUE(Face(0).HitTest(89, 69));
    EXPECT_FALSE(Face(0).HitTest(-1, 0));
    EXPECT_FALSE(Face(0).HitTest(90, 10));
}

TEST_F(KaisouSceneTest, TheStartPageChoosesThePageAndItsPageButtons) {
    struct Case {
        int key, page;
        bool previous, next;
        int first, count;
    };
    // 7 is no page: the last one is shown (logged).
    for (const Case& c : {Case{0, 0, false, true, 0, 10}, Case{1, 1, true, true, 10, 10},
                          Case{2, 2, true, false, 20, 8}, Case{7, 2, true, false, 20, 8}}) {
        SCOPED_TRACE(c.key);
        host.system.SetDefaults();
        Open({0, 12, 25}, c.key);
        EXPECT_EQ(mImpl->GetPage(), c.page);
        EXPECT_EQ(Shown(mImpl->GetControl(KaisouSceneImpl::kPrevious)), c.previous);
        EXPECT_EQ(Shown(mImpl->GetControl(KaisouSceneImpl::kNext)), c.next);
        EXPECT_TRUE(Shown(mImpl->GetControl(KaisouSceneImpl::kBack)));
        for (int n = 0; n < KaisouSceneImpl::kEntries; ++n) {
            const bool onPage = n >= c.first && n < c.first + c.count;
            EXPECT_EQ(mImpl->GetEntry(n).IsVisible(), onPage) << n;
        }
        mImpl.reset();
    }
}

TEST_F(KaisouSceneTest, ASlideMovesBothPagesFor36StepsAndEndsOnTheNextFrame) {
    Open({0, 5, 10, 14});
    // The next button starts the slide at once: the page number already reads 1, both page buttons
    // stop taking clicks, and entry 10 waits one screen width to the right.
    Click(576, 408);
    ASSERT_EQ(mImpl->GetDirection(), KaisouSceneImpl::kToNext);
    EXPECT_EQ(mImpl->GetPage(), 1);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(mImpl->GetControl(KaisouSceneImpl::kNext).IsEnabled());
    EXPECT_FALSE(mImpl->GetControl(KaisouSceneImpl::kPrevious).IsEnabled());
    EXPECT_TRUE(mImpl->GetControl(KaisouSceneImpl::kPrevious).IsVisible()) << "page 1 keeps previous";
    EXPECT_TRUE(mImpl->GetEntry(10).IsEnabled());
    EXPECT_EQ(mImpl->GetEntry(10).GetX(), 65 + 640);
    for (int step = 1; step <= 36; ++step) {
        SCOPED_TRACE(step);
        Frames(1);
        // Integer steps of 640 / 36: step 1 moves 17 pixels, step 2 35, step 18 320 and step 36
        // the whole 640.
        const int v = 640 * step / 36;
        EXPECT_EQ(mImpl->GetEntry(0).GetX(), 65 - v);
        EXPECT_EQ(mImpl->GetEntry(4).GetX(), 465 - v);
        EXPECT_EQ(mImpl->GetEntry(10).GetX(), 65 - v + 640);
        EXPECT_EQ(mImpl->GetEntry(10).GetY(), 135);
    }
    EXPECT_EQ(mImpl->GetDirection(), KaisouSceneImpl::kToNext) << "the slide ends on the frame after its last step";
    EXPECT_TRUE(mImpl->GetEntry(0).IsVisible());
    Frames(1);
    EXPECT_EQ(mImpl->GetDirection(), KaisouSceneImpl::kNone);
    EXPECT_FALSE(mImpl->GetEntry(0).IsVisible());
    EXPECT_FALSE(mImpl->GetEntry(0).IsEnabled());
    EXPECT_TRUE(Shown(mImpl->GetControl(KaisouSceneImpl::kPrevious)));
    EXPECT_TRUE(Shown(mImpl->GetControl(KaisouSceneImpl::kNext)));

    // And back again: the pages move the other way.
    Click(328, 408);
    ASSERT_EQ(mImpl->GetDirection(), KaisouSceneImpl::kToPrevious);
    EXPECT_EQ(mImpl->GetPage(), 0);
    EXPECT_EQ(mImpl->GetEntry(0).GetX(), 65 - 640);
    // Half way, after 18 steps of the backward slide, v is 320: entry 10 has moved right to 385
    // and entry 0 has come in to -255.
    Frames(18);
    EXPECT_EQ(mImpl->GetEntry(10).GetX(), 65 + 320);
    EXPECT_EQ(mImpl->GetEntry(0).GetX(), 65 + 320 - 640);
    // 18 more steps finish the slide and the nineteenth frame ends it, as in the forward slide.
    Frames(19);
    EXPECT_EQ(mImpl->GetDirection(), KaisouSceneImpl::kNone);
    EXPECT_FALSE(mImpl->GetControl(KaisouSceneImpl::kPrevious).IsVisible());
    EXPECT_TRUE(Shown(mImpl->GetControl(KaisouSceneImpl::kNext)));
}

TEST_F(KaisouSceneTest, TheOldPageStaysUsableDuringASlideAndHandsTheNewPageBack) {
    Open({5});
    Click(576, 408);
    ASSERT_EQ(mImpl->GetDirection(), KaisouSceneImpl::kToNext);
    // Entry 5 (65..155, 260) moves left by 17 or 18 pixels a frame: at x 100 it stays under the pointer.
    Click(100, 290);
    EXPECT_TRUE(mFinished);
    EXPECT_EQ(Int(kKaisouReturnScene), 1);
    EXPECT_EQ(Int(kKaisouExecAdvNo), 5);
    EXPECT_EQ(Int(kKaisouStartPage), 1) << "the page being slid to";
}

TEST_F(KaisouSceneTest, TheRightButtonLeavesAtOnceAndSilentlyEvenDuringASlide) {
    Open({});
    Click(576, 408);
    ASSERT_EQ(mImpl->GetDirection(), KaisouSceneImpl::kToNext);
    (void)host.TakeEffects();
    Frames(5);
    // Pressed five frames into the slide, the right button still ends the scene with return scene
    // 0 and no sound.
    RightPress();
    EXPECT_TRUE(mFinished);
    EXPECT_EQ(Int(kKaisouReturnScene), 0);
    EXPECT_TRUE(host.TakeEffects().empty());
}

TEST_F(KaisouSceneTest, AnEntryLeavesItsReplayForTheRouter) {
    // Opened on page 1 through the start key, so entry 15 is on the shown page and the key is
    // handed back unchanged.
    Open({15}, 1);
    ClickEntry(15);
    EXPECT_TRUE(mFinished);
    EXPECT_EQ(Int(kKaisouReturnScene), 1);
    EXPECT_EQ(Int(kKaisouExecAdvNo), 15);
    EXPECT_EQ(Int(kKaisouStartPage), 1);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{0, 1}));
}

} // namespace
