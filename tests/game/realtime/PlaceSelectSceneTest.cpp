// The place-select scene in-process: which buttons are enabled, pointing and clicking, the date panel,
// the day and night pictures with the stars and the paper plane, the marker and the music choice.
#include "SceneFixture.h"

#include "game/realtime/PlaceSelectScene.h"
#include "game/realtime/PlaceSelectSceneImpl.h"

#include <filesystem>

namespace {

using namespace scenetest;

// "basyo01.spr" on slots 0..39, "basyo04.spr" on 40..65, "basyo05.spr" on 66..87; the pictures are the
// slot picture itself (a quad 1024 pixels wide).
constexpr int kPanelFirst = 0;
// Each range starts where the previous sheet's cells end: 0 + 40 = 40 and 40 + 26 = 66.
constexpr int kDayFirst = 40;
constexpr int kNightFirst = 66;

// Fixture for the place-select scene. Before any scene starts, SetUp writes the three sheets and
// copies one test picture under both picture names. It also loads sound effects 0 and 1, which the
// tests below see played on pointing and on choosing, and sets the scene's move and draw
// priorities.
class PlaceSelectTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        WriteSheet("basyo01.spr", kPanelFirst, 40);
        WriteSheet("basyo04.spr", kDayFirst, 26);
        WriteSheet("basyo05.spr", kNightFirst, 22);
        for (const char* name : {"basyo02.dgf", "basyo03.dgf"}) {
            std::filesystem::copy_file(kPicture, name, std::filesystem::copy_options::overwrite_existing);
        }
        ASSERT_EQ(mRoot->GetSoundEffects().Load(0, "se001.wav", false), 0);
        ASSERT_EQ(mRoot->GetSoundEffects().Load(1, "se002.wav", false), 0);
        Params().Set(RoutingKey::kPlaceSelectMovePriority, priority::kMainMove);
        Params().Set(RoutingKey::kPlaceSelectDrawPriority, priority::kFilterBegin);
    }
    // mImpl is used only while the scene that returned it is alive, so tests that start a second
    // scene reset mScene first.
    PlaceSelectScene& Start() {
        PlaceSelectScene& scene = StartScene<PlaceSelectScene>();
        mImpl = scene.GetImpl();
        return scene;
    }
    // Place numbers start at 1, so place p's position is entry p - 1 of the table; callers pass 1
    // to 19.
    static PlaceSelectSceneImpl::Point At(int place) {
        return PlaceSelectSceneImpl::kPlacePositions[std::size_t(place - 1)];
    }
    // Closes all 19 places and then opens only those listed, so an earlier case's openings never
    // carry over.
    void OpenOnly(std::initializer_list<int> places) {
        for (int p = 1; p <= 19; ++p) {
            Game().GetStateBlock().SetPlaceOpen(p, 0);
        }
        for (int p : places) {
            Game().GetStateBlock().SetPlaceOpen(p, 1);
        }
    }
    // A draw wider than 100 pixels is the whole 1024-wide picture and is reported as -2; every
    // other draw is reported by its slot.
    std::vector<int> Slots(const std::vector<SlotDraw>& draws) {
        std::vector<int> out;
        for (const SlotDraw& d : draws) {
            out.push_back(d.width > 100 ? -2 : d.slot); // -2: the whole picture
        }
        return out;
    }

    PlaceSelectSceneImpl* mImpl = nullptr;
};

