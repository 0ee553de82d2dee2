// Whole frames on the OpenGL backend (offscreen driver) through the real priority ladder: the fade
// between two screens, a frame with nothing drawn, and the cursor above the fade. Each test saves its
// picture under <build>/screenshots and checks pixels against values computed from its inputs.
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovTaskManager.h"
#include "game/shell/FrameTimer.h"
#include "game/shell/MouseCursor.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/ScreenFilter.h"
#include "game/shell/ScreenTransition.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/GraphicsFixture.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace gfx = platform::gfx;

// Drives real frames through the task manager. The timer, filter and transition sit on the
// ladder's priorities, the router task starts a requested fade after the transition's move, and
// the scene task draws just above the main scene's draw priority.
class TransitionScreenshotTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(gfx::Backend::OpenGL);
        ASSERT_EQ(CreateWindowed(), 0) << "no OpenGL device (is SDL_VIDEODRIVER=offscreen set?)";
        mDevice.ApplyScreenTransforms();

        mTimer.Setup(60, priority::kFrameUpdateStart, priority::kFrameSkipCheck, priority::kPresent);
        mTimer.SetPacing(false);
        mFilter.Setup(priority::kFilterBegin, priority::kFilterEnd);
        ASSERT_EQ(mTransition.Start(priority::kTransitionMove, priority::kTransitionDraw, true), 0);
        mRouterTask.Setup(priority::kGameRoutine, this, &TransitionScreenshotTest::Route, true);
        mSceneTask.Setup(priority::kMainScene.draw + 1, this, &TransitionScreenshotTest::DrawScene, true);
    }

    void TearDown() override {
        // The snapshot outlives the device otherwise.
        TovTextuer::ReleaseAll();
        GraphicsFixture::TearDown();
    }

    // The router's part: starts the fade asked for, after the transition moved.
    void Route() {
        // A value of -1 means no request; resetting it after every frame makes each request start
        // exactly one fade.
        if (mFadeFrames >= 0) {
            EXPECT_EQ(mTransition.Begin(ScreenTransition::kFade, mFadeFrames), 0);
        }
        mFadeFrames = -1;
    }

    // The scene: the whole screen in one colour, or nothing for 0.
    void DrawScene() {
        // Scene colour 0 draws nothing, which the blank-frame test relies on.
        if (mSceneColor == 0)
            return;
        // The same colour goes to all four corners, so the fill is flat and any pixel can be
        // checked against it.
        mFill.Set(nullptr, TovRect{0, 0, 640, 480}, 0, 0, 0, mSceneColor, mSceneColor, mSceneColor, mSceneColor);
        mFill.Draw(0, 0, 0);
    }

    // Each frame first applies pending task changes, then runs one pass of the tasks.
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            mTasks.Get().ApplyPending();
            mTasks.Get().RunPass();
        }
    }

    // Pixels are rows of 640. Channel 2, 1 and 0 give red, green and blue, as kRed reading back as
    // (255, 0, 0) shows, and each channel may be off by up to 2.
    static ::testing::AssertionResult Near(const std::vector<std::uint32_t>& px, int x, int y, int r, int g, int b) {
        if (px.size() != 640u * 480u)
            return ::testing::AssertionFailure() << "no picture";
        const std::uint32_t c = px[std::size_t(y) * 640 + std::size_t(x)];
        const int got[3] = {screenshot::Channel(c, 2), screenshot::Channel(c, 1), screenshot::Channel(c, 0)};
        const int want[3] = {r, g, b};
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > 2)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is (" << got[0] << ", " << got[1] << ", " << got[2]
                       << "), want (" << r << ", " << g << ", " << b << ")";
        return ::testing::AssertionSuccess();
    }

    TovTaskManager::Scoped mTasks;
    shelltest::ScriptedClock mClock{0};
    FrameTimer mTimer{&mClock};
    ScreenFilter mFilter;
    ScreenTransition mTransition;
    TovTask<TransitionScreenshotTest> mRouterTask;
    TovTask<TransitionScreenshotTest> mSceneTask;
    TovSpriteSurface mFill;
    std::uint32_t mSceneColor = 0;
    int mFadeFrames = -1;
};

// The colours are 0xAARRGGBB, all opaque.
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kGreen = 0xFF00FF00u;

