// The album: seen and unseen thumbnails with their numbers and sheet cuts, the enlarged picture with its
// pan and its closing click, and the page slide during which the scene's buttons rest.
#include "game/menus/AlbumPage.h"
#include "game/menus/AlbumSceneImpl.h"
#include "game/menus/AlbumThumbFace.h"
#include "game/shell/EventCgTable.h"
#include "tests/game/menus/ExtrasTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class AlbumSceneTest : public menutest::ExtrasFixture {
protected:
    void SetUp() override {
        ExtrasFixture::SetUp();
        // Buttons 40 x 20 centred on their places; digits are cells 32 to 41.
        WriteHostFile("album02.spr", Bytes(menutest::GridSheet("album02_s.dgf", 42, 40, 20)));
        // The sprite sheet above and this backdrop sheet are written before every test; page
        // sheets exist only for pages 1, 2 and 19, so no other page has a cut to show.
        Sheet("album02.dgf", 256, 256);
        for (const char* page : {"albumP01.dgf", "albumP02.dgf", "albumP19.dgf"})
            Sheet(page, 512, 512);
        // Resetting the record before each test means the only seen pictures are the ones Open
        // marks.
        host.system.SetDefaults();
    }
    // The scene is destroyed before the base fixture's teardown because it was built with pointers
    // to host and mFinished.
    void TearDown() override {
        mImpl.reset();
        ExtrasFixture::TearDown();
    }
    // Writes an opaque 32-bit sheet of the given size with every byte 0xFF; the ASSERT inside
    // returns only from this helper, not from the calling test.
    static void Sheet(const std::string& name, int w, int h) {
        DgfImage img;
        img.width = std::uint32_t(w);
        img.height = std::uint32_t(h);
        img.bitsPerPixel = 32;
        img.pixels.assign(std::size_t(w) * std::size_t(h) * 4, 0xFF);
        ASSERT_TRUE(SaveDgf(name, img));
    }
    // Marks the given pictures seen, builds the scene, routes Frames to Execute and runs one
    // frame; opening sounds are dropped, but host calls such as the music start stay for the test
    // to check.
    void Open(const std::set<int>& seen) {
        for (int n : seen)
            host.system.SetCgSeen(n);
        mFinished = false;
        mImpl = std::make_unique<AlbumSceneImpl>(&mFinished, &host);
        ASSERT_EQ(mImpl->Init(), 0);
        mStep = [this] { mImpl->Execute(); };
        Frames(1);
        (void)host.TakeEffects();
    }
    AlbumPage& Page() { return *mImpl->GetCurrentPage(); }
    // The face is the thumbnail button's listener; the reference dynamic_cast throws std::bad_cast
    // if the listener is any other type.
    AlbumThumbFace& Face(int i) {
        return dynamic_cast<AlbumThumbFace&>(*Page().GetThumb(i).button.GetListener().Get());
    }
    // The offset (48, 36) is half the 96 x 72 cut a thumbnail shows.
    void ClickThumb(int i) { Click(AlbumPage::ThumbX(i) + 48, AlbumPage::ThumbY(i) + 36); }
    void ClickPageButton(int k) { Click(AlbumSceneImpl::PageButtonX(k), AlbumSceneImpl::PageButtonY(k)); }
    // Page k's button, then the slide and its swap.
    void GoToPage(int k) {
        ClickPageButton(k);
        ASSERT_EQ(mImpl->GetState(), AlbumSceneImpl::kSliding);
        Frames(37);
        ASSERT_EQ(mImpl->GetState(), AlbumSceneImpl::kBrowsing);
    }

    std::unique_ptr<AlbumSceneImpl> mImpl;
};

TEST_F(AlbumSceneTest, WithNothingSeenEveryThumbnailIsANumberedPlaceholderThatDoesNotReact) {
    Open({});
    // Opening the album makes exactly one host call, the music start.
    EXPECT_EQ(host.TakeCalls(), (std::vector<std::string>{"music 120 music02.ogg"}));
    EXPECT_EQ(mImpl->GetBackdrop().GetFileName(), "Album01.dgf");
    ASSERT_EQ(Page().GetThumbCount(), 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_TRUE(Face(i).IsPlaceholder()) << i;
        EXPECT_EQ(Face(i).GetNumber(), i) << i;
        EXPECT_FALSE(Page().GetThumb(i).button.IsEnabled()) << i;
        EXPECT_TRUE(Page().GetThumb(i).button.IsVisible()) << i;
    }
    // A click on a disabled placeholder neither opens anything nor plays a sound.
    ClickThumb(4);
    EXPECT_EQ(mImpl->GetState(), AlbumSceneImpl::kBrowsing);
    EXPECT_TRUE(host.TakeEffects().empty());

    GoToPage(19);
    // Button 19 shows page index 18, whose first picture is 18 x 18 = 324, so its 16 places run
    // from 324 to 339.
    EXPECT_EQ(Page().GetPage(), 18);
    ASSERT_EQ(Page().GetThumbCount(), 16) << "the last two places stay empty";
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Face(i).GetNumber(), 324 + i) << i;
    EXPECT_EQ(Page().GetGui().GetParts(16), nullptr);
}

