// The time-progress scene in-process with the real worker: the 20 quiet frames, the worker's start on the
// 21st, the gauge from the 22nd and the finish on the frame that reads 100; the gauge's fill; how the
// four figures are picked and how they turn; closing the scene while the worker runs.
#include "SceneFixture.h"

#include "game/realtime/TimeWaitFigureRow.h"
#include "game/realtime/TimeWaitFigureTable.h"
#include "game/realtime/TimeWaitScene.h"
#include "game/realtime/TimeWaitSceneImpl.h"
#include "game/world/GameClock.h"
#include "game/world/TimeProgress.h"

namespace {

using namespace scenetest;

// Half a turn in radians, the yaw every figure starts with and returns to after each turn.
constexpr float kHalfTurn = 3.14159265358979f;

// Fixture that writes the gauge picture and every figure file the scene loads into the test's
// folder before any scene starts.
class TimeWaitTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        WriteSheet("daywait.spr", 0, 6);
        DgfImage fill;
        // A 464 by 256 picture with every byte 0xFF, so the gauge's pieces draw opaque.
        fill.width = 464;
        fill.height = 256;
        fill.bitsPerPixel = 32;
        fill.pixels.assign(std::size_t(fill.width) * fill.height * 4, 0xFF);
        WriteAtomically("daywait.dgf", BuildDgf(fill));
        std::filesystem::copy_file(kPicture, "daywait01.dgf", std::filesystem::copy_options::overwrite_existing);
        // Every entry of the figure table gets its text file, so whichever four figures a row
        // picks, all of them load.
        for (const TimeWaitFigureEntry& e : TimeWaitFigureTable) {
            WriteText(e.file, FigureSet("rt_fig.spr"));
        }
        Params().Set(RoutingKey::kTimeWaitMovePriority, priority::kMainMove);
        Params().Set(RoutingKey::kTimeWaitDrawPriority, priority::kFilterBegin);
    }
    // Keeps the scene's impl in mImpl; the pointer is valid only while the fixture's scene lives.
    TimeWaitScene& Start() {
        TimeWaitScene& scene = StartScene<TimeWaitScene>();
        mImpl = scene.GetImpl();
        return scene;
    }

    TimeWaitSceneImpl* mImpl = nullptr;
};

// WaitFrame 300 sets how many frames the worker advances the world by, and the clock check at the
// end proves it ran exactly that many.
TEST_F(TimeWaitTest, QuietForTwentyFramesThenTheWorkerThenTheGaugeUntilItReadsAHundred) {
    Params().Set(RoutingKey::kTimeWaitWaitFrame, 300);
    TimeWaitScene& scene = Start();
    EXPECT_EQ(Shape(), -1);
    const int clock = Game().GetClock().GetFrame();
    // The wait counter runs 19, 18, … 0 across the quiet frames (20 - i), and no worker exists
    // yet.
    for (int i = 1; i <= 20; ++i) {
        Frame(320, 240);
        EXPECT_FALSE(mImpl->GetProgress()) << "frame " << i;
        EXPECT_EQ(mImpl->GetWaitCounter(), 20 - i);
    }
    Frame(320, 240);
    ASSERT_TRUE(mImpl->GetProgress()) << "started on the 21st frame";
    // The counter is spent and set to -1 once the worker is made.
    EXPECT_EQ(mImpl->GetWaitCounter(), -1);
    EXPECT_EQ(Game().GetProgressFrames(), 300);
    EXPECT_EQ(mImpl->GetGauge().GetValue(), 0) << "the gauge follows from the 22nd frame";
    EXPECT_FALSE(scene.finished);
    int frames = 0;
    // The frame bound only stops a hung worker from hanging the test; the gauge stays below 100 on
    // every frame that does not finish the scene.
    while (!scene.finished && frames < 100000) {
        Frame(320, 240);
        ++frames;
        if (!scene.finished) {
            EXPECT_LT(mImpl->GetGauge().GetValue(), 100);
        }
    }
    ASSERT_TRUE(scene.finished);
    EXPECT_EQ(mImpl->GetGauge().GetValue(), 100) << "the full gauge is drawn on the finishing frame";
    EXPECT_TRUE(mImpl->GetProgress()->IsDone());
    EXPECT_TRUE(Game().FinishTimeProgress());
    EXPECT_EQ(Game().GetClock().GetFrame(), clock + 300);
}

