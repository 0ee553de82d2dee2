// The real-time scene run in-process over a small world: fast-forward and the request that ends a frame,
// what the pointer finds and what a click does, hover and footstep sounds, edge scrolling, the round
// buttons, the music choice and the special-track switch.
#include "SceneFixture.h"

#include "game/realtime/RTScene.h"
#include "game/realtime/RTSceneImpl.h"
#include "game/world/GameClock.h"
#include "game/world/SceneRequest.h"

#include <set>

namespace {

using namespace scenetest;

// Held through the scripted keys, this key makes each scene frame run the configured skip count of
// world frames, as the first test measures.
constexpr int kSkipKey = 0x53;

// mImpl stays null until Start runs, and View, TilePoint and FigurePoint all go through it, so
// every test calls Start before using them.
class RTSceneTest : public SceneFixture {
protected:
    // Keeps the scene's implementation so tests can read its view, plate, notice, hover flag,
    // pointed id and footstep countdown directly.
    RTScene& Start() {
        RTScene& scene = StartScene<RTScene>();
        mImpl = scene.GetImpl();
        return scene;
    }
    MapView& View() { return mImpl->GetView(); }
    // Tests count world frames per scene frame as the difference of this value across Frame calls.
    int Clock() { return Game().GetClock().GetFrame(); }
    // The screen point of a tile's centre, checked to lie away from the scrolling edges.
    void TilePoint(int tx, int ty, int& x, int& y) {
        TileOnScreen(View(), tx, ty, x, y);
        // The 15..625 and 15..465 band is exactly where the edge-scroll test sees no scrolling, so
        // a point found here stays over the same tile in the frames that follow.
        EXPECT_TRUE(x >= 15 && x <= 625 && y >= 15 && y <= 465) << tx << "," << ty << " at " << x << "," << y;
    }
    // A point on an object's figure (inside the default hit rectangle above its feet).
    void FigurePoint(const RTChara& object, int& x, int& y) {
        // The state's coordinates divided by 16 give the tile column and row handed to TilePoint.
        TilePoint(object.GetState().x / 16, object.GetState().y / 16, x, y);
        y -= 20;
    }
    void RemoveDayObject(RTChara* object) {
        auto& list = GameStateTestAccess::DayObjects(Game());
        // Erase-remove drops every copy of the pointer; it must run before a stack object pushed
        // here goes out of scope, since the list keeps only the raw pointer.
        list.erase(std::remove(list.begin(), list.end(), object), list.end());
    }

    RTSceneImpl* mImpl = nullptr;
};

TEST_F(RTSceneTest, SkipKeyRunsTheSkipCountAndARequestEndsTheFrameAtOnce) {
    RTScene& scene = Start();
    Frame(320, 240);
    int before = Clock();
    mInput.SetKey(kSkipKey, true);
    Frame(320, 240);
    // The key was pressed before this frame and already counts in it.
    EXPECT_EQ(Clock(), before + GameConfig::kDefaultSkipFrame);
    for (int i = 0; i < 100; ++i) {
        Frame(320, 240);
    }
    // 101 skip counts: the frame at the key press plus the 100 of the loop.
    EXPECT_EQ(Clock(), before + 101 * GameConfig::kDefaultSkipFrame);
    EXPECT_FALSE(scene.finished);

    // The first tick of the next frame raises a request: nothing else of that frame runs.
    worldtest::CountingChara requester;
    // On its first tick the object asks for adventure 77; `frames` counts how often the world
    // called it.
    requester.onFrame = [this](int) { Game().RequestAdv(77); };
    GameStateTestAccess::DayObjects(Game()).push_back(&requester);
    const int scrollX = View().GetScrollX();
    const int plateBefore = mImpl->GetLastPointedId();
    before = Clock();
    // x = 5 lies in the left scroll band and the button is down, and the skip key is still held,
    // so without the request this frame would scroll, walk and run the skip count.
    Frame(5, 240, true);
    RemoveDayObject(&requester);
    EXPECT_EQ(requester.frames, 1);
    EXPECT_EQ(Clock(), before + 1);
    // A finished scene reports shape -1, as in the talk test at the end.
    EXPECT_EQ(Shape(), -1);
    EXPECT_TRUE(scene.finished);
    EXPECT_EQ(View().GetScrollX(), scrollX) << "no edge scroll";
    EXPECT_FALSE(Hero()->HasActions()) << "no walk from the click";
    EXPECT_EQ(mImpl->GetLastPointedId(), plateBefore);
    EXPECT_EQ(mImpl->GetFootstepCountdown(), 15);
}

TEST_F(RTSceneTest, FastForwardButtonTakesEffectFromTheFrameAfterItsPress) {
    Start();
    const int start = Clock();
    std::vector<int> steps;
    for (bool down : {false, true, true, false, false}) {
        const int before = Clock();
        // The button is only reached through the pointer position, so each frame here also hovers
        // it.
        Frame(RTSceneImpl::kFastButtonX, RTSceneImpl::kFastButtonY, down);
        steps.push_back(Clock() - before);
    }
    // Down on frames 2 and 3 gives the fast count on frames 3 and 4: the press is seen only after
    // that frame's world has run, so frame 2 still runs one and frame 4, already released, still
    // runs ten; 1+1+10+10+1 = 23.
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 10, 10, 1}));
    EXPECT_EQ(Clock() - start, 23);
    EXPECT_EQ(Shape(), 0) << "over a button";
}

