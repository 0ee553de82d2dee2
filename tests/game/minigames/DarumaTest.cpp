// The daruma game: where a right click sends the hero, the watcher's walk-warn-look cycle with scripted
// random values, the caught result written only after the caught sound has ended, and what a player sees.
#include "MinigameFixture.h"

#include "engine/map/TovQuarterMapFile.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/common/QuarterField.h"
#include "game/minigames/daruma/DarumaSceneImpl.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"
#include "tools/lib/MapWriter.h"

#include <fstream>
#include <map>

namespace {

using namespace mgtest;

// 6 x 40: path column 2 (start (2, 38), goal (2, 1)); column 3 blocked except the hiding place on row 8.
void WritePath(const std::string& name) {
    // 40 rows of 6 walls; column 2 is opened on rows 1 to 38 as the path.
    std::vector<std::string> rows(40, "######");
    for (int y = 1; y <= 38; ++y)
        rows[std::size_t(y)][2] = '.';
    // The goal replaces row 1 of the path and the start replaces row 38; the cell at column 3, row
    // 8 is the only free cell off the path.
    rows[1][2] = 'e';
    rows[8][3] = '.';
    rows[38][2] = 'S';
    std::string error;
    // The rows are turned into a map image and written as a binary map; a failed write fails the
    // test with the reported error.
    ASSERT_TRUE(MapImage::FromRows(rows).WriteBinaryFile(name, error)) << error;
}

// Fixture that writes and loads the path map before each test, so the hero and watcher tests can
// use mMap directly, and that builds a full daruma scene on demand.
class DarumaTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        WritePath("path.map");
        ASSERT_EQ(mMap.Load("path.map"), 0);
    }
    void TearDown() override {
        mImpl.reset();
        MinigameFixture::TearDown();
    }
    DarumaSceneImpl& Start() {
        // The config names the same path map and gives two count ranges as pairs.
        std::ofstream("game_config.txt") << "#DARUMA_LOADMAP path.map\n#DARUMA_WALKCOUNT 120, 240\n"
                                            "#DARUMA_SELLINGCOUNT 40, 80\n";
        EXPECT_EQ(mRoot->GetGameState().GetConfig().LoadGameConfig("game_config.txt"), GameConfig::kOk);
        mImpl = std::make_unique<DarumaSceneImpl>(nullptr, mRoot.get(), &audio);
        EXPECT_EQ(mImpl->Init(), 0);
        return *mImpl;
    }
    void Step(MinigameInput input = {}) {
        Pass(input.leftHeld, input.rightHeld);
        mImpl->Step(input);
    }
    // A click past the help picture, then the passes until the game is in play.
    void UntilPlay() { UntilPlayOf(*mImpl); }

    TovQuarterMapFile mMap;
    std::unique_ptr<DarumaSceneImpl> mImpl;
};

TEST_F(DarumaTest, HideTable) {
    struct Case {
        const char* name;
        int x, y, state;
        bool advance; // the left button instead of a right click
        int newState, dx, dy;
    };
    // The hero at x 40, y 87 finds row 8 free: he goes to y 136 (8 * 16 + 8) and x 56 (3 * 16 +
    // 8), so dx 16 and dy 49. At y 151, (151 + 8) / 16 = 9, which is below the only hiding row, so
    // there is no target. Returning from (50, 120) gives dx 6 and dy 16, and the left button sends
    // a hidden hero back 16.
    const Case cases[] = {
        // (87 + 8) / 16 = 5: rows 5, 6, 7 are blocked, row 8 is free: down to y 136, across to x 56.
        {"a free cell below", 40, 87, DarumaHero::kOnPath, false, DarumaHero::kGoingToHide, 16, 49},
        {"none in or below his row", 40, 151, DarumaHero::kOnPath, false, DarumaHero::kOnPath, 0, 0},
        {"re-targeted while returning", 50, 120, DarumaHero::kReturning, false, DarumaHero::kGoingToHide, 6, 16},
        {"a right click while hidden does nothing", 56, 136, DarumaHero::kHidden, false, DarumaHero::kHidden, 0, 0},
        {"the left button while hidden: back at once", 56, 136, DarumaHero::kHidden, true, DarumaHero::kReturning, 16,
         0},
    };
    for (const Case& c : cases) {
        DarumaHero hero;
        // The hero is loaded, given the map and placed directly in the state under test.
        hero.Load();
        hero.SetMap(&mMap);
        hero.Place(c.x, c.y, c.state);
        if (c.advance)
            hero.Advance();
        else
            hero.Hide();
        EXPECT_EQ(hero.GetState(), c.newState) << c.name;
        EXPECT_EQ(hero.GetDx(), c.dx) << c.name;
        EXPECT_EQ(hero.GetDy(), c.dy) << c.name;
        // Hide sets effect 6 from any state but hidden, whether or not a place is found.
        if (!c.advance && c.state != DarumaHero::kHidden) {
            EXPECT_EQ(hero.GetEffectType(), 6) << c.name << ": the running sign, found or not";
        }
    }
}