// At frame f the fade shows the red snapshot opaque. 18 frames later alpha is 1 - 18/36 = 0.5, so
// red 255 * 0.5 over blue 255 * 0.5 gives about (128, 0, 128) everywhere. The second fade
// snapshots that purple, reaches alpha 0 at f + 36 showing green, and is released one frame later.
TEST_F(TransitionScreenshotTest, HalfwayThroughAFadeBothScreensShowAtHalf) {
    mSceneColor = kRed;
    RunFrames(1);
    mSceneColor = kBlue;
    mFadeFrames = 36;
    RunFrames(1);
    EXPECT_TRUE(Near(screenshot::ReadBackBuffer(), 320, 240, 255, 0, 0)) << "frame f: the snapshot is opaque";

    RunFrames(18);
    const auto half = screenshot::Save("transition-half");
    EXPECT_TRUE(Near(half, 320, 240, 128, 0, 128)) << "frame f + 18 of 36: alpha 1/2 over blue";
    EXPECT_TRUE(Near(half, 0, 0, 128, 0, 128));
    EXPECT_TRUE(Near(half, 639, 479, 128, 0, 128));

    // A new fade now starts from a snapshot that holds the half-faded screen, fully opaque.
    mSceneColor = kGreen;
    mFadeFrames = 36;
    RunFrames(1);
    EXPECT_TRUE(Near(screenshot::ReadBackBuffer(), 320, 240, 128, 0, 128));
    RunFrames(36);
    EXPECT_TRUE(Near(screenshot::ReadBackBuffer(), 320, 240, 0, 255, 0)) << "frame f + 36: alpha 0";
    EXPECT_TRUE(mTransition.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(mTransition.IsRunning()) << "released in frame f + 37";
}

// A white frame comes first so that a stale picture would show. With no fade asked for, a frame
// with no scene must read opaque black in every pixel.
TEST_F(TransitionScreenshotTest, AFrameWithNothingDrawnIsOpaqueBlack) {
    mSceneColor = 0xFFFFFFFFu;
    RunFrames(1);
    mSceneColor = 0;
    RunFrames(1);
    const auto px = screenshot::Save("blank-frame");
    ASSERT_EQ(px.size(), 640u * 480u);
    std::size_t other = 0;
    for (const std::uint32_t c : px)
        other += c != 0xFF000000u;
    EXPECT_EQ(other, 0u);
}

TEST_F(TransitionScreenshotTest, TheCursorHotSpotLandsOnThePointerAboveTheFade) {
    constexpr std::uint32_t kBody = 0xFF00FF00u;
    constexpr std::uint32_t kHotSpot = 0xFFFFFF00u;
    // This is an 8x8 picture: green body, with a single yellow texel at (3, 2) marking the hot
    // spot.
    const std::string picture = shelltest::WriteFixture("hot.dgf", BuildDgf(shelltest::Picture(8, 8, [](int x, int y) {
                                                            return x == 3 && y == 2 ? kHotSpot : kBody;
                                                        })));
    SprSheet sheet;
    sheet.pictures = {picture};
    // The cell's last two values are the hot spot (3, 2). With the pointer at (100, 80), the
    // picture's corners land at (97, 78) and (104, 85).
    sheet.cells = {shelltest::Cell(0, 0, 8, 8, 3, 2)};
    sheet.animations = {{{0, 0}}};
    const std::string sheetPath = shelltest::WriteFixture("hot.spr", SprWriter::BuildSpr(sheet));

    shelltest::ScopedInput input;
    input.Get().SetMousePosition(100, 80);
    MouseCursor cursor;
    cursor.SetWindow(nullptr, TovRect{0, 0, 640, 480});
    ASSERT_EQ(cursor.Start(priority::kMouseMove, priority::kMouseDraw, true), 0);
    cursor.LoadSprite(sheetPath.c_str());
    cursor.SetShape(0);

    mSceneColor = kRed;
    RunFrames(1);
    mSceneColor = kBlue;
    mFadeFrames = 36;
    // One frame starts the fade and 18 more bring it to alpha 1/2, so pixels just outside the
    // cursor read the same purple as in the halfway test.
    RunFrames(19);
    const auto px = screenshot::Save("cursor");
    EXPECT_TRUE(Near(px, 100, 80, 255, 255, 0)) << "the hot-spot texel";
    EXPECT_TRUE(Near(px, 97, 78, 0, 255, 0)) << "the sheet's top-left texel";
    EXPECT_TRUE(Near(px, 104, 85, 0, 255, 0)) << "the sheet's bottom-right texel";
    EXPECT_TRUE(Near(px, 96, 78, 128, 0, 128)) << "left of the cursor: the fade";
    EXPECT_TRUE(Near(px, 105, 85, 128, 0, 128)) << "right of the cursor: the fade";
}

} // namespace
