// The effect icon: each motion's recorded draws at the frames its timings name, switching and clearing
// the motion, and mirroring that turns only the base cell. Also the tween every motion is built on.
#include "tests/support/SlotSheets.h"

#include "engine/sprite/TovSprite.h"
#include "engine/util/TovRandom.h"
#include "game/shell/EffectIcon.h"
#include "game/shell/IconEffects.h"
#include "game/shell/LinearTween.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace slotsheets;

// Every draw uses this point, and the expected positions are offsets from it.
constexpr int kX = 300;
constexpr int kY = 200;

// What one draw should show: the cell of the icon sheet, its draw point, and its scale and alpha.
struct Expect {
    // The cell is counted from kIconFirst in the sheet's slots.
    int cell;
    int x, y;
    // Scale is checked as the drawn width, kSlotSize times scale; alpha is checked to within 0.01.
    float scale = 1.0f;
    float alpha = 1.0f;
};

// The draws of one frame, after `frame` updates.
struct Frame {
    // Updates counted from SetEffect; the frames of a case must go up, because Check only runs
    // more updates.
    int frame;
    std::vector<Expect> draws;
};

struct TypeCase {
    const char* name;
    int type;
    std::vector<Frame> frames;
};

// Uses a Null device that records draws instead of showing them; WriteGameSheets puts the icon
// sheet in place before each test.
class EffectIconTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(platform::gfx::Backend::Null);
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
        WriteGameSheets();
    }
    void TearDown() override {
        // The icon is released before the sprite cache is checked, so the check shows that the
        // icon gave back every sprite it loaded.
        mIcon.reset();
        EXPECT_TRUE(TovSprite::Cache().empty());
        GraphicsFixture::TearDown();
    }
    // The reference cast throws std::bad_cast if the device is not a Null one.
    platform::gfx::NullDevice& Null() { return dynamic_cast<platform::gfx::NullDevice&>(*mDevice.GetDevice()); }

    // The records are cleared first, so the decoded list holds only this call's draws.
    std::vector<SlotDraw> DrawOnce(bool mirrored = false) {
        Null().ClearRecords();
        mIcon->Draw(kX, kY, mirrored);
        return DecodeAll(Null());
    }

    void Check(const TypeCase& c) {
        // A new icon for each case, so its counters start at zero.
        mIcon = std::make_unique<EffectIcon>();
        mIcon->Load();
        mIcon->SetEffect(c.type);
        int done = 0;
        for (const Frame& f : c.frames) {
            // The done counter carries over between frames, so each frame adds only the updates
            // since the last one.
            for (; done < f.frame; ++done) {
                mIcon->Update();
            }
            const std::vector<SlotDraw> got = DrawOnce();
            ASSERT_EQ(got.size(), f.draws.size()) << c.name << " frame " << f.frame;
            for (std::size_t i = 0; i < got.size(); ++i) {
                const Expect& e = f.draws[i];
                const std::string where =
                    std::string(c.name) + " frame " + std::to_string(f.frame) + " draw " + std::to_string(i);
                EXPECT_EQ(got[i].slot, kIconFirst + e.cell) << where;
                EXPECT_NEAR(got[i].cx, e.x, 1e-3) << where;
                EXPECT_NEAR(got[i].cy, e.y, 1e-3) << where;
                if (e.cell != 8) { // the hop mark is tilted; its box is not its size
                    EXPECT_NEAR(got[i].width, kSlotSize * e.scale, 1e-3) << where;
                }
                EXPECT_NEAR(got[i].alpha, e.alpha, 0.01) << where;
                // Check always draws unmirrored.
                EXPECT_FALSE(got[i].mirrored) << where;
            }
        }
    }

    std::unique_ptr<EffectIcon> mIcon;
};

