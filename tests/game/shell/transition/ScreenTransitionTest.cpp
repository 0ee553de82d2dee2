// The screen transition on the headless device: the fade's alpha frame by frame, restarts, and the
// snapshot quad's position.
#include "game/shell/ScreenTransition.h"
#include "engine/task/TovTaskManager.h"
#include "game/shell/FadeEffect.h"
#include "platform/gfx/NullDevice.h"
#include "tests/support/GraphicsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace gfx = platform::gfx;

class ScreenTransitionTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(gfx::Backend::Null);
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
    }

    gfx::NullDevice& Null() { return dynamic_cast<gfx::NullDevice&>(*mDevice.GetDevice()); }

    // The fade's alpha as drawn this frame; -1 when no transition runs.
    static float AlphaOf(const ScreenTransition& transition) {
        const auto* fade = dynamic_cast<const FadeEffect*>(transition.GetEffect());
        return fade != nullptr ? fade->GetAlpha() : -1.0f;
    }

    TovTaskManager::Scoped mTasks;
};

struct FadeCase {
    int frames;
    std::vector<std::pair<int, float>> alphaAt; // frame after the start -> alpha; -1: released
};

TEST_F(ScreenTransitionTest, FadeAlphaFrameByFrame) {
    // The fade starts in frame f after the transition's move, as the router starts it.
    // clang-format off
    const FadeCase cases[] = {
        {36, {{0, 1.0f}, {1, 1.0f - 1.0f / 36}, {18, 0.5f}, {35, 1.0f / 36}, {36, 0.0f}, {37, -1.0f}}},
        {0,  {{0, 0.0f}, {1, -1.0f}}},
    };
    // clang-format on
    for (const FadeCase& c : cases) {
        ScreenTransition transition;
        ASSERT_EQ(transition.Start(0x40400000, 0x9d000000, false), 0);
        std::size_t next = 0;
        for (int k = 0; next < c.alphaAt.size(); ++k) {
            transition.Move();
            if (k == 0) {
                EXPECT_EQ(transition.Begin(ScreenTransition::kFade, c.frames), 0);
            }
            Null().ClearRecords();
            transition.Draw();
            if (c.alphaAt[next].first != k)
                continue;
            const float expected = c.alphaAt[next++].second;
            EXPECT_NEAR(AlphaOf(transition), expected, 1e-5f) << "n=" << c.frames << " frame f+" << k;
            EXPECT_EQ(Null().Draws().size(), expected < 0 ? 0u : 1u) << "n=" << c.frames << " frame f+" << k;
        }
    }
}

TEST_F(ScreenTransitionTest, BeginDuringAFadeRestartsOpaqueOnANewSnapshot) {
    ScreenTransition transition;
    ASSERT_EQ(transition.Start(0x40400000, 0x9d000000, false), 0);
    ASSERT_EQ(transition.Begin(ScreenTransition::kFade, 36), 0);
    const TransitionEffect* first = transition.GetEffect();
    for (int k = 0; k < 18; ++k)
        transition.Move();
    EXPECT_NEAR(AlphaOf(transition), 0.5f, 1e-5f);

    ASSERT_EQ(transition.Begin(ScreenTransition::kFade, 36), 0);
    EXPECT_NE(transition.GetEffect(), first) << "a new fade replaces the running one";
    EXPECT_EQ(AlphaOf(transition), 1.0f);
    EXPECT_EQ(transition.GetEffect()->GetTexture(), &transition.GetSnapshot());

    // Any other kind restarts the running effect; with none it does nothing.
    for (int k = 0; k < 10; ++k)
        transition.Move();
    const TransitionEffect* second = transition.GetEffect();
    EXPECT_EQ(transition.Begin(7, 12), 0);
    EXPECT_EQ(transition.GetEffect(), second);
    EXPECT_EQ(AlphaOf(transition), 1.0f);
    EXPECT_EQ(dynamic_cast<const FadeEffect*>(second)->GetDuration(), 12);
    ScreenTransition idle;
    EXPECT_EQ(idle.Begin(7, 12), 0);
    EXPECT_FALSE(idle.IsRunning());
}

TEST_F(ScreenTransitionTest, TheSpriteOffsetMovesTheSnapshotOriginToMinusPointTwo) {
    std::vector<gfx::RecordedVertex> drawn[2];
    for (const bool offset : {false, true}) {
        ScreenTransition transition;
        transition.SetSpriteOffset(offset);
        ASSERT_EQ(transition.Begin(ScreenTransition::kFade, 36), 0);
        const auto* fade = dynamic_cast<const FadeEffect*>(transition.GetEffect());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->GetSurface().GetOriginX(), offset ? -0.2f : 0.0f);
        EXPECT_FLOAT_EQ(fade->GetSurface().GetOriginY(), offset ? -0.2f : 0.0f);
        EXPECT_EQ(fade->GetSurface().GetSourceWidth(), 640);
        EXPECT_EQ(fade->GetSurface().GetSourceHeight(), 480);
        Null().ClearRecords();
        transition.Draw();
        ASSERT_EQ(Null().Draws().size(), 1u);
        drawn[offset] = Null().Draws()[0].vertices;
    }
    // The origin at (-0.2, -0.2) puts the picture's corner 0.2 pixel right of and below the drawing
    // position: every vertex moves by that much on both axes.
    ASSERT_EQ(drawn[0].size(), drawn[1].size());
    ASSERT_FALSE(drawn[0].empty());
    for (std::size_t i = 0; i < drawn[0].size(); ++i) {
        EXPECT_NEAR(drawn[1][i].x - drawn[0][i].x, 0.2f, 1e-4f) << i;
        EXPECT_NEAR(drawn[1][i].y - drawn[0][i].y, 0.2f, 1e-4f) << i;
        EXPECT_EQ(drawn[1][i].u, drawn[0][i].u) << i;
    }
}

} // namespace
