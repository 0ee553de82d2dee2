// The climb game: the wave timer and lane pattern of the spawner, lane changes, a hit that freezes
// everything, a top-request countdown below 1, and what a player sees of the falling objects.
#include "MinigameFixture.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/climb/ClimbSceneImpl.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

#include <fstream>

namespace {

using namespace mgtest;

// Fixture that writes NORMAL tuning into a config file, builds a climb scene on the shared root
// and audio recorder, and steps it one pass at a time.
class ClimbTest : public MinigameFixture {
protected:
    // NORMAL level tuning: scroll, min and max speed, ramp frames.
    void Tune(int scroll, int minSpeed, int maxSpeed, int needFrame) {
        // Four tuning keys are written to game_config.txt and loaded through the root's config;
        // the load must return kOk before a scene is built.
        std::ofstream("game_config.txt") << "#CLIMB_NORMAL_SCROLL " << scroll << "\n#CLIMB_NORMAL_MINSPEED " << minSpeed
                                         << "\n#CLIMB_NORMAL_MAXSPEED " << maxSpeed << "\n#CLIMB_NORMAL_NEEDFRAME "
                                         << needFrame << "\n";
        ASSERT_EQ(mRoot->GetGameState().GetConfig().LoadGameConfig("game_config.txt"), GameConfig::kOk);
        Params().Set(MinigameKeys::kClimbLevel, 1);
    }
    ClimbSceneImpl& Start() {
        // Each call replaces the previous scene; the scene gets no parent, the fixture's root and
        // the recording audio.
        mImpl = std::make_unique<ClimbSceneImpl>(nullptr, mRoot.get(), &audio);
        EXPECT_EQ(mImpl->Init(), 0);
        return *mImpl;
    }
    void Step(MinigameInput input = {}) {
        // The fixture's pass runs with the same held buttons before the scene's own Step.
        Pass(input.leftHeld, input.rightHeld);
        mImpl->Step(input);
    }
    void UntilPlay() { UntilPlayOf(*mImpl); }
    void TearDown() override {
        // The scene holds the root pointer, so it is destroyed before the fixture's TearDown runs.
        mImpl.reset();
        MinigameFixture::TearDown();
    }
    std::unique_ptr<ClimbSceneImpl> mImpl;
};

// With a constant speed a wave comes every 350 / speed + 1 frames: 71 at speed 5 and 51 at speed
// 7. Sound 20 marks each wave, and its recorded frame is the wave frame.
TEST_F(ClimbTest, AtAConstantSpeedAWaveFallsEveryFloorOf350OverSpeedPlusOneFrames) {
    for (const int speed : {5, 7}) {
        // Per wave: y and cell of the first object, the side lane, y and cell of the second.
        TovScriptedRandom random({10, 3, 1, 20, 4, 0, 1, 2, 3, 4});
        // The scripted values are drawn in order for as long as the scope lives, so the lanes and
        // positions of the objects are fixed.
        TovRandom::Scoped scoped(random);
        ClimbSpawner spawner;
        spawner.SetChildPriorities(0x90000001, 0x92000001);
        static_cast<void>(spawner.Start(0x90000002, false));
        // Equal minimum and maximum with a ramp of 0 hold the speed constant.
        spawner.StartSpeed(float(speed), float(speed), 0);
        spawner.SetSound(&audio, 20);
        spawner.running = true;
        audio.calls.clear();
        std::vector<int> waves;
        // The loop covers exactly three intervals, for example 3 * 71 = 213 frames at speed 5.
        for (int frame = 1; frame <= 3 * (350 / speed + 1); ++frame) {
            audio.pass = frame;
            spawner.Execute();
        }
        for (const auto& [frame, line] : audio.calls)
            waves.push_back(frame);
        const int every = 350 / speed + 1;
        EXPECT_EQ(waves, (std::vector<int>{every, 2 * every, 3 * every})) << "speed " << speed;
        const auto& objects = spawner.GetObjects();
        // Three waves of two objects each: 320 and 420, then 220 and 420, then the centre again.
        ASSERT_EQ(objects.size(), 6u);
        // Wave 0: the centre and the side the random value picks (1: right); wave 1: both sides.
        EXPECT_EQ(objects[0]->x, 320);
        EXPECT_EQ(objects[1]->x, 420);
        EXPECT_EQ(objects[2]->x, 220);
        EXPECT_EQ(objects[3]->x, 420);
        // Objects start at their scripted y less 65, so 10 gives -55 and 20 gives -45; each takes
        // the spawner's speed.
        EXPECT_EQ(objects[0]->y, 10.0f - 65.0f);
        EXPECT_EQ(objects[0]->cell, 16);
        EXPECT_EQ(objects[1]->y, 20.0f - 65.0f);
        EXPECT_EQ(objects[1]->cell, 13);
        EXPECT_EQ(objects[0]->speed, float(speed));
        EXPECT_EQ(objects[4]->x, 320) << "wave 2 has the centre again";
    }
}

TEST_F(ClimbTest, NoWaveWhileTheSpeedIsZero) {
    ClimbSpawner spawner;
    spawner.StartSpeed(0.0f, 0.0f, 0);
    spawner.running = true;
    for (int i = 0; i < 1000; ++i)
        spawner.Execute();
    // At speed 0 no wave starts even after 1000 frames.
    EXPECT_EQ(spawner.GetWave(), 0);
}

TEST_F(ClimbTest, LaneChangeTable) {
    struct Case {
        const char* name;
        std::vector<char> clicks; // one per frame: 'L', 'R' or '.'
        int x;                    // after the frames
        int sounds;
    };
    // Lanes are 220, 320 and 420. A change takes 10 frames, and a click during that time is
    // dropped. Sound 19 is played only for a change that happens, never for a click at an edge.
    const Case cases[] = {
        {"left from the centre", {'L'}, 220, 1},
        {"right from the centre", {'R'}, 420, 1},
        {"a click while moving is lost", {'L', '.', '.', 'L', 'R'}, 220, 1},
        {"after 10 frames the next one counts", {'L', '.', '.', '.', '.', '.', '.', '.', '.', '.', 'R'}, 320, 2},
        {"left at the left edge does nothing", {'L', '.', '.', '.', '.', '.', '.', '.', '.', '.', 'L'}, 220, 1},
        {"two rights reach the right edge, a third is nothing",
         {'R', '.', '.', '.', '.', '.', '.', '.', '.', '.', 'R', '.', '.', '.', '.', '.', '.', '.', '.', '.', 'R'},
         420,
         1},
    };
    for (const Case& c : cases) {
        // A fresh hero for each case, so no lane or movement carries over.
        ClimbHero hero;
        ASSERT_EQ(hero.Start(1, 1, false), 0);
        hero.SetSound(&audio, 19);
        hero.StartClimbing();
        audio.calls.clear();
        for (const char click : c.clicks) {
            // A click is given before that frame's Move.
            if (click == 'L')
                hero.MoveLeft();
            if (click == 'R')
                hero.MoveRight();
            hero.Move();
        }
        // 12 extra Moves let the last change finish, since a change takes 10 frames.
        for (int i = 0; i < 12; ++i)
            hero.Move();
        EXPECT_EQ(hero.GetX(), c.x) << c.name;
        EXPECT_EQ(audio.Count("se play 19"), c.sounds) << c.name;
    }
}

TEST_F(ClimbTest, AHitFreezesEverything) {
    Tune(1200, 6, 6, 0);
    Start();
    UntilPlay();
    // The loop runs while the state is 2 and stops at the first other state, within 200 passes.
    for (int i = 0; i < 200 && mImpl->GetState() == 2; ++i)
        Step();
    ASSERT_EQ(mImpl->GetState(), 4) << "the first wave always has the centre lane, where the hero stays";
    EXPECT_FALSE(mImpl->GetSpawner().running);
    EXPECT_FALSE(mImpl->GetWall().scrolling);
    EXPECT_FALSE(mImpl->GetHero().IsClimbing());
    // The object y values are taken at the hit; after 20 more passes each must be unchanged and
    // the wall scroll the same.
    std::vector<float> ys;
    for (const auto& o : mImpl->GetSpawner().GetObjects()) {
        EXPECT_FALSE(o->moving);
        ys.push_back(o->y);
    }
    const int scroll = mImpl->GetWall().GetSegmentScroll();
    for (int i = 0; i < 20; ++i)
        Step();
    for (std::size_t i = 0; i < ys.size(); ++i)
        EXPECT_EQ(mImpl->GetSpawner().GetObjects()[i]->y, ys[i]);
    EXPECT_EQ(mImpl->GetWall().GetSegmentScroll(), scroll);
    // The music is stopped exactly once for the hit.
    EXPECT_EQ(audio.Count("bgm stop"), 1);
}

TEST_F(ClimbTest, AScrollOfZeroPlaysAsOne) {
    Tune(0, 0, 0, 0);
    Start();
    // A configured scroll of 0 is read as 1.
    EXPECT_EQ(mImpl->GetScrollLeft(), 1);
    UntilPlay();
    Step();
    EXPECT_TRUE(mImpl->GetWall().topRequested) << "requested on the first play pass";
    int passes = 1;
    // Passes are counted from the first play pass, which was already stepped above; the bound is
    // the test's own.
    for (; passes < 600 && mImpl->GetState() == 2; ++passes)
        Step();
    EXPECT_EQ(mImpl->GetState(), 3) << "the wall stopped at its top: won";
    EXPECT_LE(passes, 128 + 353 + 1);
}

// A player sees the hero and each object whose picture has a row on the screen, by its cell; one still
// wholly above the screen, or fallen below it, is not seen. Its picture (48 pixels tall about its y, in
// either of the two cells an object may show) is smaller than what it hits (100 pixels).
TEST_F(ClimbTest, ThePlayerSeesTheObjectsOnTheScreenOnly) {
    // 18 cells of 40 x 48: the height of 48 sets the picture's extent, 24 above and 23 below its
    // y.
    WriteSolidSheet("climbsys.spr", std::vector<CellSpec>(18, CellSpec{40, 48, 0xFFFFFFFFu}));
    Tune(1200, 6, 6, 0);
    Start();
    UntilPlay();
    // Steps until the first wave has put its two objects in play.
    for (int i = 0; i < 200 && mImpl->GetSpawner().GetObjects().size() < 2; ++i)
        Step();
    const auto& objects = mImpl->GetSpawner().GetObjects();
    ASSERT_EQ(objects.size(), 2u);
    // The second object is moved far above the screen so that only the first can show.
    objects[1]->y = -300.0f;
    struct Case {
        float y;
        bool seen;
    };
    for (const int cell : {13, 16}) {
        objects[0]->cell = cell;
        // With rows 0 to 479 on the screen, a y of -24 spans -48..-1 and is not seen, while -23
        // reaches row 0. A y of 503 reaches row 479 and 504 starts at 480.
        for (const Case c : {Case{-49.0f, false}, Case{-24.0f, false}, Case{-23.0f, true}, Case{200.7f, true},
                             Case{503.0f, true}, Case{504.0f, false}, Case{529.0f, false}}) {
            SCOPED_TRACE(testing::Message() << "cell " << cell << ", y " << c.y);
            objects[0]->y = c.y;
            PlayerView view;
            mImpl->DescribeForPlayer(view);
            ASSERT_FALSE(view.sprites.empty());
            EXPECT_EQ(view.sprites[0].name, "hero");
            // The hero is always the first sprite, at the centre lane and y 300.
            EXPECT_EQ(view.sprites[0].x, ClimbHero::kCentreLane);
            EXPECT_EQ(view.sprites[0].y, 300);
            ASSERT_EQ(view.sprites.size(), c.seen ? 2u : 1u);
            if (!c.seen)
                continue;
            EXPECT_EQ(view.sprites[1].name, "object");
            EXPECT_EQ(view.sprites[1].x, objects[0]->x);
            // The sprite y is the object's y truncated: 200.7 gives 200.
            EXPECT_EQ(view.sprites[1].y, static_cast<int>(c.y));
            EXPECT_EQ(view.sprites[1].id, cell);
        }
    }
}

} // namespace