TEST_F(PlaceSelectTest, ButtonsAreEnabledForOpenPlacesAndTheHerosPlace) {
    struct Case {
        std::initializer_list<int> open;
        int heroPlace;
        std::set<int> enabled;
    };
    // The hero's place is enabled even when closed (place 1 in the first case, place 19 with none
    // open), and each button's visibility matches its enabled state.
    const Case cases[] = {
        {{2, 5}, 1, {1, 2, 5}},
        {{2, 5}, 5, {2, 5}},
        {{}, 19, {19}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         3,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const Case& c : cases) {
        OpenOnly(c.open);
        PutHero(c.heroPlace, 3, 3);
        Start();
        for (int p = 1; p <= 19; ++p) {
            const bool enabled = c.enabled.count(p) != 0;
            EXPECT_EQ(mImpl->GetButton(p).IsEnabled(), enabled) << "hero " << c.heroPlace << " place " << p;
            EXPECT_EQ(mImpl->GetButton(p).IsVisible(), enabled) << "hero " << c.heroPlace << " place " << p;
        }
        // The scene is reset at the end of each case so that every case starts a fresh scene.
        mScene.reset();
    }
}

TEST_F(PlaceSelectTest, PointingNamesThePlaceAndAClickOnAnEnabledOneChoosesIt) {
    OpenOnly({2, 5});
    PutHero(1, 3, 3);
    PlaceSelectScene& scene = Start();
    const auto p2 = At(2);
    const auto p5 = At(5);
    const auto p7 = At(7);
    // Pointing at place 2 highlights its name, plays sound 0 on this frame and lifts its face to
    // offset -2. Moving on to place 5 puts face 2 back to 0.
    Frame(p2.x, p2.y);
    EXPECT_EQ(mImpl->GetPanel().GetHighlight(), 2);
    EXPECT_EQ(LastPlay(0), mFrame);
    EXPECT_EQ(mImpl->GetFace(2).GetOffset(), -2);
    Frame(p5.x, p5.y);
    EXPECT_EQ(mImpl->GetPanel().GetHighlight(), 5);
    EXPECT_EQ(LastPlay(0), mFrame) << "again for the next place";
    EXPECT_EQ(mImpl->GetFace(2).GetOffset(), 0);
    // A closed place is not there: no name, no sound, and a click does nothing.
    Frame(p7.x, p7.y);
    EXPECT_EQ(mImpl->GetPanel().GetHighlight(), 0);
    const int entered = LastPlay(0);
    // A press and release on closed place 7 leave the last pointing sound, the finished flag and
    // the next place as they were.
    Frame(p7.x, p7.y, true);
    Frame(p7.x, p7.y);
    EXPECT_EQ(LastPlay(0), entered);
    EXPECT_FALSE(scene.finished);
    EXPECT_FALSE(Params().Contains("PlaceSelectScene::NextPlace"));
    // The hero's own place is enabled though closed.
    const auto p1 = At(1);
    // Place 1 is closed but is the hero's, so it is enabled. Pressing sinks its face to offset 2,
    // and the release chooses it: the scene finishes, stores 1 as the next place, plays sound 1
    // and Shape() reads -1.
    Frame(p1.x, p1.y);
    Frame(p1.x, p1.y, true);
    EXPECT_EQ(mImpl->GetFace(1).GetOffset(), 2);
    Frame(p1.x, p1.y, false);
    EXPECT_TRUE(scene.finished);
    EXPECT_EQ(Params().GetIntOrDefault("PlaceSelectScene::NextPlace", 0), 1);
    EXPECT_EQ(LastPlay(1), mFrame);
    EXPECT_EQ(Shape(), -1);
}

TEST_F(PlaceSelectTest, CallbackIgnoresIdsPastTheLastPlace) {
    Start();
    // Neither event changes the highlight, the next place or the finished flag.
    mImpl->OnGuiEvent(19, 5);
    mImpl->OnGuiEvent(25, 2);
    EXPECT_EQ(mImpl->GetPanel().GetHighlight(), 0);
    EXPECT_FALSE(Params().Contains("PlaceSelectScene::NextPlace"));
    EXPECT_FALSE(mScene->finished);
}

TEST_F(PlaceSelectTest, PanelShowsTheDateAndTheClockOnlyInTheNormalMode) {
    // Right-aligned numbers are drawn ones first.
    struct Case {
        int day, weekday, hour, minute, mode;
        std::vector<int> slots;
    };
    // The second entry matches the weekday in every case. The mode-2 case is the mode-0 case for
    // day 31 with its last five entries left out.
    const Case cases[] = {
        {30, 1, 9, 5, 0, {39, 1, 1, 12, 0, 3, 19, 10, 13, 11, 9, 0, 5, 1}},
        {31, 2, 17, 45, 0, {39, 2, 1, 12, 1, 19, 10, 14, 11, 7, 1, 4, 5, 1}},
        {31, 2, 17, 45, 2, {39, 2, 1, 12, 1, 19, 10, 14, 11}},
    };
    for (const Case& c : cases) {
        (void)Game().GetStateBlock().SetParam(400, c.mode);
        Params().Set(RoutingKey::kPlaceSelectNowDay, c.day);
        Params().Set(RoutingKey::kPlaceSelectNowWeek, c.weekday);
        Params().Set(RoutingKey::kPlaceSelectNowHour, c.hour);
        Params().Set(RoutingKey::kPlaceSelectNowMinute, c.minute);
        Start();
        EXPECT_EQ(Slots(Record([&] { mImpl->GetPanel().Draw(); })), c.slots) << c.day << " mode " << c.mode;
        // With place 4 highlighted, the second draw is that place's name on slot 23.
        mImpl->GetPanel().SetHighlight(4);
        const std::vector<SlotDraw> named = Record([&] { mImpl->GetPanel().Draw(); });
        ASSERT_GE(named.size(), 2u);
        EXPECT_EQ(named[1].slot, 23) << "the name of place 4";
        mScene.reset();
    }
    // Day 30 is the 30th of month 11, and day 31 is the 1st of month 12.
    EXPECT_EQ(PlaceClockPanel::MonthOf(30), 11);
    EXPECT_EQ(PlaceClockPanel::DayOfMonth(30), 30);
    EXPECT_EQ(PlaceClockPanel::MonthOf(31), 12);
    EXPECT_EQ(PlaceClockPanel::DayOfMonth(31), 1);
}

TEST_F(PlaceSelectTest, DayPictureWithSignAndPlaneNightPictureWithFadingStars) {
    // With flag 981 set the plane stays parked, as the plane test below shows.
    Game().GetStateBlock().SetFlagValue(981, 1);
    Start();
    std::vector<SlotDraw> d = Record([&] { mImpl->Draw(); });
    EXPECT_EQ(Slots(d), (std::vector<int>{-2, kDayFirst + 0, kDayFirst + 1, kDayFirst + 25}));
    // Day cell 1 is drawn at the parked plane's position, (-32, 445).
    EXPECT_NEAR(d[2].cx, -32, 1e-3);
    EXPECT_NEAR(d[2].cy, 445, 1e-3);
    EXPECT_NEAR(d[3].cy, 448, 1e-3);
    mScene.reset();

    // A nonzero night value swaps the day cells for three star cells, and each star starts at its
    // own alpha.
    Params().Set(RoutingKey::kPlaceSelectNightDay, 1);
    Start();
    d = Record([&] { mImpl->Draw(); });
    ASSERT_EQ(Slots(d), (std::vector<int>{-2, kNightFirst + 19, kNightFirst + 20, kNightFirst + 21}));
    const float alphas[] = {0.0f, 0.5f, 0.75f};
    const float xs[] = {166, 500, 372};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(d[std::size_t(1 + i)].alpha, alphas[i], 0.01) << i;
        EXPECT_NEAR(d[std::size_t(1 + i)].cx, xs[i], 1e-3) << i;
    }
    // The stars turn at the end of their fade and take 60 to 69 frames for the next one.
    TovScriptedRandom random({7});
    TovRandom::Scoped scope(random);
    // Star 0 starts at alpha 0 and its counter reaches 60 after 60 moves. The 61st move turns it:
    // it takes 7 from the script for 60 + 7 = 67 frames and now fades from 1 to 0.
    for (int i = 0; i < 60; ++i) {
        mImpl->Move();
    }
    const LinearTweenFloat& star = mImpl->GetStar(0);
    EXPECT_EQ(star.counter, 60);
    mImpl->Move();
    EXPECT_EQ(star.counter, 0);
    EXPECT_EQ(star.frames, 67);
    EXPECT_FLOAT_EQ(star.from, 1.0f);
    EXPECT_FLOAT_EQ(star.to, 0.0f);
}