TEST_F(RTSceneTest, PlayerViewOffersTheFastForwardButtonToHoldAndTheDayGauge) {
    RTScene& scene = Start();
    const auto look = [&] {
        PlayerView view;
        scene.DescribeForPlayer(view);
        return view;
    };
    PlayerView view = look();
    const PlayerTarget* hold = nullptr;
    for (const PlayerTarget& target : view.targets)
        if (target.kind == PlayerTarget::Kind::kHold)
            hold = &target;
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(view.dayGauge, 0) << "the day has just begun";
    // Held at the offered point, the world runs the skip count a frame.
    Frame(hold->x, hold->y, false);
    Frame(hold->x, hold->y, true);
    const int before = Clock();
    // Measured on the second held frame, once the press from the one before has taken effect.
    Frame(hold->x, hold->y, true);
    EXPECT_EQ(Clock() - before, GameConfig::kDefaultSkipFrame);
    Frame(hold->x, hold->y, false);
    // 17:30 of the day from 14:00 to 18:00 is seven eighths along the scale.
    while (Clock() < GameClock::FrameOf(17, 30))
        Game().GetClock().Tick();
    // (17:30 - 14:00) / (18:00 - 14:00) = 3.5 / 4 = 7/8 of kGaugeScale.
    EXPECT_EQ(look().dayGauge, PlayerView::kGaugeScale * 7 / 8);
}

// The view offers the people drawn on the screen: one hidden by its motion (-1) is not drawn and offered
// nothing, however clickable the point under it is; shown again, it is offered again.
TEST_F(RTSceneTest, PlayerViewOffersOnlyTheFiguresDrawn) {
    // Pairs of object id and its interaction event; ids not listed have no event.
    mRules->interactionEvents = {{13, 500}, {14, 501}};
    AddSceneObject(13, kHeroTileX - 3, kHeroTileY);
    FigureChara& hidden = AddSceneObject(14, kHeroTileX, kHeroTileY + 3);
    hidden.GetState().SetPose(-1, 0);
    RTScene& scene = Start();
    // One frame is run so the scene has drawn and knows which figures are on screen before it is
    // asked.
    Frame(320, 240);
    const auto offered = [&] {
        std::set<int> ids;
        PlayerView view;
        scene.DescribeForPlayer(view);
        for (const PlayerTarget& target : view.targets)
            if (target.kind == PlayerTarget::Kind::kPerson)
                ids.insert(target.id);
        return ids;
    };
    EXPECT_EQ(offered(), std::set<int>{13});
    hidden.GetState().SetPose(0, 0);
    // The figure is offered again only after a frame has drawn it in its new pose.
    Frame(320, 240);
    EXPECT_EQ(offered(), (std::set<int>{13, 14}));
}

// A figure that went into something drawn (a door it is hidden behind) is offered where that thing is drawn:
// pointing at it shows the talk shape.
TEST_F(RTSceneTest, PlayerViewOffersAHiddenFigureInsideSomethingDrawn) {
    mRules->interactionEvents = {{14, 501}};
    FigureChara& hidden = AddSceneObject(14, kHeroTileX, kHeroTileY + 3);
    hidden.GetState().SetPose(-1, 0);
    FigureChara& door = AddSceneObject(505, kHeroTileX, kHeroTileY + 3);
    // The door is non-pointable and has no event, yet the hidden person 14 on its tile is the one
    // offered.
    door.GetState().pointable = 0;
    RTScene& scene = Start();
    Frame(320, 240);
    PlayerView view;
    scene.DescribeForPlayer(view);
    std::set<int> ids;
    for (const PlayerTarget& target : view.targets)
        if (target.kind == PlayerTarget::Kind::kPerson)
            ids.insert(target.id);
    EXPECT_EQ(ids, std::set<int>{14});
}

