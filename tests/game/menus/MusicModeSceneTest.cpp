// The music mode: the track numbers of the buttons, what the player is asked for, the two pages and
// their page buttons, and the silent buttons.
#include "game/menus/MusicModeSceneImpl.h"
#include "tests/game/menus/ExtrasTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class MusicModeSceneTest : public menutest::ExtrasFixture {
protected:
    void SetUp() override {
        ExtrasFixture::SetUp();
        // Cells 200 x 20 with their origin at the top-left corner.
        WriteHostFile("bgm02.spr", Bytes(menutest::GridSheet("bgm02_s.dgf", 46, 200, 20, true)));
        mImpl = std::make_unique<MusicModeSceneImpl>(&mFinished, &host);
        ASSERT_EQ(mImpl->Init(), 0);
        mStep = [this] { mImpl->Execute(); };
        Frames(1);
    }
    void TearDown() override {
        mImpl.reset();
        ExtrasFixture::TearDown();
    }
    // A page button in the middle of a slide is visible but disabled, so it does not count as
    // shown.
    bool Shown(TovGUIButton& b) { return b.IsVisible() && b.IsEnabled(); }
    // Track cells are 200 x 20 with the origin at the top-left. Adding (100, 10) hits the middle
    // of the cell.
    void ClickTrack(int id) { Click(MusicModeSceneImpl::TrackX(id) + 100, MusicModeSceneImpl::TrackY(id) + 10); }
    // Page buttons: the controls are 200 x 20 cells centred on their places.
    void ClickNext() { Click(576, 408); }
    // Both page buttons sit on the row at y 408: next at x 576, previous at x 328.
    void ClickPrevious() { Click(328, 408); }

    std::unique_ptr<MusicModeSceneImpl> mImpl;
};

// Ids 4 to 19 give id - 3, 20 to 41 give id - 2, and 42 to 45 give id - 1. So 20 skips over track
// 17 and 42 skips over 40; ids outside 4..45 give 0.
TEST_F(MusicModeSceneTest, EveryTrackButtonPlaysItsOwnMusicButSeventeenAndForty) {
    struct Case {
        int id, track;
    };
    for (const Case& c :
         {Case{4, 1}, Case{19, 16}, Case{20, 18}, Case{41, 39}, Case{42, 41}, Case{45, 44}, Case{3, 0}, Case{46, 0}})
        EXPECT_EQ(MusicModeSceneImpl::TrackOf(c.id), c.track) << c.id;
    for (int id = 4; id <= 45; ++id) {
        EXPECT_NE(MusicModeSceneImpl::TrackOf(id), 17) << id;
        EXPECT_NE(MusicModeSceneImpl::TrackOf(id), 40) << id;
    }
    // Tracks are written with two digits: id 4 is track 1, so "music01.ogg".
    EXPECT_EQ(MusicModeSceneImpl::MusicFileOf(4), "music01.ogg");
    EXPECT_EQ(MusicModeSceneImpl::MusicFileOf(45), "music44.ogg");
}

TEST_F(MusicModeSceneTest, TheMusicFadesOutAtTheStartThenFollowsTheTrackAndStopButtons) {
    // Init fades over 120 frames to no file at all, silencing the title's music.
    EXPECT_EQ(host.TakeCalls(), (std::vector<std::string>{"music 120 "})) << "the title's music fades out";
    EXPECT_EQ(host.cursor.GetShape(), 0);
    EXPECT_EQ(mImpl->GetBackdrop().GetFileName(), "bgm01.dgf");
    ClickTrack(4);
    // The same track clicked twice is asked for twice, with no check for what is already playing.
    ClickTrack(4);
    // Id 23 falls in 20..41, so 23 - 2 = 21 gives music21.ogg.
    ClickTrack(23);
    // The stop button asks for a fade to no file over only 10 frames.
    Click(100, 408);
    EXPECT_EQ(host.TakeCalls(), (std::vector<std::string>{"music 120 music01.ogg", "music 120 music01.ogg",
                                                          "music 120 music21.ogg", "music 10 "}));
    EXPECT_TRUE(host.TakeEffects().empty()) << "no sound for hovering, tracks or stop";
    EXPECT_FALSE(mFinished);
    // Only the back button plays effect 2 and finishes the scene.
    Click(452, 408);
    EXPECT_TRUE(mFinished);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{2}));
    EXPECT_TRUE(host.TakeCalls().empty()) << "back leaves the music to the title";
}