TEST_F(PlaceSelectTest, PlaneFliesOnlyWhileItsStoryIsUnseen) {
    {
        // With flag 981 set, the plane takes no number in 3000 frames and stays at (-32, 445).
        Game().GetStateBlock().SetFlagValue(981, 1);
        TovScriptedRandom random({0});
        TovRandom::Scoped scope(random);
        Start();
        for (int i = 0; i < 3000; ++i) {
            Frame(320, 470);
        }
        EXPECT_EQ(random.Drawn(), 0u);
        EXPECT_EQ(mImpl->GetFlyerX(), -32);
        EXPECT_EQ(mImpl->GetFlyerY(), 445);
        mScene.reset();
    }
    Game().GetStateBlock().SetFlagValue(981, 0);
    // With flag 981 cleared, the scripted numbers are taken in order. 5 comes on the second frame
    // and starts no flight; 1800 comes on the third frame and starts one.
    TovScriptedRandom random({5, 1800, 3});
    TovRandom::Scoped scope(random);
    Start();
    // The parked plane's one-frame tween runs out first; then one number per idle frame.
    Frame(320, 470);
    EXPECT_EQ(random.Drawn(), 0u);
    Frame(320, 470);
    EXPECT_FALSE(mImpl->IsFlying());
    Frame(320, 470);
    ASSERT_TRUE(mImpl->IsFlying()) << "1800 divides 1800";
    for (int i = 0; i < 250; ++i) {
        Frame(320, 470);
    }
    EXPECT_EQ(random.Drawn(), 2u) << "no numbers drawn during the flight";
    // The flight runs 500 frames from (-32, 445) to (440, 512), a move of (472, 67) computed in
    // integers. Halfway, 250 frames in, the plane is at (-32 + 236, 445 + 33) = (204, 478).
    EXPECT_EQ(mImpl->GetFlyerX(), -32 + 472 * 250 / 500);
    EXPECT_EQ(mImpl->GetFlyerY(), 445 + 67 * 250 / 500);
    for (int i = 0; i < 250; ++i) {
        Frame(320, 470);
    }
    // After the full 500 frames the plane is at its end point and idle again, so the next frame
    // takes the third number.
    EXPECT_EQ(mImpl->GetFlyerX(), 440);
    EXPECT_EQ(mImpl->GetFlyerY(), 512);
    EXPECT_FALSE(mImpl->IsFlying());
    Frame(320, 470);
    EXPECT_EQ(random.Drawn(), 3u) << "one number per idle frame";
}