TEST(LinearTweenTest, ValueAndLoopingFollowTheRamp) {
    LinearTweenInt t;
    // Value works out as from plus the integer quotient (to - from) * counter / duration, with the
    // counter clamped to 0..duration: at 5 it is -3 + 30/30 = -2, at 29 it is -3 + 174/30 = 2, at
    // 1 it is -3 + 6/30 = -3.
    t.Start(-3, 3, 30);
    struct Case {
        int counter, value;
    };
    for (const Case& c :
         {Case{-5, -3}, Case{0, -3}, Case{1, -3}, Case{5, -2}, Case{15, 0}, Case{29, 2}, Case{30, 3}, Case{45, 3}}) {
        t.counter = c.counter;
        EXPECT_EQ(t.Value(), c.value) << "counter " << c.counter;
    }
    LinearTweenInt wide;
    wide.Start(0, 2000000000, 1000000);
    wide.counter = 999999;
    // 2000000000 times 999999 does not fit in 32 bits; divided by 1000000 it gives 1999998000.
    EXPECT_EQ(wide.Value(), 1999998000) << "the product does not overflow";
    // With zero duration, from is moved to the target, so the value is 9 at once.
    t.Start(5, 9, 0);
    EXPECT_EQ(t.from, 9);
    EXPECT_EQ(t.Value(), 9);
    t.Reset(4);
    EXPECT_EQ(t.Value(), 4);
    EXPECT_TRUE(t.IsFinished());
    LinearTweenInt loop;
    // With duration 20, StepLoop counts to 19 and the 20th step wraps back to 0.
    loop.Start(0, 2, 20);
    for (int i = 0; i < 19; ++i)
        loop.StepLoop();
    EXPECT_EQ(loop.counter, 19);
    loop.StepLoop();
    EXPECT_EQ(loop.counter, 0);
    LinearTweenFloat f;
    f.Start(0.0f, 6.0f, 240);
    f.counter = 60;
    // Floats use the same ramp: 6 * 60 / 240 = 1.5.
    EXPECT_FLOAT_EQ(f.Value(), 1.5f);
}

TEST_F(EffectIconTest, EachTypeDrawsItsCellsAtItsTimings) {
    const int x = kX, y = kY;
    // Types 1 to 7 in order. For example, dots adds one cell 6 at each 30 frames, at x-7, x-1 and
    // x+5, and shows only the base again at 120; blink hides cell 5 from frame 31 to 41.
    const TypeCase cases[] = {
        {"dots",
         1,
         {{0, {{0, x, y}}},
          {29, {{0, x, y}}},
          {30, {{0, x, y}, {6, x - 7, y}}},
          {60, {{0, x, y}, {6, x - 7, y}, {6, x - 1, y}}},
          {90, {{0, x, y}, {6, x - 7, y}, {6, x - 1, y}, {6, x + 5, y}}},
          {119, {{0, x, y}, {6, x - 7, y}, {6, x - 1, y}, {6, x + 5, y}}},
          {120, {{0, x, y}}}}},
        {"blink",
         2,
         {{0, {{2, x, y}, {5, x, y}}},
          {30, {{2, x, y}, {5, x, y}}},
          {31, {{2, x, y}}},
          {41, {{2, x, y}}},
          {42, {{2, x, y}, {5, x, y}}}}},
        {"shake",
         3,
         {{0, {{0, x, y}, {7, x + 3, y}}},
          {30, {{0, x, y}, {7, x + 3, y}}},
          {31, {{0, x, y}, {7, x - 3, y}}},
          {61, {{0, x, y}, {7, x - 3, y}}},
          {62, {{0, x, y}, {7, x + 3, y}}}}},
        {"hop",
         4,
         {{0, {{0, x, y}, {8, x, y + 1}}},
          {4, {{0, x, y}, {8, x, y + 1}}},
          {5, {{0, x, y}, {8, x - 1, y}}},
          {12, {{0, x, y}, {8, x - 2, y - 1}}},
          {27, {{0, x, y}, {8, x + 1, y}}},
          {30, {{0, x, y}, {8, x + 2, y - 1}}},
          {40, {{0, x, y}, {8, x, y + 1}}}}},
        {"zoom step",
         5,
         {{0, {{3, x, y}, {4, x, y, 1.0f}}},
          {7, {{3, x, y}, {4, x, y, 1.0f}}},
          {8, {{3, x, y}, {4, x, y, 1.3f}}},
          {15, {{3, x, y}, {4, x, y, 1.3f}}},
          {16, {{3, x, y}, {4, x, y, 1.0f}}}}},
        {"drop and fade",
         6,
         {{0, {{1, x, y}, {9, x, y - 8, 1, 1.0f}}},
          {10, {{1, x, y}, {9, x, y - 4, 1, 1.0f}}},
          {20, {{1, x, y}, {9, x, y, 1, 1.0f}}},
          {21, {{1, x, y}, {9, x, y, 1, 1.0f}}},
          {31, {{1, x, y}, {9, x, y, 1, 0.5f}}},
          {41, {{1, x, y}, {9, x, y, 1, 0.0f}}},
          {72, {{1, x, y}, {9, x, y, 1, 0.0f}}},
          {73, {{1, x, y}, {9, x, y - 8, 1, 1.0f}}}}},
        {"pulse",
         7,
         {{0, {{0, x, y}, {10, x, y, 1.0f}}},
          {10, {{0, x, y}, {10, x, y, 1.15f}}},
          {20, {{0, x, y}, {10, x, y, 1.3f}}},
          {21, {{0, x, y}, {10, x, y, 1.3f}}},
          {36, {{0, x, y}, {10, x, y, 1.15f}}},
          {51, {{0, x, y}, {10, x, y, 1.0f}}},
          {52, {{0, x, y}, {10, x, y, 1.0f}}},
          {67, {{0, x, y}, {10, x, y, 1.15f}}}}},
    };
    for (const TypeCase& c : cases) {
        Check(c);
    }
}