TEST_F(MusicModeSceneTest, NextLivesOnPageOneAndPreviousOnPageTwo) {
    auto& next = mImpl->GetControl(MusicModeSceneImpl::kNext);
    auto& previous = mImpl->GetControl(MusicModeSceneImpl::kPrevious);
    EXPECT_TRUE(Shown(next));
    EXPECT_FALSE(previous.IsVisible());
    EXPECT_TRUE(Shown(mImpl->GetControl(MusicModeSceneImpl::kStop)));
    for (int id = 4; id <= 45; ++id)
        EXPECT_EQ(Shown(mImpl->GetTrack(id)), id < 24) << id;
    // Page one holds ids 4 to 23 in two columns of ten. Id 14 opens the second column at x 350,
    // and the first column is at x 40.
    EXPECT_EQ(mImpl->GetTrack(14).GetX(), 350);
    // Id 23 is row 9 of the second column, with rows 25 apart from y 110.
    EXPECT_EQ(mImpl->GetTrack(23).GetY(), 110 + 25 * 9);

    ClickNext();
    ASSERT_EQ(mImpl->GetDirection(), MusicModeSceneImpl::kToPage2);
    EXPECT_TRUE(next.IsVisible()) << "it stays in sight";
    EXPECT_FALSE(next.IsEnabled());
    // Page two starts one screen width (640) to the right.
    EXPECT_EQ(mImpl->GetTrack(24).GetX(), 40 + 640);
    Frames(18);
    // After 18 frames both pages have moved 320, half the way. The full 640 takes 36 frames.
    EXPECT_EQ(mImpl->GetTrack(4).GetX(), 40 - 320);
    EXPECT_EQ(mImpl->GetTrack(24).GetX(), 40 + 320);
    Frames(18);
    EXPECT_EQ(mImpl->GetDirection(), MusicModeSceneImpl::kToPage2) << "the end comes a frame after the last step";
    Frames(1);
    EXPECT_EQ(mImpl->GetDirection(), MusicModeSceneImpl::kNone);
    EXPECT_FALSE(next.IsVisible());
    EXPECT_TRUE(Shown(previous));
    for (int id = 4; id <= 45; ++id)
        EXPECT_EQ(Shown(mImpl->GetTrack(id)), id >= 24) << id;
    EXPECT_EQ(mImpl->GetTrack(24).GetX(), 40);
    EXPECT_EQ(mImpl->GetTrack(34).GetX(), 350);
    // Page two holds 22 tracks with rows 21 apart from y 108. Its second column starts at id 34
    // and takes 12 tracks, so id 45 is eleven rows below it.
    EXPECT_EQ(mImpl->GetTrack(34).GetY(), 108);
    EXPECT_EQ(mImpl->GetTrack(45).GetY(), 108 + 21 * 11);
    ClickTrack(45);
    EXPECT_EQ(host.TakeCalls().back(), "music 120 music44.ogg");

    ClickPrevious();
    ASSERT_EQ(mImpl->GetDirection(), MusicModeSceneImpl::kToPage1);
    EXPECT_EQ(mImpl->GetTrack(4).GetX(), 40 - 640);
    // 36 frames of slide plus the one frame that ends it, just as in the other direction.
    Frames(37);
    EXPECT_EQ(mImpl->GetDirection(), MusicModeSceneImpl::kNone);
    EXPECT_TRUE(Shown(next));
    EXPECT_FALSE(previous.IsVisible());
    for (int id = 4; id <= 45; ++id)
        EXPECT_EQ(Shown(mImpl->GetTrack(id)), id < 24) << id;
    EXPECT_EQ(mImpl->GetTrack(4).GetX(), 40);
}

TEST_F(MusicModeSceneTest, TheRightButtonFinishesWithoutASound) {
    // Unlike the back button, the right button plays no effect.
    RightPress();
    EXPECT_TRUE(mFinished);
    EXPECT_TRUE(host.TakeEffects().empty());
}

} // namespace