TEST_F(RTSceneTest, SkipFrameBelowOneStillRunsTheWorld) {
    // The line is appended to the scratch folder's config so the game rebuilt next reads a skip
    // count of 0.
    std::ofstream("game_config.txt", std::ios::app) << "\n#RT_SkipFrame 0\n";
    NewHeroOnlyGame();
    ASSERT_EQ(Game().GetConfig().GetSkipFrame(), 0) << "the stored value is kept";
    Start();
    mInput.SetKey(kSkipKey, true);
    const int before = Clock();
    Frame(320, 240);
    Frame(320, 240);
    // Two frames with the key held advance the clock by two: a skip count below one still runs one
    // world frame each scene frame.
    EXPECT_EQ(Clock(), before + 2);
}

TEST_F(RTSceneTest, PointingTableGivesShapePlateClickAndSound) {
    // 15 stands on the hero's own tile, 420 and 421 share a tile, and 14 has no event.
    mRules->interactionEvents = {{15, 800}, {420, 600}, {421, 700}, {13, 500}};
    FigureChara& overHero = AddSceneObject(15, kHeroTileX, kHeroTileY);
    // The non-pointable object (with an event of its own) comes first among the objects under the point.
    FigureChara& hidden = AddSceneObject(420, kHeroTileX + 3, kHeroTileY);
    hidden.GetState().pointable = 0;
    FigureChara& prop = AddSceneObject(421, kHeroTileX + 3, kHeroTileY);
    // The prop flag gives shape 3 and the touch sound 19 in place of the talk shape 1 and sound
    // 17; the prop case shows the non-pointable 420 with event 600 is passed over.
    prop.GetState().prop = 1;
    FigureChara& quiet = AddSceneObject(14, kHeroTileX, kHeroTileY + 3);
    const int exitX = kHeroTileX - 3;
    const int exitY = kHeroTileY;
    PlaceOf(kPlace).GetCell(exitX, exitY)->exit = 1;
    Start();

    struct Case {
        const char* what;
        int x, y;
        int shape;
        bool plate;
        // 17 marks a talk and 19 a touch; the last pair of fields is what the pointer alone shows
        // before any click.
        unsigned clickSound; // 0: the click walks
    };
    int x = 0;
    int y = 0;
    std::vector<Case> cases;
    FigurePoint(overHero, x, y);
    cases.push_back({"person with an event over the hero", x, y, 1, true, 17});
    FigurePoint(prop, x, y);
    cases.push_back({"prop with an event under a non-pointable object", x, y, 3, true, 19});
    FigurePoint(quiet, x, y);
    cases.push_back({"person without an event", x, y, 0, true, 0});
    TilePoint(kHeroTileX - 2, kHeroTileY + 2, x, y);
    cases.push_back({"floor", x, y, 0, false, 0});
    TilePoint(worldtest::kWallX, worldtest::kWallY, x, y);
    cases.push_back({"wall", x, y, 2, false, 0});
    TilePoint(exitX, exitY, x, y);
    cases.push_back({"exit", x, y, 4, false, 0});
    TilePoint(-1, kHeroTileY, x, y);
    cases.push_back({"outside the map", x, y, 2, false, 0});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero()->ClearActions();
        Frame(c.x, c.y);
        EXPECT_EQ(Shape(), c.shape);
        EXPECT_EQ(mImpl->GetPlate().IsVisible(), c.plate);
        // Read before the click so a case with no click sound can show neither effect played on
        // that frame.
        const int talk = LastPlay(17);
        const int touch = LastPlay(19);
        Frame(c.x, c.y, true);
        // After Frame, mFrame equals the 1-based number of the frame just run, so equality means
        // the effect played on the click frame.
        EXPECT_EQ(LastPlay(17) == mFrame, c.clickSound == 17);
        EXPECT_EQ(LastPlay(19) == mFrame, c.clickSound == 19);
        if (c.clickSound == 0) {
            EXPECT_EQ(LastPlay(17), talk);
            EXPECT_EQ(LastPlay(19), touch);
        }
        EXPECT_TRUE(Hero()->HasActions()) << "talk or walk queued";
        // Not carried out: a talk would end the scene and a walk would move the hero off his tile.
        Hero()->ClearActions();
        Frame(c.x, c.y);
        // The extra frame with no actions queued checks no request was raised, keeping the next
        // case on a running scene.
        ASSERT_FALSE(Game().HasPendingRequest());
    }
}