// Headless runs advance the world on the main thread: the whole wait runs inside the 21st frame, so the
// 22nd reads 100, draws the full gauge and ends the scene, the same on every run.
TEST_F(TimeWaitTest, RunInlineTheWaitIsDoneInTheStartFrameAndEndsTheNext) {
    Game().SetTimeProgressInline(true);
    Params().Set(RoutingKey::kTimeWaitWaitFrame, 300);
    TimeWaitScene& scene = Start();
    const int clock = Game().GetClock().GetFrame();
    for (int i = 1; i <= 20; ++i) {
        Frame(320, 240);
    }
    EXPECT_EQ(Game().GetClock().GetFrame(), clock);
    Frame(320, 240);
    ASSERT_TRUE(mImpl->GetProgress());
    EXPECT_TRUE(mImpl->GetProgress()->IsDone());
    EXPECT_FALSE(Game().IsTimeProgressRunning());
    EXPECT_EQ(Game().GetClock().GetFrame(), clock + 300);
    EXPECT_FALSE(scene.finished);
    Frame(320, 240);
    EXPECT_TRUE(scene.finished);
    EXPECT_EQ(mImpl->GetGauge().GetValue(), 100);
}

TEST_F(TimeWaitTest, MissingWaitFrameRunsTheRestOfTheDay) {
    // Without the parameter the scene must fall back to the frames left in the day, read just
    // before the start frame.
    ASSERT_FALSE(Params().Contains("TimeWaitScene::WaitFrame"));
    Start();
    for (int i = 0; i < 20; ++i) {
        Frame(320, 240);
    }
    const int left = Game().GetClock().GetFramesLeft();
    ASSERT_GT(left, 0);
    Frame(320, 240);
    ASSERT_TRUE(mImpl->GetProgress());
    EXPECT_EQ(Game().GetProgressFrames(), left);
    // Unbounded here, so this test relies on the worker always finishing.
    while (!mScene->finished) {
        Frame(320, 240);
    }
    EXPECT_TRUE(Game().GetClock().IsTimeUp());
}

TEST_F(TimeWaitTest, ClosingWhileTheWorkerRunsStopsItFirst) {
    Start();
    for (int i = 0; i < 21; ++i) {
        Frame(320, 240);
    }
    ASSERT_TRUE(mImpl->GetProgress());
    // Destroying the scene while its worker runs must stop the worker before it returns, so the
    // check right after sees it stopped.
    mScene.reset();
    EXPECT_FALSE(Game().IsTimeProgressRunning());
    // The world is the main thread's again.
    Game().Tick();
}

// The expected widths fit value × 449 / 100 truncated, with the value clamped to 0..100: 50 gives
// 224 (224.5 cut), 1 gives 4, 150 is held at 100 and gives 449, -5 gives 0.
TEST_F(TimeWaitTest, GaugeFillWidthAndDraws) {
    Start();
    TimeWaitGauge& gauge = mImpl->GetGauge();
    struct Case {
        int value, width;
    };
    for (const Case& c : {Case{0, 0}, Case{50, 224}, Case{100, 449}, Case{150, 449}, Case{-5, 0}, Case{1, 4}}) {
        gauge.SetValue(c.value);
        EXPECT_EQ(gauge.FillWidth(), c.width) << c.value;
        EXPECT_LE(gauge.GetValue(), 100);
        // Draw records six slot draws, plus one for the fill strip only when its width is above
        // zero; slot 3 is the end cap at x 92 + width.
        const std::vector<SlotDraw> d = Record([&] { gauge.Draw(); });
        const bool strip = c.width > 0;
        ASSERT_EQ(d.size(), strip ? 7u : 6u) << c.value;
        EXPECT_EQ(d[3].slot, 3);
        EXPECT_NEAR(d[3].cx, 92 + c.width, 1e-3) << "the end cap";
        if (strip) {
            EXPECT_NEAR(d[4].left, 92, 1e-3);
            EXPECT_NEAR(d[4].width, c.width, 1e-3);
            EXPECT_NEAR(d[4].height, 64, 1e-3);
        }
    }
}