TEST_F(AlbumSceneTest, ASeenPictureIsItsCutOfThePageSheetAndOpensItsEventPicture) {
    // Picture 17 opens at the size of the screen.
    Sheet(std::string(EventCgTable::GetName(17)), 640, 480);
    Open({0, 17, 339});
    // The page sheet holds five cuts a row while the screen holds six buttons a row; picture 17 is
    // cut from column 2, row 3, at (198, 224) and drawn at (533, 273).
    for (int i : {0, 17}) {
        SCOPED_TRACE(i);
        AlbumThumbRecord& thumb = Page().GetThumb(i);
        EXPECT_FALSE(Face(i).IsPlaceholder());
        EXPECT_EQ(Face(i).GetSurface(), &thumb.surface);
        EXPECT_TRUE(thumb.button.IsEnabled());
        EXPECT_EQ(thumb.image.GetName(), "albump01.dgf") << "shared by its lowered name";
        EXPECT_EQ(thumb.surface.GetSourceLeft(), 2 + 98 * (i % 5));
        EXPECT_EQ(thumb.surface.GetSourceTop(), 2 + 74 * (i / 5));
        EXPECT_EQ(thumb.surface.GetSourceWidth(), 96);
        EXPECT_EQ(thumb.surface.GetSourceHeight(), 72);
        EXPECT_EQ(thumb.button.GetX(), 13 + 104 * (i % 6));
        EXPECT_EQ(thumb.button.GetY(), 113 + 80 * (i / 6));
    }
    EXPECT_EQ(Page().GetThumb(17).surface.GetSourceLeft(), 2 + 98 * 2);
    EXPECT_EQ(Page().GetThumb(17).surface.GetSourceTop(), 2 + 74 * 3);

    // Opening a picture plays effects 0 and 1, hides the cursor (shape -1) and stops the scene's
    // own GUI from updating and drawing.
    ClickThumb(17);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{0, 1}));
    EXPECT_EQ(mImpl->GetState(), AlbumSceneImpl::kEnlarged);
    EXPECT_EQ(Page().GetState(), AlbumPage::kEnlarged);
    EXPECT_EQ(Page().GetEnlargedImage().GetName(), std::string(EventCgTable::GetName(17)));
    EXPECT_EQ(host.cursor.GetShape(), -1);
    EXPECT_FALSE(mImpl->GetGui().IsUpdateEnabled());
    EXPECT_FALSE(mImpl->GetGui().IsDrawEnabled());
    // A picture the size of the screen does not move with the mouse.
    Frame(600, 400);
    EXPECT_EQ(Page().GetOffsetX(), 0);
    EXPECT_EQ(Page().GetOffsetY(), 0);

    // Closing unloads the enlarged picture and brings back cursor shape 0 and GUI updates, but
    // leaves the album open.
    Click(300, 300);
    EXPECT_EQ(Page().GetState(), AlbumPage::kBrowsing) << "a left click closes it";
    EXPECT_EQ(mImpl->GetState(), AlbumSceneImpl::kBrowsing);
    EXPECT_FALSE(Page().GetEnlargedImage().IsLoaded());
    EXPECT_EQ(host.cursor.GetShape(), 0);
    EXPECT_TRUE(mImpl->GetGui().IsUpdateEnabled());
    EXPECT_FALSE(mFinished);

    GoToPage(19);
    // Picture 339 is place 339 - 324 = 15 on the last page; place 14, picture 338, was never seen.
    EXPECT_FALSE(Face(15).IsPlaceholder()) << "picture 339";
    EXPECT_EQ(Page().GetThumb(15).image.GetName(), "albump19.dgf");
    EXPECT_TRUE(Face(14).IsPlaceholder());
}

TEST_F(AlbumSceneTest, APictureThatDoesNotLoadLeavesTheAlbumBrowsing) {
    // No event picture sheet is written for picture 3, so its load fails and the scene stays
    // browsing with the cursor shown.
    Open({3});
    ClickThumb(3);
    EXPECT_EQ(mImpl->GetState(), AlbumSceneImpl::kBrowsing);
    EXPECT_EQ(Page().GetState(), AlbumPage::kBrowsing);
    EXPECT_EQ(host.cursor.GetShape(), 0);
}

