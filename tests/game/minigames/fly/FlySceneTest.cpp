// The fly scene on the frame, stepped pass by pass with recorded sound: swats, the hit effects, when a hit
// counts, the win and the time-up, the cursor, and the additive flash.
#include "tests/game/minigames/MinigameFixture.h"

#include "engine/data/TovDataFileParser.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/fly/FlyTypes.h"
#include "game/minigames/fly/SceneFlyHitImpl.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

#include <cstring>
#include <fstream>

namespace {

using namespace mgtest;
namespace gfx = platform::gfx;

// Each start writes the level's spawn file and a config line naming it, builds the sprite sheet,
// then creates and initialises the scene; Step hands the same button and point to Pass as to the
// scene, so the recorded pass matches the input.
class FlySceneTest : public MinigameFixture {
protected:
    // The level's data file holds text; flysys.spr has flies on animation 0, a five-frame flash on 1.
    SceneFlyHitImpl& Start(const std::string& text) {
        // The config is applied to the game state before the scene is created, so Init reads this
        // file as the level's data.
        std::ofstream("flyt.txt") << text;
        const char* config = "#FLY_HARD_DATAFILE flyt.txt";
        TovDataFileParser parser;
        parser.Parse(config, std::strlen(config));
        mRoot->GetGameState().GetConfig().Apply(parser, "test config");
        WriteSolidSheet("flysys.spr", std::vector<CellSpec>(8, CellSpec{16, 16, 0xFF808080u}));
        SprSheet sheet;
        sheet.pictures = {"flysys_s.dgf"};
        for (int i = 0; i < 8; ++i)
            sheet.cells.push_back({0, 8, 8, 16 * i, 0, 16 * i + 16, 16, 0, 0, 0, 0, 0});
        sheet.animations = {{{0, 0}}, {{1, 4}}, {{2, 0}}, {{3, 0}}, {{4, 0}}, {{5, 0}}, {{6, 0}}, {{7, 0}}};
        // This hand-built sheet replaces the flysys.spr written just above.
        WriteFileBytes("flysys.spr", SprWriter::BuildSpr(sheet));
        mImpl = std::make_unique<SceneFlyHitImpl>(nullptr, mRoot.get(), &audio);
        EXPECT_EQ(mImpl->Init(), 0);
        return *mImpl;
    }
    void Step(MinigameInput input = {}) {
        Pass(input.leftHeld, false, input.x, input.y);
        mImpl->Step(input);
    }
    void Swat(int x, int y) {
        MinigameInput press;
        press.leftPressed = press.leftHeld = true;
        press.x = x;
        press.y = y;
        Step(press);
    }
    // A click at the centre ends the opening (state 1); at most 400 passes may follow before play
    // (state 2) must have begun.
    void UntilPlay() {
        Swat(320, 240);
        for (int i = 0; i < 400 && mImpl->GetState() == 1; ++i)
            Step();
        ASSERT_EQ(mImpl->GetState(), 2);
    }
    void TearDown() override {
        mImpl.reset();
        MinigameFixture::TearDown();
    }