// Five-number cases feed the row four random picks after the first number; two-number cases take a
// whole line-up, and Drawn shows the row draws exactly the numbers scripted.
TEST_F(TimeWaitTest, FiguresArePickedAtRandomOrFromALineUp) {
    struct Case {
        std::vector<std::uint32_t> numbers;
        std::array<int, 4> figures;
        std::array<int, 4> baseRows;
    };
    const Case cases[] = {
        {{5, 10, 20, 30, 95}, {10, 20, 30, 4}, {0, 0, 0, 0}},
        {{1, 64, 65, 86, 89}, {64, 65, 86, 89}, {4, 8, 4, 4}},
        {{200, 13}, {7, 8, 53, 58}, {0, 0, 0, 0}},
        {{0, 6}, {13, 14, 24, 86}, {0, 0, 0, 4}},
        {{300, 9}, {90, 90, 90, 90}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TovScriptedRandom random(c.numbers);
        TovRandom::Scoped scope(random);
        TimeWaitFigureRow row;
        EXPECT_EQ(random.Drawn(), c.numbers.size());
        ASSERT_EQ(row.GetEntries().size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& e = row.GetEntries()[i];
            EXPECT_EQ(e.figure, c.figures[i]) << c.numbers[0] << " figure " << i;
            EXPECT_EQ(e.baseRow, c.baseRows[i]) << c.numbers[0] << " figure " << i;
            // Phase counters are staggered 40, 30, 20, 10, so neighbouring figures turn ten frames
            // apart.
            EXPECT_EQ(e.phaseCounter, 40 - 10 * int(i));
            EXPECT_FLOAT_EQ(e.yaw, kHalfTurn);
            // Each figure's motion table is loaded from the table file of the figure it picked.
            EXPECT_EQ(e.table.GetName(), TimeWaitFigureTable[std::size_t(c.figures[i])].file);
        }
    }
    // Spot checks that pin the table's order, so the picked indices above name the files they
    // should.
    EXPECT_STREQ(TimeWaitFigureTable[0].file, "cs000at.txt");
    EXPECT_STREQ(TimeWaitFigureTable[85].file, "cs999at.txt");
    EXPECT_STREQ(TimeWaitFigureTable[90].file, "cs128at.txt");
}

// The first figure's counter reads 40 + updates: at 150 it shows the next facing row, at 160 its
// yaw flips to 0, at 170 the row returns to base and at 180 the yaw returns to a half turn.
TEST_F(TimeWaitTest, FiguresTurnOnceEveryHundredAndEightyFramesTenFramesApart) {
    TovScriptedRandom random({200, 6}); // the line-up whose last figure stands at row 4
    TovRandom::Scoped scope(random);
    TimeWaitFigureRow row;
    struct Phase {
        int updates; // for the first figure (phase 40); the last one (phase 10, base row 4) turns 30 later
        int rowOffset;
        float yaw;
    };
    const Phase phases[] = {{109, 0, kHalfTurn}, {110, 1, kHalfTurn}, {120, 1, 0},
                            {130, 0, 0},         {139, 0, 0},         {140, 0, kHalfTurn}};
    int done = 0;
    for (const Phase& p : phases) {
        for (; done < p.updates; ++done) {
            row.Update();
        }
        const auto& first = row.GetEntries()[0];
        EXPECT_EQ(first.phaseCounter, 40 + p.updates);
        EXPECT_EQ(first.table.GetCurrentRow(), first.baseRow + p.rowOffset) << p.updates;
        EXPECT_FLOAT_EQ(first.yaw, p.yaw) << p.updates;
    }
    // After 155 updates the last figure's counter is 10 + 155 = 165, past its row change at 150
    // and yaw flip at 160 but short of 170.
    for (; done < 155; ++done) {
        row.Update();
    }
    const auto& last = row.GetEntries()[3];
    EXPECT_EQ(last.table.GetCurrentRow(), 4 + 1) << "facing 2 of the figure at base row 4";
    EXPECT_FLOAT_EQ(last.yaw, 0);
}

} // namespace
