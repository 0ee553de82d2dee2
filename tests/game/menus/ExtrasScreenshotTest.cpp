// The extras drawn on the OpenGL backend (offscreen driver) from the sample data set: the recollection's
// first page with some entries unlocked, the music mode's second page, the album's first page with seen
// and unseen pictures, and a large picture panned to its middle. Each test saves its picture under
// <build>/screenshots and checks a few pixels against the colours of the sample sheets' recipes.
#include "engine/file/TovPackFileLoader.h"
#include "engine/task/TovTaskManager.h"
#include "game/menus/AlbumSceneImpl.h"
#include "game/menus/KaisouSceneImpl.h"
#include "game/menus/MusicModeSceneImpl.h"
#include "game/shell/FrameTimer.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/ScreenFilter.h"
#include "tests/game/app/HeadlessTestSupport.h"
#include "tests/game/menus/ExtrasTestSupport.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

namespace gfx = platform::gfx;

class ExtrasScreenshotTest : public menutest::ExtrasFixture {
protected:
    gfx::Backend Backend() const override { return gfx::Backend::OpenGL; }
    void SetUp() override {
        if (!HeadlessFolder::HasSampleData())
            GTEST_SKIP() << "the sample data set is not built";
        ExtrasFixture::SetUp();
        mFixtureSetUp = true;
        for (const char* pack : {"event.dat", "std.dat", "etc.dat"})
            ASSERT_EQ(mLoader.AddPackFile((HeadlessFolder::DataFolder() / pack).string().c_str()),
                      TovPackFileLoader::kAddOk);
        mTimer.Setup(60, priority::kFrameUpdateStart, priority::kFrameSkipCheck, priority::kPresent);
        mTimer.SetPacing(false);
        mFilter.Setup(priority::kFilterBegin, priority::kFilterEnd);
        host.system.SetDefaults();
        for (int n : {0, 3, 7})
            host.system.UnlockRecollection(n, "a", "b");
        for (int n : {0, 4, 17})
            host.system.SetCgSeen(n);
    }
    void TearDown() override {
        if (!mFixtureSetUp)
            return; // skipped before the fixture was set up: nothing to undo
        mKaisou.reset();
        mMusic.reset();
        mAlbum.reset();
        TovTextuer::ReleaseAll();
        ExtrasFixture::TearDown();
    }
    bool mFixtureSetUp = false;
    static ::testing::AssertionResult Near(const std::vector<std::uint32_t>& px, int x, int y, std::uint32_t rgb) {
        if (px.size() != 640u * 480u)
            return ::testing::AssertionFailure() << "no picture";
        const std::uint32_t c = px[std::size_t(y) * 640 + std::size_t(x)];
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(screenshot::Channel(c, channel) - int((rgb >> (8 * channel)) & 0xFF)) > 2)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << (c & 0xFFFFFF) << ", want " << rgb;
        return ::testing::AssertionSuccess();
    }
    static std::uint32_t At(const std::vector<std::uint32_t>& px, int x, int y) {
        return px.size() == 640u * 480u ? px[std::size_t(y) * 640 + std::size_t(x)] & 0xFFFFFF : 0;
    }

    shelltest::ScriptedClock mClock{0};
    FrameTimer mTimer{&mClock};
    ScreenFilter mFilter;
    std::unique_ptr<KaisouSceneImpl> mKaisou;
    std::unique_ptr<MusicModeSceneImpl> mMusic;
    std::unique_ptr<AlbumSceneImpl> mAlbum;
};

TEST_F(ExtrasScreenshotTest, RecollectionFirstPageWithSomeEntriesUnlocked) {
    mKaisou = std::make_unique<KaisouSceneImpl>(&mFinished, &host);
    ASSERT_EQ(mKaisou->Init(), 0);
    mStep = [this] { mKaisou->Execute(); };
    Frames(2);
    const auto px = screenshot::Save("extras-recollection-page1");
    // Entry pictures are 90 x 70 from the button position; (80, 60) inside lies clear of the labels.
    EXPECT_TRUE(Near(px, 65 + 80, 135 + 60, 0xa0a040)) << "entry 0's picture";
    EXPECT_TRUE(Near(px, 165 + 80, 135 + 60, 0x202020)) << "entry 1 is locked";
    EXPECT_TRUE(Near(px, 365 + 80, 135 + 60, 0xc07030)) << "entry 3's picture";
    EXPECT_TRUE(Near(px, 265 + 80, 260 + 60, 0xa0a040)) << "entry 7's picture, item 58";
    EXPECT_TRUE(Near(px, 65 + 85, 135 + 72 + 15, 0x202840)) << "entry 0's caption";
    EXPECT_FALSE(Near(px, 465 + 85, 260 + 72 + 15, 0x202840)) << "entry 9 has no caption";
}

TEST_F(ExtrasScreenshotTest, MusicModeSecondPage) {
    mMusic = std::make_unique<MusicModeSceneImpl>(&mFinished, &host);
    ASSERT_EQ(mMusic->Init(), 0);
    mStep = [this] { mMusic->Execute(); };
    Frames(1);
    Click(576, 408);
    Frames(40);
    ASSERT_EQ(mMusic->GetDirection(), MusicModeSceneImpl::kNone);
    const auto px = screenshot::Save("extras-music-page2");
    EXPECT_TRUE(Near(px, 350 + 240, 108 + 21 * 11 + 10, 0x203850)) << "track button 45, page 2 only";
    EXPECT_TRUE(Near(px, 328 + 50, 408 + 15, 0x305080)) << "previous";
    EXPECT_FALSE(Near(px, 576 + 50, 408 + 15, 0x305080)) << "no next on page 2";
}

TEST_F(ExtrasScreenshotTest, AlbumFirstPageAndAPicturePannedToItsMiddle) {
    mAlbum = std::make_unique<AlbumSceneImpl>(&mFinished, &host);
    ASSERT_EQ(mAlbum->Init(), 0);
    mStep = [this] { mAlbum->Execute(); };
    Frames(2);
    const auto page = screenshot::Save("extras-album-page1");
    // Thumbnails are 96 x 72; (85, 65) inside the placeholder lies clear of its number and label.
    EXPECT_TRUE(Near(page, 13 + 104 + 85, 113 + 65, 0x505050)) << "picture 1 is unseen";
    EXPECT_FALSE(Near(page, 13 + 85, 113 + 65, 0x505050)) << "picture 0 is seen";
    EXPECT_FALSE(Near(page, 13 + 104 * 4 + 85, 113 + 65, 0x505050)) << "picture 4 is seen";

    // Picture 17 (1280 x 960 in the sample data) with the pointer in the middle of the screen.
    Click(AlbumPage::ThumbX(17) + 48, AlbumPage::ThumbY(17) + 36);
    ASSERT_EQ(mAlbum->GetState(), AlbumSceneImpl::kEnlarged);
    Frames(2, 320, 240);
    ASSERT_EQ(mAlbum->GetCurrentPage()->GetOffsetX(), -320);
    ASSERT_EQ(mAlbum->GetCurrentPage()->GetOffsetY(), -240);
    const auto picture = screenshot::Save("extras-album-picture-middle");
    // The sample picture's grid has a line every 160 pixels: picture x 480 and y 320 show at 160 and 80.
    EXPECT_NE(At(picture, 160, 40), At(picture, 165, 40));
    EXPECT_EQ(At(picture, 165, 40), At(picture, 200, 40));
    EXPECT_NE(At(picture, 200, 80), At(picture, 200, 85));
}

} // namespace