TEST_F(RTSceneTest, ButtonsAndTheNoticeTakeThePointerFromTheMap) {
    // A person under each button: the frame the pointer arrives the button's hover is not known yet (the
    // buttons update after the scene), so the map under it is pointed once; from then on it is not.
    mRules->interactionEvents = {{13, 500}, {14, 501}};
    AddSceneObject(13, kHeroTileX - 2, kHeroTileY + 11);
    AddSceneObject(14, kHeroTileX, kHeroTileY + 9);
    Start();
    const struct {
        int x, y, id;
    } buttons[] = {{RTSceneImpl::kHeroButtonX, RTSceneImpl::kHeroButtonY, 13},
                   {RTSceneImpl::kFastButtonX, RTSceneImpl::kFastButtonY, 14}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.id);
        // Two frames at the centre reset what is pointed, so the id seen at the button comes from
        // this arrival alone.
        Frame(320, 240);
        Frame(320, 240);
        EXPECT_EQ(mImpl->GetLastPointedId(), 602);
        Frame(b.x, b.y);
        ASSERT_EQ(Shape(), 1) << "the person under the button, pointed once";
        ASSERT_EQ(mImpl->GetLastPointedId(), b.id);
        const int hover = LastPlay(16);
        Hero()->ClearActions();
        // By now the button knows the hover, so the press and release go to the button and not to
        // the person under it.
        Frame(b.x, b.y);
        Frame(b.x, b.y, true);
        Frame(b.x, b.y, false);
        EXPECT_EQ(Shape(), 0);
        EXPECT_TRUE(mImpl->GetPlate().IsVisible()) << "the plate keeps the last object";
        EXPECT_EQ(mImpl->GetLastPointedId(), b.id);
        EXPECT_FALSE(Hero()->HasActions()) << "no walk, no talk";
        // No new hover sound: the person under the button is not pointed again.
        EXPECT_EQ(LastPlay(16), hover);
        EXPECT_TRUE(mImpl->IsGuiHover());
    }
    Frame(320, 240);
    EXPECT_FALSE(mImpl->IsGuiHover());
    // The notice, once it has slid in, holds the pointer at once.
    Game().PostMail("hello");
    // Forty frames let the posted notice slide in; the first of them points person 13 under the
    // hero button, which is why id 13 is expected at the end.
    for (int i = 0; i < 40; ++i) {
        Frame(RTSceneImpl::kHeroButtonX, RTSceneImpl::kHeroButtonY);
    }
    ASSERT_EQ(mImpl->GetNotice().GetState(), MailNotice::kWaiting);
    Hero()->ClearActions();
    // A point inside the shown notice, clicked at once on the first frame there.
    Frame(MailNotice::kShownX + 40, MailNotice::kNoticeY - 40, true);
    EXPECT_EQ(Shape(), 0);
    EXPECT_TRUE(mImpl->GetPlate().IsVisible());
    EXPECT_EQ(mImpl->GetLastPointedId(), 13);
    EXPECT_FALSE(Hero()->HasActions());
}

TEST_F(RTSceneTest, HoverSoundPlaysOnEachNewPersonWithAnEvent) {
    mRules->interactionEvents = {{13, 500}, {14, 501}};
    FigureChara& a = AddSceneObject(13, kHeroTileX + 3, kHeroTileY);
    FigureChara& b = AddSceneObject(14, kHeroTileX, kHeroTileY + 3);
    Start();
    int ax = 0, ay = 0, bx = 0, by = 0, fx = 0, fy = 0;
    FigurePoint(a, ax, ay);
    FigurePoint(b, bx, by);
    TilePoint(kHeroTileX - 2, kHeroTileY + 2, fx, fy);
    const std::pair<int, int> path[] = {{ax, ay}, {bx, by}, {fx, fy}, {ax, ay}};
    std::vector<bool> played;
    for (auto [x, y] : path) {
        Frame(x, y);
        // LastPlay equals mFrame only if the hover sound played on the frame just run.
        played.push_back(LastPlay(16) == mFrame);
        Frame(x, y);
        EXPECT_NE(LastPlay(16), mFrame) << "once per arrival";
    }
    // The floor step clears the pointed person, so returning to a plays the sound again.
    EXPECT_EQ(played, (std::vector<bool>{true, true, false, true}));
}

