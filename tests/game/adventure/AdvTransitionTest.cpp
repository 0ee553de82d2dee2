// The transitions' own arithmetic: wipe edges per frame and the corner alphas per direction, the
// fade's alpha, and which page-turn halves are drawn at which angle.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "game/adventure/AdvFadeTransition.h"
#include "game/adventure/AdvGradientWipe.h"
#include "game/adventure/AdvPageTurn.h"

namespace {

std::shared_ptr<AdvPicture> Picture() {
    return std::make_shared<AdvPicture>();
}

} // namespace

TEST(AdvGradientWipe, LeadingEdgeInTheFirstHalfTrailingInTheSecond) {
    struct Step {
        int leading, trailing;
        bool done;
    };
    // Two frames: half1 = 1, half2 = 1.
    AdvGradientWipe two(nullptr, Picture(), true, 0, 2);
    EXPECT_EQ(two.GetLeading(), 0);
    EXPECT_EQ(two.GetTrailing(), 0);
    for (const Step s : {Step{255, 0, false}, Step{255, 255, true}}) {
        two.Update();
        EXPECT_EQ(two.GetLeading(), s.leading);
        EXPECT_EQ(two.GetTrailing(), s.trailing);
        EXPECT_EQ(two.IsDone(), s.done);
    }
    // One frame: half1 = 0 is fixed at 255, so only the trailing edge changes.
    AdvGradientWipe one(nullptr, Picture(), true, 0, 1);
    EXPECT_EQ(one.GetLeading(), 255);
    EXPECT_EQ(one.GetTrailing(), 0);
    one.Update();
    EXPECT_EQ(one.GetTrailing(), 255);
    EXPECT_TRUE(one.IsDone());
    // Wiping out runs 255 -> 0; a fixed half is 0.
    AdvGradientWipe out(nullptr, Picture(), false, 0, 1);
    EXPECT_EQ(out.GetLeading(), 0);
    EXPECT_EQ(out.GetTrailing(), 255);
    // Four frames, half way: the leading edge has arrived, the trailing one not yet.
    AdvGradientWipe four(nullptr, Picture(), true, 0, 4);
    four.Update();
    EXPECT_EQ(four.GetLeading(), 127);
    four.Update();
    EXPECT_EQ(four.GetLeading(), 255);
    EXPECT_EQ(four.GetTrailing(), 0);
}

TEST(AdvGradientWipe, CornerAlphasPerDirection) {
    // After the first of two frames: a1 = 255 (leading), a2 = 0 (trailing).
    struct Case {
        int direction;
        std::array<int, 4> corners; // top-left, top-right, bottom-left, bottom-right
    };
    for (const Case& c :
         {Case{0, {255, 0, 255, 0}}, Case{1, {0, 255, 0, 255}}, Case{2, {255, 255, 0, 0}}, Case{3, {0, 0, 255, 255}}}) {
        auto to = Picture();
        AdvGradientWipe wipe(nullptr, to, true, c.direction, 2);
        wipe.Update();
        EXPECT_EQ(wipe.CornerAlphas(), c.corners) << "direction " << c.direction;
        // Drawing leaves the alphas on the picture's surface.
        wipe.Draw(0, 0, 1, 1, 0, 0, 0);
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(int(to->surface.GetColor(corner) >> 24), c.corners[corner]) << c.direction << "/" << corner;
    }
}

TEST(AdvFadeTransition, HalfWayIsHalfAlpha) {
    AdvFadeTransition in(Picture(), Picture(), 0.0f, 1.0f, 30);
    for (int i = 0; i < 15; ++i)
        in.Update();
    EXPECT_FLOAT_EQ(in.GetAlpha(), 0.5f);
    EXPECT_FALSE(in.IsDone());
    for (int i = 0; i < 15; ++i)
        in.Update();
    EXPECT_TRUE(in.IsDone());
    EXPECT_FLOAT_EQ(in.GetAlpha(), 1.0f);
    AdvFadeTransition instant(nullptr, Picture(), 1.0f, 0.0f, 0);
    EXPECT_TRUE(instant.IsDone());
    EXPECT_FLOAT_EQ(instant.GetAlpha(), 0.0f);
}

TEST(AdvPageTurn, HalvesAndAnglesEitherSideOfTheEdgeOnPoint) {
    const float pi = AdvPageTurn::kPi;
    AdvPageTurn turn(Picture(), Picture(), 4);
    // Frame 0: angle 0, the old top half plain on top of the new top half.
    auto plan = turn.Plan();
    EXPECT_EQ(plan[0].half, AdvPageTurn::kToTop);
    EXPECT_EQ(plan[1].half, AdvPageTurn::kFromTop);
    EXPECT_FLOAT_EQ(plan[1].pitch, 0.0f);
    EXPECT_EQ(plan[2].half, AdvPageTurn::kFromBottom);
    // Frame 1: -pi/4, the old top half turning.
    turn.Update();
    plan = turn.Plan();
    EXPECT_EQ(plan[1].half, AdvPageTurn::kFromTop);
    EXPECT_FLOAT_EQ(plan[1].pitch, -pi / 4);
    // Frame 2: exactly -pi/2 is past the edge-on point: the new bottom half at -pi/2 + pi.
    turn.Update();
    plan = turn.Plan();
    EXPECT_EQ(plan[0].half, AdvPageTurn::kToTop);
    EXPECT_EQ(plan[1].half, AdvPageTurn::kFromBottom);
    EXPECT_EQ(plan[2].half, AdvPageTurn::kToBottom);
    EXPECT_FLOAT_EQ(plan[2].pitch, pi / 2);
    // Frame 3: -3pi/4, the new bottom half a quarter turn from lying flat.
    turn.Update();
    EXPECT_NEAR(turn.Plan()[2].pitch, pi / 4, 1e-6);
    EXPECT_FALSE(turn.IsDone());
    turn.Update();
    EXPECT_TRUE(turn.IsDone());
    EXPECT_NEAR(turn.Plan()[2].pitch, 0.0f, 1e-6);
}