TEST_F(PlaceSelectTest, MarkerStandsOnTheHerosPlaceAndNowhereOutsideTheTable) {
    // Places 1 to 19 show the marker at that place's position and draw it once; 0, 20 and -3 hide
    // it and draw nothing.
    for (int place : {5, 19, 1, 0, 20, -3}) {
        Params().Set(RoutingKey::kPlaceSelectHeroPlace, place);
        Start();
        const PlaceMarker& marker = mImpl->GetMarker();
        const bool inside = place >= 1 && place <= 19;
        EXPECT_EQ(marker.IsShown(), inside) << place;
        if (inside) {
            EXPECT_EQ(marker.GetX(), At(place).x);
            EXPECT_EQ(marker.GetY(), At(place).y);
        }
        EXPECT_EQ(Record([&] { mImpl->GetMarker().Draw(); }).size(), inside ? 1u : 0u) << place;
        mScene.reset();
    }
}

TEST_F(PlaceSelectTest, PlaceWithoutAPictureCellHasNoHitAreaAndNoDraw) {
    // The day sheet is rewritten with only 10 cells, so face 12 gets no picture cell while face 10
    // does.
    WriteSheet("basyo04.spr", kDayFirst, 10);
    OpenOnly({10, 12});
    PlaceSelectScene& scene = Start();
    EXPECT_EQ(mImpl->GetFace(12).GetSurface(), nullptr);
    EXPECT_NE(mImpl->GetFace(10).GetSurface(), nullptr);
    const auto p12 = At(12);
    // Pointing, pressing and releasing on place 12 neither highlights it nor chooses it, and its
    // listener draws nothing.
    Frame(p12.x, p12.y);
    Frame(p12.x, p12.y, true);
    Frame(p12.x, p12.y);
    EXPECT_FALSE(scene.finished);
    EXPECT_EQ(mImpl->GetPanel().GetHighlight(), 0);
    EXPECT_TRUE(Record([&] { mImpl->GetButton(12).GetListener()->Draw(p12.x, p12.y); }).empty());
    // The face's rectangle: half the cell's size each way, left and top inside.
    PlaceButtonFace& face = const_cast<PlaceButtonFace&>(mImpl->GetFace(10));
    // Face 10's rectangle runs from -4 to 3 each way, so -4 and 3 hit while 4 misses.
    EXPECT_TRUE(face.HitTest(-4, -4));
    EXPECT_TRUE(face.HitTest(3, 3));
    EXPECT_FALSE(face.HitTest(4, 0));
    EXPECT_FALSE(face.HitTest(0, 4));
}

TEST(PlaceSelectMusicTest, MusicByDisplayModeHeroPlaceAndSpecialValue) {
    using M = PlaceSelectSceneImpl::MusicChoice;
    struct Case {
        int mode, place, special;
        const char* current;
        M expected;
    };
    // In mode 0, place 10 with special 1 and place 3 with special 0 both give {true, music38},
    // even with music38 already current, while place 3 with special 1 gives {false, empty}. Mode 2
    // gives {true, music39}, mode 5 with music39 current returns music39 with false, and mode 1
    // gives {false, empty}.
    const Case cases[] = {
        {0, 10, 1, "music44.ogg", {true, "music38.ogg"}},
        {0, 3, 0, "music38.ogg", {true, "music38.ogg"}},
        {0, 3, 1, "music44.ogg", {false, ""}},
        {2, 3, 0, "x.ogg", {true, "music39.ogg"}},
        {5, 3, 0, "music39.ogg", {false, "music39.ogg"}},
        {1, 10, 0, "x.ogg", {false, ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceSelectSceneImpl::ChooseMusic(c.mode, c.place, c.special, c.current), c.expected)
            << c.mode << " " << c.place << " " << c.special;
    }
}

} // namespace