TEST_F(RTSceneTest, FootstepsEverySixteenWalkingFramesAcrossAStop) {
    Start();
    int x = 0;
    int y = 0;
    std::vector<int> stepsAt;
    int walking = 0;
    // Two walks, right five tiles then down three, with a stop between them.
    for (const auto& [tx, ty] : {std::pair{kHeroTileX + 5, kHeroTileY}, std::pair{kHeroTileX + 5, kHeroTileY + 3}}) {
        TilePoint(tx, ty, x, y);
        Frame(x, y, true);
        // The loop stops once the hero has no queued actions and is out of the walk motion; 400
        // frames is only a bound.
        for (int i = 0; i < 400 && (Hero()->HasActions() || Hero()->GetState().motion == 1); ++i) {
            if (Hero()->GetState().motion == 1) {
                ++walking;
                // mFrame is the frame just run and motion is its resulting state, so this counts a
                // sound on a walking frame.
                if (LastPlay(15) == mFrame) {
                    stepsAt.push_back(walking);
                }
            }
            Frame(x, y);
        }
        ASSERT_EQ(Hero()->GetState().motion, 0) << "the hero stops between the walks";
    }
    ASSERT_GE(walking, 40);
    std::vector<int> expected;
    // Steps fall on every 16th walking frame counted across both walks, so the count is not reset
    // at the stop; with 50 walking frames the list is 16, 32, 48.
    for (int n = 16; n <= walking; n += 16) {
        expected.push_back(n);
    }
    EXPECT_EQ(stepsAt, expected);
}

TEST_F(RTSceneTest, EdgesScrollEightPixelsAFrameUpToTheClamp) {
    struct Case {
        int x, y;
        int dx, dy; // per frame before the clamp; 0 = no scroll call at all
    };
    // 14 and 626 (and 14 and 466) scroll; 15 and 625 (and 15 and 465) are the first points that do
    // not.
    const Case cases[] = {{14, 240, 8, 0}, {15, 240, 0, 0}, {625, 240, 0, 0}, {626, 240, -8, 0},
                          {320, 14, 0, 8}, {320, 15, 0, 0}, {320, 465, 0, 0}, {320, 466, 0, -8}};
    Start();
    const int startX = View().GetScrollX();
    const int startY = View().GetScrollY();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        // Each case starts from the start scroll, so one case's scroll does not carry into the
        // next.
        View().SetScroll(startX, startY);
        if (c.dx == 0 && c.dy == 0) {
            for (int i = 0; i < 5; ++i) {
                Frame(c.x, c.y);
            }
            EXPECT_EQ(View().GetScrollX(), startX);
            EXPECT_EQ(View().GetScrollY(), startY);
            continue;
        }
        // The scroll range is low..0, with low being the clamp size less the map's extent on that
        // axis.
        const int low =
            c.dx != 0 ? MapView::kClampWidth - View().GetExtentX() : MapView::kClampHeight - View().GetExtentY();
        int expected = c.dx != 0 ? startX : startY;
        for (int i = 0; i < 200; ++i) {
            Frame(c.x, c.y);
            // For the left edge, a start of -40 gives -32, -24, ... and then stays at 0.
            expected = std::clamp(expected + c.dx + c.dy, low, 0);
            EXPECT_EQ(c.dx != 0 ? View().GetScrollX() : View().GetScrollY(), expected) << "frame " << i;
        }
    }
}

TEST_F(RTSceneTest, HeroButtonClickCentresTheHero) {
    Start();
    const int x = View().GetScrollX();
    const int y = View().GetScrollY();
    for (int i = 0; i < 10; ++i) {
        // (14, 14) lies in both the left and top bands, so the view scrolls on both axes.
        Frame(14, 14);
    }
    ASSERT_NE(View().GetScrollX(), x);
    // A hover frame first, then the press and the release; the centring is checked after the
    // release.
    Frame(RTSceneImpl::kHeroButtonX, RTSceneImpl::kHeroButtonY);
    Frame(RTSceneImpl::kHeroButtonX, RTSceneImpl::kHeroButtonY, true);
    Frame(RTSceneImpl::kHeroButtonX, RTSceneImpl::kHeroButtonY, false);
    EXPECT_EQ(View().GetScrollX(), x);
    EXPECT_EQ(View().GetScrollY(), y);
    int sx = 0, sy = 0;
    PlaceOf(kPlace).CellToScreen(kHeroTileX, kHeroTileY, sx, sy);
    // Centring puts the hero's tile centre at the screen middle, so each scroll is 320 or 240 less
    // the tile's unscrolled position.
    EXPECT_EQ(x, 320 - sx);
    EXPECT_EQ(y, 240 - sy);
}