TEST_F(DarumaTest, APathWithoutAFourthColumnHasNoHidingPlace) {
    std::string error;
    // A three-column map has no column 3, so there is nowhere to hide.
    ASSERT_TRUE(MapImage::FromRows({"###", "#e#", "#.#", "#S#", "###"}).WriteBinaryFile("narrow.map", error)) << error;
    TovQuarterMapFile narrow;
    ASSERT_EQ(narrow.Load("narrow.map"), 0);
    DarumaHero hero;
    hero.SetMap(&narrow);
    hero.Hide();
    EXPECT_EQ(hero.GetState(), DarumaHero::kOnPath);
    EXPECT_EQ(hero.GetEffectType(), 6);
}

TEST_F(DarumaTest, TheHeroGoesDownThenAcrossAndIsSafeInColumnThree) {
    DarumaHero hero;
    hero.Load();
    hero.SetMap(&mMap);
    hero.Place(40, 87, DarumaHero::kOnPath);
    hero.Hide();
    int frames = 0;
    // Moved until no longer going to hide, with 100 frames as a limit.
    while (hero.GetState() == DarumaHero::kGoingToHide && frames < 100) {
        hero.Move();
        ++frames;
    }
    EXPECT_EQ(hero.GetState(), DarumaHero::kHidden);
    EXPECT_EQ(hero.GetX(), 56);
    EXPECT_EQ(hero.GetY(), 136);
    // 49 pixels at 3 a frame take 17 frames (16 * 3 = 48 falls short), and 16 pixels take 6.
    EXPECT_EQ(frames, 17 + 6) << "49 pixels down and 16 across, 3 a frame";
    EXPECT_EQ(hero.GetEffectType(), 0);
}

TEST_F(DarumaTest, WatcherCycleWithScriptedRandom) {
    // Walk count 2 + 7 % 3 = 3; warning 5 + 9 % 5 = 9; look back 60 + 45 % 20 = 65; walk again 2 + 4 % 3 = 3.
    TovScriptedRandom random({7, 9, 45, 4, 0, 13});
    TovRandom::Scoped scoped(random);
    DarumaOni oni;
    oni.Load(&mMap, 2, 5, 5, 10);
    // Load draws the first walking count from the first scripted value.
    EXPECT_EQ(oni.GetCount(), 3);
    oni.Place(40, 200, DarumaOni::kWalking);
    oni.Move();
    // Even when inactive it walks one pixel up (200 to 199), but its count does not go down.
    EXPECT_EQ(oni.GetY(), 199);
    EXPECT_EQ(oni.GetCount(), 3) << "the walking time counts only once active";
    oni.active = true;
    // Three active Moves use up the count of 3; the fourth switches to warning with effect 3 and
    // the next scripted count, 9.
    for (int i = 0; i < 3; ++i)
        oni.Move();
    EXPECT_EQ(oni.GetState(), DarumaOni::kWalking);
    oni.Move();
    EXPECT_EQ(oni.GetState(), DarumaOni::kWarning);
    EXPECT_EQ(oni.GetEffectType(), 3);
    EXPECT_EQ(oni.GetCount(), 9);
    // A warning of 9 lasts 9 Moves; the 10th turns it to look back with count 65 and clears the
    // effect.
    for (int i = 0; i < 9; ++i)
        oni.Move();
    EXPECT_EQ(oni.GetState(), DarumaOni::kWarning);
    oni.Move();
    EXPECT_EQ(oni.GetState(), DarumaOni::kLookingBack);
    EXPECT_EQ(oni.GetCount(), 65);
    EXPECT_EQ(oni.GetEffectType(), 0);
    const int y = oni.GetY();
    // Starts at 1 for the turning frame, so 65 + 1 = 66 frames are counted in all.
    int looking = 1; // the frame it turned
    for (;;) {
        oni.Move();
        if (oni.GetState() != DarumaOni::kLookingBack)
            break;
        ++looking;
    }
    EXPECT_EQ(looking, 66) << "looks back for count + 1 frames";
    EXPECT_EQ(oni.GetY(), y) << "standing while it looks";
    EXPECT_EQ(oni.GetState(), DarumaOni::kWalking);
    // Walking resumes with the fourth scripted value: 2 + 4 % 3 = 3.
    EXPECT_EQ(oni.GetCount(), 3);

    // At row 0 it looks back once more (60 + 0), then it is gone.
    oni.Place(40, 1, DarumaOni::kWalking);
    // The count of 100 keeps it walking, so only reaching row 0 makes it turn; the next scripted
    // value 0 gives a look of 60.
    oni.SetCount(100);
    oni.Move();
    EXPECT_EQ(oni.GetY(), 0);
    oni.Move();
    EXPECT_EQ(oni.GetState(), DarumaOni::kLookingBack);
    // After 60 more Moves it is still looking (count + 1 frames again); the next Move leaves it
    // gone.
    for (int i = 0; i < 60; ++i)
        oni.Move();
    EXPECT_EQ(oni.GetState(), DarumaOni::kLookingBack);
    oni.Move();
    EXPECT_EQ(oni.GetState(), DarumaOni::kGone);
}