TEST_F(AlbumSceneTest, TheEnlargedPicturePansWithTheMouse) {
    struct Case {
        int w, h, mx, my, x, y;
    };
    // The expected offsets fit -(size - screen) * mouse / screen truncated toward zero, with the
    // mouse clamped to the screen: 1000 wide at x 639 gives -360 * 639 / 640 = -359, at x 1 gives
    // 0, and y 900 on a 960-high picture clamps to 480 and gives -480.
    const Case cases[] = {
        {640, 480, 0, 0, 0, 0},
        {640, 480, 640, 480, 0, 0},
        {1280, 960, 0, 0, 0, 0},
        {1280, 960, 640, 480, -640, -480},
        {1280, 960, 320, 240, -320, -240},
        {1280, 960, 1, 1, -1, -1},
        {1000, 700, 1, 1, 0, 0},
        {1000, 700, 639, 479, -359, -219},
        {1280, 960, -30, 900, 0, -480},
    };
    for (const Case& c : cases) {
        // Starting both outputs at 99 shows PanOffset writes them even when the answer is 0.
        int x = 99, y = 99;
        AlbumPage::PanOffset(c.w, c.h, c.mx, c.my, x, y);
        EXPECT_EQ(x, c.x) << c.w << "x" << c.h << " at " << c.mx << ", " << c.my;
        EXPECT_EQ(y, c.y) << c.w << "x" << c.h << " at " << c.mx << ", " << c.my;
    }
}

TEST_F(AlbumSceneTest, ARightClickOnTheEnlargedPictureClosesItButNotTheAlbum) {
    // A picture twice the screen size pans, so the offset check below proves the picture is open
    // and following the mouse.
    Sheet(std::string(EventCgTable::GetName(0)), 1280, 960);
    Open({0});
    ClickThumb(0);
    ASSERT_EQ(mImpl->GetState(), AlbumSceneImpl::kEnlarged);
    (void)host.TakeEffects();
    Frame(320, 240);
    EXPECT_EQ(Page().GetOffsetX(), -320);
    EXPECT_EQ(Page().GetOffsetY(), -240);
    RightPress(320, 240);
    EXPECT_EQ(mImpl->GetState(), AlbumSceneImpl::kBrowsing);
    Frames(2);
    EXPECT_FALSE(mFinished);
    // The first right press only closed the picture; this one, while browsing, finishes the scene,
    // and neither press plays an effect.
    RightPress();
    EXPECT_TRUE(mFinished) << "while browsing the right button leaves";
    EXPECT_TRUE(host.TakeEffects().empty());
}

TEST_F(AlbumSceneTest, PageButtonsSlideAFreshPageInAndRestDuringTheSlide) {
    Open({});
    ClickPageButton(2);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{0, 1}));
    ASSERT_EQ(mImpl->GetState(), AlbumSceneImpl::kSliding);
    AlbumPage* old = mImpl->GetCurrentPage();
    AlbumPage* incoming = mImpl->GetNextPage();
    ASSERT_NE(incoming, nullptr);
    EXPECT_EQ(incoming->GetPage(), 1);
    // The incoming page is laid out one screen width to the right and slides left.
    EXPECT_EQ(incoming->GetThumb(0).button.GetX(), 13 + 640);
    EXPECT_FALSE(mImpl->GetGui().IsUpdateEnabled());
    EXPECT_TRUE(mImpl->GetGui().IsDrawEnabled());
    Frames(18);
    // After 18 frames both pages have moved 320 pixels, half a screen.
    EXPECT_EQ(old->GetThumb(0).button.GetX(), 13 - 320);
    EXPECT_EQ(incoming->GetThumb(0).button.GetX(), 13 + 320);
    // The back button, another page button and the right button do nothing now.
    Click(60, 395);
    ClickPageButton(5);
    RightPress();
    EXPECT_FALSE(mFinished);
    EXPECT_TRUE(host.TakeEffects().empty());
    // Inputs during the slide leave the incoming page unchanged.
    EXPECT_EQ(mImpl->GetNextPage(), incoming);
    Frames(36 - 18 - 8);
    // The incoming page already rests at x 13 here, yet the swap waits one more frame.
    EXPECT_EQ(mImpl->GetState(), AlbumSceneImpl::kSliding) << "the swap comes on the 37th frame";
    EXPECT_EQ(incoming->GetThumb(0).button.GetX(), 13);
    Frames(1);
    EXPECT_EQ(mImpl->GetState(), AlbumSceneImpl::kBrowsing);
    EXPECT_EQ(mImpl->GetCurrentPage(), incoming);
    EXPECT_EQ(mImpl->GetNextPage(), nullptr);
    EXPECT_TRUE(incoming->GetGui().IsUpdateEnabled());
    EXPECT_TRUE(mImpl->GetGui().IsUpdateEnabled());

    // The shown page's own button brings a fresh copy in from the left.
    ClickPageButton(2);
    ASSERT_EQ(mImpl->GetState(), AlbumSceneImpl::kSliding);
    EXPECT_EQ(mImpl->GetNextPage()->GetPage(), 1);
    EXPECT_EQ(mImpl->GetNextPage()->GetThumb(0).button.GetX(), 13 - 640);
    Frames(37);
    EXPECT_EQ(mImpl->GetCurrentPage()->GetPage(), 1);
    // The back button at (60, 395) finishes the album, and its last effect is 2.
    Click(60, 395);
    EXPECT_TRUE(mFinished);
    EXPECT_EQ(host.TakeEffects().back(), 2);
}

} // namespace