TEST(RTSceneMusicTest, StartingMusicByDisplayModePlaceAndSpecialValue) {
    using M = RTSceneImpl::MusicChoice;
    struct Case {
        int mode, place, special;
        const char* current;
        M expected;
    };
    // Each row gives mode, place, special value and the playing track; the expected choice is
    // compared whole, fallback track "bgm.ogg".
    const Case cases[] = {
        {0, 1, 1, "", {true, "music44.ogg", true}},
        {0, 1, 1, "music44.ogg", {false, "music44.ogg", true}},
        {0, 10, 1, "bgm.ogg", {true, "bgm.ogg", false}},
        {0, 1, 0, "bgm.ogg", {true, "bgm.ogg", false}},
        {0, 1, 2, "", {true, "bgm.ogg", false}},
        {2, 1, 1, "", {true, "music39.ogg", false}},
        {5, 1, 0, "music39.ogg", {false, "music39.ogg", false}},
        {1, 1, 1, "bgm.ogg", {false, "bgm.ogg", false}},
        {3, 10, 0, "x.ogg", {true, "bgm.ogg", false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RTSceneImpl::ChooseMusic(c.mode, c.place, c.special, c.current, "bgm.ogg"), c.expected)
            << c.mode << " " << c.place << " " << c.special << " " << c.current;
    }
}

TEST_F(RTSceneTest, SpecialTrackSwitchesWithValueSixExceptAtPlaceTen) {
    // The name set here is the track the scene falls back to.
    Params().Set(RoutingKey::kRtBgmName, "bgm.ogg");
    Start();
    BgmPlayer& bgm = mRoot->GetBgm();
    struct Step {
        int place, value;
        bool special;
        int fades;
    };
    // From place 1 with value 0 (the scene music faded in at the start).
    const Step steps[] = {{1, 1, true, 1},  {1, 0, false, 1}, {1, 1, true, 1},   {10, 0, true, 0}, {10, 1, true, 0},
                          {10, 0, true, 0}, {1, 0, false, 1}, {10, 1, false, 0}, {1, 2, false, 0}, {1, 1, true, 1}};
    // The single fade queued when the scene started.
    EXPECT_EQ(bgm.GetQueuedCount(), 1u);
    for (const Step& s : steps) {
        Hero()->GetState().place = s.place;
        (void)Game().GetStateBlock().SetParam(6, s.value);
        const std::size_t before = bgm.GetQueuedCount();
        Frame(320, 240);
        EXPECT_EQ(mImpl->IsSpecialMusic(), s.special) << s.place << " " << s.value;
        EXPECT_EQ(bgm.GetQueuedCount() - before, std::size_t(s.fades)) << s.place << " " << s.value;
    }
}

TEST_F(RTSceneTest, TalkingToAPersonRequestsItsAdventure) {
    mRules->interactionEvents = {{13, 321}};
    FigureChara& person = AddSceneObject(13, kHeroTileX + 3, kHeroTileY);
    RTScene& scene = Start();
    int x = 0;
    int y = 0;
    FigurePoint(person, x, y);
    Frame(x, y);
    EXPECT_EQ(Shape(), 1);
    EXPECT_EQ(LastPlay(16), mFrame);
    Frame(x, y, true);
    EXPECT_EQ(LastPlay(17), mFrame);
    // Up to 600 frames let the hero walk up to the person, talk and end the scene.
    for (int i = 0; i < 600 && !scene.finished; ++i) {
        Frame(x, y);
    }
    ASSERT_TRUE(scene.finished);
    EXPECT_EQ(Shape(), -1);
    // The pending request must be an adventure request carrying the person's event 321.
    const auto* request = dynamic_cast<const AdvRequest*>(Game().GetPendingRequest().Get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetAdv(), 321);
}

} // namespace