TEST_F(EffectIconTest, RandomTypeChangesItsMotionEvery21Frames) {
    // Draw values: creation 0 -> type 1, then 2 -> type 3, then 7 -> type 2 (7 mod 6 = 1).
    TovScriptedRandom scripted({0, 2, 7});
    // For this scope, every TovRandom draw comes from the scripted values.
    TovRandom::Scoped use(scripted);
    const int x = kX, y = kY;
    // Type 8 starts on type 1, switches to shake (cell 7) at frame 21 and to blink at frame 42.
    Check({"random",
           8,
           {{0, {{0, x, y}}},
            {20, {{0, x, y}}},
            {21, {{0, x, y}, {7, x + 3, y}}},
            {41, {{0, x, y}, {7, x + 3, y}}},
            {42, {{2, x, y}, {5, x, y}}}}});
    EXPECT_EQ(scripted.Drawn(), 3u) << "every pick comes from the one generator";
}

TEST_F(EffectIconTest, SettingTypesKeepsClearsAndRestarts) {
    mIcon = std::make_unique<EffectIcon>();
    mIcon->Load();
    EXPECT_TRUE(DrawOnce().empty()) << "no motion at first";
    mIcon->SetEffect(3);
    // The pointer is kept to show that the effect object itself stays.
    const IconEffect* shake = mIcon->GetEffect();
    for (int i = 0; i < 31; ++i)
        mIcon->Update();
    // These values leave the running shake as it was: after 31 updates it is still in its x-3
    // phase.
    for (int keep : {9, -1, 100}) {
        mIcon->SetEffect(keep);
        EXPECT_EQ(mIcon->GetEffect(), shake) << keep;
    }
    EXPECT_NEAR(DrawOnce()[1].cx, kX - 3, 1e-3);
    // Setting the type that is already running starts it again at x+3.
    mIcon->SetEffect(3);
    EXPECT_NEAR(DrawOnce()[1].cx, kX + 3, 1e-3) << "the same type starts again";
    // Type 0 clears the motion; one update later nothing is drawn.
    mIcon->SetEffect(0);
    mIcon->Update();
    EXPECT_TRUE(DrawOnce().empty());
}

TEST_F(EffectIconTest, MirroringTurnsOnlyTheBaseCell) {
    mIcon = std::make_unique<EffectIcon>();
    mIcon->Load();
    for (int type = 1; type <= 7; ++type) {
        mIcon->SetEffect(type);
        const std::vector<SlotDraw> got = DrawOnce(true);
        ASSERT_GE(got.size(), 1u) << type;
        EXPECT_TRUE(got[0].mirrored) << type;
        for (std::size_t i = 1; i < got.size(); ++i)
            EXPECT_FALSE(got[i].mirrored) << type;
        // Mirroring applies to one Draw call only; the next unmirrored call shows the base cell
        // unmirrored.
        EXPECT_FALSE(DrawOnce(false)[0].mirrored) << type;
    }
}

// Without Load there is no sheet, so nothing is drawn even with a type set and an update run.
TEST_F(EffectIconTest, AMissingSheetDrawsNothing) {
    EffectIcon icon;
    icon.SetEffect(1);
    icon.Update();
    Null().ClearRecords();
    icon.Draw(kX, kY, false);
    EXPECT_TRUE(Null().Draws().empty());
}

} // namespace