TEST_F(DarumaTest, AnEmptyRangeGivesItsFirstValue) {
    DarumaOni oni;
    // Minimum and maximum are both 50, so the count is 50.
    oni.Load(&mMap, 50, 50, 7, 3);
    EXPECT_EQ(oni.GetCount(), 50);
}

TEST_F(DarumaTest, CaughtWritesTwoOnlyAfterTheCaughtSoundHasEnded) {
    Start();
    UntilPlay();
    // Play has started and the watcher is active.
    EXPECT_TRUE(mImpl->GetOni().active);
    // The watcher has walked about 200 pixels ahead; the hero, twice as fast, walks into it.
    MinigameInput hold;
    hold.leftHeld = true;
    // Holding left walks the hero until the scene leaves state 2, within 400 passes.
    for (int i = 0; i < 400 && mImpl->GetState() == 2; ++i)
        Step(hold);
    ASSERT_EQ(mImpl->GetState(), DarumaSceneImpl::kCaughtState);
    EXPECT_EQ(mImpl->GetOni().GetState(), DarumaOni::kCaught);
    EXPECT_EQ(mImpl->GetHero().GetState(), DarumaHero::kStopped);
    // The caught sound 19 and the stop of the music are both recorded in the pass that entered the
    // caught state.
    const int caughtPass = audio.PassOf("se play 19");
    EXPECT_EQ(caughtPass, mPass);
    EXPECT_EQ(audio.PassOf("bgm stop"), mPass);
    // While sound 19 still plays the scene stays caught; the loop ends when the recorder reports
    // it has ended.
    for (int i = 0; i < 100 && audio.IsSoundPlaying(19); ++i) {
        EXPECT_EQ(mImpl->GetState(), DarumaSceneImpl::kCaughtState);
        Step(hold);
    }
    EXPECT_EQ(mImpl->GetState(), 6) << "the failure banner once the sound has ended";
    EXPECT_TRUE(mImpl->IsCaught());
    EXPECT_EQ(audio.Count("bgm stop"), 1) << "the music was stopped once, when he was caught";
    // The result key stays empty on every pass until the frame has written its result, which is
    // then 2.
    for (int i = 0; i < 400 && !mImpl->GetFrame().HasWrittenResult(); ++i) {
        EXPECT_EQ(Params().GetStringOrDefault(MinigameKeys::kDarumaResult.text, ""), "");
        Step();
    }
    EXPECT_EQ(Params().Get(MinigameKeys::kDarumaResult, -1), 2);
}