    std::unique_ptr<SceneFlyHitImpl> mImpl;
};

// One record far beyond the game, so one hit is the whole game.
constexpr const char* kOneHitGame = "#type FLY\n#time 100\n#fly 999999 0\n";

TEST_F(FlySceneTest, OneClickOverTwoFliesStrikesBothWithOneFlashAndOneSound) {
    Start(kOneHitGame);
    UntilPlay();
    mImpl->GetFlies().Add(std::make_shared<WanderFly>(0, 300, 300, 300, 300));
    mImpl->GetFlies().Add(std::make_shared<WanderFly>(0, 310, 320, 310, 320));
    // One click reaching both flies gives a single hit sound and a single flash.
    Swat(305, 305);
    EXPECT_EQ(audio.Count("se play 19"), 1);
    EXPECT_EQ(audio.Count("se play 20"), 0);
    EXPECT_EQ(mImpl->GetFlashes().size(), 1u);
    EXPECT_EQ(mRoot->GetCursor().GetShape(), SceneFlyHitImpl::kSwingShape);
    // A hit counts when the fly has fallen out, not at the click.
    EXPECT_EQ(mImpl->GetHits(), 0);
    EXPECT_FALSE(mImpl->GetFlies().GetFly(0).IsHittable());
    // The struck flies are no longer hittable, so this second click finds nothing and plays the
    // miss sound 20.
    Swat(305, 305); // nothing hittable there any more
    EXPECT_EQ(audio.Count("se play 20"), 1);
    // Up to 60 passes for both flies to fall out, which is when GetHits counts them.
    for (int i = 0; i < 60 && mImpl->GetState() == 2; ++i)
        Step();
    EXPECT_EQ(mImpl->GetHits(), 2);
    EXPECT_EQ(mImpl->GetState(), 2); // two hits never equal one record
}

TEST_F(FlySceneTest, SwatBoxExcludesItsRightAndBottomEdges) {
    Start(kOneHitGame);
    UntilPlay();
    mImpl->GetFlies().Add(std::make_shared<WanderFly>(0, 324, 240, 324, 240)); // right edge: outside
    mImpl->GetFlies().Add(std::make_shared<WanderFly>(0, 296, 208, 296, 208)); // left-top corner: inside
    Swat(300, 240);
    EXPECT_TRUE(mImpl->GetFlies().GetFly(0).IsHittable());
    EXPECT_FALSE(mImpl->GetFlies().GetFly(1).IsHittable());
}

TEST_F(FlySceneTest, ADodgePlaysTheMissSound) {
    Start(kOneHitGame);
    UntilPlay();
    // The script is installed only after UntilPlay, so the opening's draws cannot use it up; with
    // 3 dodges a draw of 1 leaves 1 % 3 nonzero, so the fly dodges and the click plays the miss
    // sound with no flash.
    TovScriptedRandom random({1});
    TovRandom::Scoped scoped(random);
    mImpl->GetFlies().Add(std::make_shared<DodgeFly>(0, 300, 300, 300, 300, 3));
    Swat(300, 300);
    EXPECT_EQ(audio.Count("se play 20"), 1);
    EXPECT_EQ(audio.Count("se play 19"), 0);
    EXPECT_TRUE(mImpl->GetFlashes().empty());
}

TEST_F(FlySceneTest, TheLastFallWinsAndTheCursorIsSwitchedOffAtTheEnd) {
    Start(kOneHitGame);
    EXPECT_EQ(audio.Count("voice play 0"), 1);
    UntilPlay();
    EXPECT_EQ(mRoot->GetCursor().GetShape(), 0 + SceneFlyHitImpl::kSwatterShape);
    EXPECT_EQ(audio.Count("bgm play music30.ogg loop"), 1);
    mImpl->GetFlies().Add(std::make_shared<WanderFly>(0, 300, 300, 300, 300));
    Swat(300, 300);
    for (int i = 0; i < 60 && mImpl->GetState() == 2; ++i)
        Step();
    EXPECT_EQ(mImpl->GetState(), 3);
    EXPECT_EQ(mImpl->GetHits(), 1);
    // On a win the counter stops but stays shown.
    EXPECT_FALSE(mImpl->GetCounter().running);
    EXPECT_TRUE(mImpl->GetCounter().visible);
    // The result is written only after the closing passes, and only then is the cursor switched
    // off.
    for (int i = 0; i < 1000 && !mImpl->GetFrame().HasWrittenResult(); ++i)
        Step();
    EXPECT_EQ(Params().Get(MinigameKeys::kFlyHitResult, -1), 1);
    EXPECT_EQ(mRoot->GetCursor().GetShape(), MouseCursor::kNoShape);
}

TEST_F(FlySceneTest, HeaderOnlyFileWinsOnTheFirstPlayPassUnlessTheLengthIsZero) {
    // With no records, zero hits already meets the goal, so the first play pass wins.
    Start("#type FLY\n#time 30\n");
    UntilPlay();
    Step();
    EXPECT_EQ(mImpl->GetState(), 3);
    // Resetting first destroys the old scene before the new one is created and initialised.
    mImpl.reset();
    Start("#type FLY\n#time 0\n");
    UntilPlay();
    Step();
    // With length 0, the time-up is handled on the first play pass and the win only comes on the
    // next.
    EXPECT_EQ(mImpl->GetState(), 2);
    EXPECT_TRUE(mImpl->IsTimeUpHandled());
    Step();
    EXPECT_EQ(mImpl->GetState(), 3);
}

TEST_F(FlySceneTest, TimeUpSendsTheFliesAwayAndAnEmptyScreenLoses) {
    Start("#type FLY\n#time 1\n#fly 0 2 3 300 300 300 300\n#fly 0 2 3 100 100 100 100\n");
    UntilPlay();
    EXPECT_EQ(mImpl->GetFlies().GetCount(), 0u);
    Step(); // the manager spawns both at its frame 0
    EXPECT_EQ(mImpl->GetFlies().GetCount(), 2u);
    for (int i = 0; i < 60 && !mImpl->IsTimeUpHandled(); ++i)
        Step();
    ASSERT_TRUE(mImpl->IsTimeUpHandled());
    // Time-up stops the manager, so its frame no longer advances while the flies leave; once the
    // screen is empty the game ends lost (state 4) with result 0.
    EXPECT_FALSE(mImpl->GetManager().active);
    const int frame = mImpl->GetManager().GetFrame();
    for (int i = 0; i < 400 && mImpl->GetState() == 2; ++i)
        Step();
    EXPECT_EQ(mImpl->GetState(), 4);
    EXPECT_EQ(mImpl->GetManager().GetFrame(), frame);
    for (int i = 0; i < 1000 && !mImpl->GetFrame().HasWrittenResult(); ++i)
        Step();
    EXPECT_EQ(Params().Get(MinigameKeys::kFlyHitResult, -1), 0);
}

TEST_F(FlySceneTest, UnreadableDataFilePlaysAnEmptyGameThatIsWon) {
    // A file with no "#time" fails to parse, leaving no records and the default length, so the
    // game is won at once.
    Start("#type FLY\n");
    EXPECT_EQ(mImpl->GetData().GetLength(), FlyData::kDefaultLength);
    UntilPlay();
    Step();
    EXPECT_EQ(mImpl->GetState(), 3);
}

TEST_F(FlySceneTest, FlashDrawsAdditiveAndNormalBlendingComesBack) {
    Start(kOneHitGame);
    UntilPlay();
    mImpl->GetFlies().Add(std::make_shared<WanderFly>(0, 300, 300, 300, 300));
    Swat(300, 300);
    // The records are cleared so that only the draws of the following pass are checked.
    Device()->ClearRecords();
    Step();
    int additive = 0;
    for (const gfx::DrawRecord& d : Device()->Draws()) {
        // Only the flash blends additively (SrcAlpha, One); every other draw uses SrcAlpha,
        // InvSrcAlpha, and the device is left in that state.
        if (d.destBlend == gfx::blend::One) {
            ++additive;
            EXPECT_EQ(d.srcBlend, gfx::blend::SrcAlpha);
        } else {
            EXPECT_EQ(d.destBlend, gfx::blend::InvSrcAlpha);
        }
    }
    EXPECT_EQ(additive, 1);
    EXPECT_EQ(Device()->GetRenderState(gfx::RenderState::DestBlend), gfx::blend::InvSrcAlpha);
}

// A fly is seen from the pass it is first drawn in, where it is drawn; a counted strike shows its flash.
TEST_F(FlySceneTest, ThePlayerSeesTheFliesAsDrawnAndTheFlashOfAStrike) {
    Start(kOneHitGame);
    UntilPlay();
    const auto seen = [&](const char* name) { return mgtest::SpritesNamed(*mImpl, name); };
    auto fly = std::make_shared<WanderFly>(0, 300, 310, 300, 310);
    // The fly is initialised by hand before it is added.
    ASSERT_EQ(fly->Init(), 0);
    mImpl->GetFlies().Add(fly);
    EXPECT_TRUE(seen("fly").empty());
    Step();
    EXPECT_TRUE(seen("fly").empty()) << "moved once, not drawn yet";
    Step();
    const std::vector<PlayerSprite> flies = seen("fly");
    ASSERT_EQ(flies.size(), 1u);
    EXPECT_EQ(flies[0].x, 300);
    EXPECT_EQ(flies[0].y, 310);
    EXPECT_TRUE(seen("flash").empty());
    // The swat's own pass already shows the flash.
    Swat(300, 310);
    EXPECT_EQ(seen("flash").size(), 1u);
}

// A fly wholly off the screen, however its 16 x 16 picture is turned (it reaches 12 pixels from its point),
// is not seen; one with a corner on the screen is.
TEST_F(FlySceneTest, AFlyWhollyOffTheScreenIsNotSeen) {
    Start(kOneHitGame);
    UntilPlay();
    struct Case {
        int x, y;
        bool seen;
    };
    // The reach is 12 pixels: x -12 reaches 0 and shows nothing, -11 shows a column, and 652 - 12
    // = 640 is the first column past the right edge, as 492 - 12 = 480 is past the bottom.
    const Case cases[] = {{-50, 200, false}, {-12, 200, false}, {-11, 200, true},  {300, -12, false},
                          {300, 492, false}, {300, 491, true},  {652, 240, false}, {651, 240, true}};
    for (const Case& c : cases) {
        mImpl->GetFlies().Clear();
        auto fly = std::make_shared<WanderFly>(0, c.x, c.y, c.x, c.y);
        ASSERT_EQ(fly->Init(), 0);
        mImpl->GetFlies().Add(fly);
        // Two passes, because a new fly is first drawn on its second pass.
        Step();
        Step();
        PlayerView view;
        mImpl->DescribeForPlayer(view);
        EXPECT_EQ(view.sprites.size(), c.seen ? 1u : 0u) << c.x << ", " << c.y;
    }
}

} // namespace
