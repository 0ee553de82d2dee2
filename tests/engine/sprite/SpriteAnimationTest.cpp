// Animation timing and jumps: frame i shows for its duration + 1 updates; a jump continues at the
// frame it names; one that leads outside the animation or onto another jump ends the animation
// where it stands instead of looping or reading past the frames.
#include "SpriteTestSupport.h"

#include "engine/sprite/TovSpriteCache.h"

namespace {

using namespace spritetest;

class SpriteAnimationTest : public SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        SprSheet s;
        s.pictures = {"g2s/none.dgf"}; // never drawn here; a missing picture does not fail the sheet
        for (int i = 0; i < 8; ++i)
            s.cells.push_back({0, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0, 0});
        s.animations = {
            {{4, 10}, {5, 10}, {-1, 0}}, // 0: cells 4 and 5 in turn forever
            {{1, 0}, {2, 2}, {3, 1}},    // 1: runs once
            {{1, 0}, {-1, 5}},           // 2: jump outside the animation
            {{1, 0}, {-1, 2}, {-1, 0}},  // 3: jump onto a jump
            {},                          // 4: no frames
            {{-1, 1}, {6, 0}},           // 5: opens with a jump
            {{7, 0}, {-1, 1}},           // 6: a jump onto itself
            {{-1, 0}},                   // 7: opens with a jump onto itself
        };
        WriteSheet("anim.spr", s);
        ASSERT_EQ(mSprite.Load("g2s/anim.spr"), 0);
    }
    void TearDown() override {
        mSprite.Release();
        SpriteFixture::TearDown();
    }

    TovSprite mSprite;
};

TEST_F(SpriteAnimationTest, FramesShowForTheirDurationPlusOneAndJumpsLoopOrEnd) {
    struct Step {
        int updates; // Update calls since SetAnimation
        int cell;
        bool end;
    };
    struct Case {
        const char* name;
        int animation;
        std::vector<Step> steps; // in rising order of updates
    };
    const Case cases[] = {
        {"loop of cells 4 and 5",
         0,
         {{0, 4, false},
          {10, 4, false},
          {11, 5, false},
          {21, 5, false},
          {22, 4, false},
          {33, 5, false},
          {44, 4, false}}},
        {"duration 0 shows for one update, then the last cell stays",
         1,
         {{0, 1, false}, {1, 2, false}, {3, 2, false}, {4, 3, false}, {5, 3, false}, {6, 3, true}, {9, 3, true}}},
        {"jump outside the animation ends it", 2, {{0, 1, false}, {1, 1, true}, {5, 1, true}}},
        {"jump onto a jump ends it", 3, {{0, 1, false}, {1, 1, true}, {4, 1, true}}},
        {"opening jump starts at its target", 5, {{0, 6, false}, {1, 6, true}}},
        {"jump onto itself ends it", 6, {{0, 7, false}, {1, 7, true}, {100, 7, true}}},
    };
    for (const Case& c : cases) {
        mSprite.SetAnimation(c.animation);
        ASSERT_EQ(mSprite.GetAnimation(), c.animation) << c.name;
        int done = 0;
        for (const Step& step : c.steps) {
            for (; done < step.updates; ++done)
                mSprite.Update();
            EXPECT_EQ(mSprite.GetCell(), step.cell) << c.name << " after " << step.updates << " updates";
            EXPECT_EQ(mSprite.IsAnimationEnd(), step.end) << c.name << " after " << step.updates << " updates";
            EXPECT_EQ(mSprite.GetCurrentSurface(), mSprite.GetSurface(step.cell)) << c.name;
        }
    }
}

TEST_F(SpriteAnimationTest, NumbersTheSheetCannotPlayLeaveTheCurrentAnimationRunning) {
    EXPECT_EQ(mSprite.GetCurrentSurface(), nullptr) << "before any animation";
    EXPECT_TRUE(mSprite.IsAnimationEnd());
    mSprite.SetAnimation(0);
    for (int i = 0; i < 3; ++i)
        mSprite.Update();
    for (int n : {-1, 8, 1000, 4 /* no frames */, 7 /* opens with a jump onto itself */}) {
        mSprite.SetAnimation(n);
        EXPECT_EQ(mSprite.GetAnimation(), 0) << n;
        EXPECT_EQ(mSprite.GetCell(), 4) << n;
        EXPECT_EQ(mSprite.GetTimeLeft(), 7) << n;
    }
    for (int i = 0; i < 8; ++i)
        mSprite.Update();
    EXPECT_EQ(mSprite.GetCell(), 5) << "the animation kept its timing";
}

TEST_F(SpriteAnimationTest, StoppedSpritesAndEmptySpritesDoNotMove) {
    mSprite.SetAnimation(1);
    mSprite.SetPlaying(false);
    for (int i = 0; i < 5; ++i)
        mSprite.Update();
    EXPECT_EQ(mSprite.GetCell(), 1);
    mSprite.SetPlaying(true);
    mSprite.Update();
    EXPECT_EQ(mSprite.GetCell(), 2);

    TovSprite empty;
    empty.SetAnimation(0);
    empty.Update();
    EXPECT_EQ(empty.GetAnimation(), -1);
    EXPECT_EQ(empty.GetCurrentSurface(), nullptr);
    EXPECT_EQ(empty.GetSurface(0), nullptr);
}

TEST_F(SpriteAnimationTest, ABrokenJumpIsLogged) {
    LogCapture log;
    mSprite.SetAnimation(2);
    mSprite.Update();
    EXPECT_NE(log.Text().find("g2s/anim.spr animation 2"), std::string::npos) << log.Text();
}

} // namespace