TEST_F(DarumaTest, FallingBehindLosesWithZero) {
    Start();
    MinigameInput press;
    // One press and hold step to pass the help, then no input, so the hero never moves.
    press.leftPressed = press.leftHeld = true;
    Step(press);
    for (int i = 0; i < 2000 && !mImpl->GetFrame().HasWrittenResult(); ++i)
        Step();
    EXPECT_FALSE(mImpl->IsCaught());
    EXPECT_EQ(mImpl->GetOni().GetState(), DarumaOni::kGone);
    // Sound 20 was played at some pass.
    EXPECT_GE(audio.PassOf("se play 20"), 0);
    EXPECT_EQ(Params().Get(MinigameKeys::kDarumaResult, -1), 0);
}

// A player sees the two figures where the field draws them, with their poses and the signs over their heads,
// and the goal once it is on the screen; the watcher no more once it has gone from the path. Nothing shows
// under the help picture.
TEST_F(DarumaTest, ThePlayerSeesTheFiguresAsDrawn) {
    Start();
    PlayerView help;
    mImpl->DescribeForPlayer(help);
    // While the help picture is up, no sprites are described.
    EXPECT_TRUE(help.sprites.empty());
    UntilPlay();
    // Groups the described sprites by name, so each kind can be counted and checked.
    const auto seen = [&] {
        PlayerView view;
        mImpl->DescribeForPlayer(view);
        std::map<std::string, std::vector<PlayerSprite>> byName;
        for (const PlayerSprite& s : view.sprites)
            byName[s.name].push_back(s);
        return byName;
    };
    // A sprite's position must be the figure's screen position plus the field offset.
    const auto drawnAt = [&](const DarumaCharacter& figure, const PlayerSprite& s) {
        int x = 0, y = 0;
        figure.GetScreenPosition(x, y);
        EXPECT_EQ(s.x, x + mImpl->GetField().GetOffsetX()) << s.name;
        EXPECT_EQ(s.y, y + mImpl->GetField().GetOffsetY()) << s.name;
    };
    auto view = seen();
    ASSERT_EQ(view["hero"].size(), 1u);
    ASSERT_EQ(view["watcher"].size(), 1u);
    drawnAt(mImpl->GetHero(), view["hero"][0]);
    drawnAt(mImpl->GetOni(), view["watcher"][0]);
    // A walking pose id is the direction constant plus the walking pose constant, and both figures
    // start facing -y.
    const int walkingUp = QuarterField::kMinusY + DarumaCharacter::kWalkingPose;
    EXPECT_EQ(view["hero"][0].id, walkingUp);
    EXPECT_EQ(view["watcher"][0].id, walkingUp);
    EXPECT_TRUE(view["sign"].empty());
    EXPECT_TRUE(view["goal"].empty()) << "the goal is 36 rows up the path, off the screen";

    // The hero on his way to hide shows the running sign over his head; hidden, he stands facing the path.
    mImpl->GetHero().Place(40, 87, DarumaHero::kOnPath);
    mImpl->GetOni().Place(40, 60, DarumaOni::kWalking);
    mImpl->GetHero().Hide();
    Step();
    view = seen();
    ASSERT_EQ(view["sign"].size(), 1u);
    EXPECT_EQ(view["sign"][0].id, 6);
    EXPECT_EQ(view["sign"][0].x, view["hero"][0].x + DarumaCharacter::kSignDx);
    EXPECT_EQ(view["sign"][0].y, view["hero"][0].y + DarumaCharacter::kSignDy);
    ASSERT_EQ(view["goal"].size(), 1u) << "the watcher is near the goal: it is on the screen";
    int gx = 0, gy = 0;
    mImpl->GetMap().CellToScreen(2, 1, gx, gy);
    EXPECT_EQ(view["goal"][0].x, gx + mImpl->GetField().GetOffsetX());
    EXPECT_EQ(view["goal"][0].y, gy + mImpl->GetField().GetOffsetY());
    // Once hidden, his id is the bare -x direction with no pose added, and the sign is gone.
    for (int i = 0; i < 30 && mImpl->GetHero().GetState() != DarumaHero::kHidden; ++i)
        Step();
    view = seen();
    EXPECT_EQ(view["hero"][0].id, QuarterField::kMinusX);
    EXPECT_TRUE(view["sign"].empty());

    // After Vanish the watcher is no longer described, and the hero still is.
    mImpl->GetOni().Vanish();
    Step();
    view = seen();
    EXPECT_EQ(view["hero"].size(), 1u);
    EXPECT_TRUE(view["watcher"].empty());
}

} // namespace
