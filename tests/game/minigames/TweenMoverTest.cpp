// The caption letters' key mover: track values, when a key ends, the trail, and the movers without keys.
#include "game/minigames/common/TweenMover.h"

#include <gtest/gtest.h>

namespace {

void Steps(TweenMover& m, int n) {
    for (int i = 0; i < n; ++i)
        m.Step();
}

// After 5 steps of a 20-frame key, x is 100*5/20 = 25 and y is 50*5/20 = 12.5, shown as 12. After
// 19 steps, x is 95, y is 47, the angle is 85.5 degrees and the key is done.
TEST(TweenMoverTest, TrackTable) {
    struct Case {
        const char* name;
        int frames, angleFrames, steps;
        int x, y;
        float angle;
        bool done;
    };
    // A key (0, 0) -> (100, 50) over `frames`, angle 0 -> 90 degrees over `angleFrames`.
    const Case cases[] = {
        {"one-frame angle track stays at from", 20, 1, 5, 25, 12, 0.0f, false},
        {"shown at counter n - 1 on its last step", 20, 20, 19, 95, 47, 90 * 19 / 20.0f, true},
        {"zero-frame x track shows to and never ends", 0, 1, 100, 100, 50, 0.0f, false},
    };
    for (const Case& c : cases) {
        TweenMover m;
        m.AddMove(0, 0, 100, 50, c.frames, 0, 90, c.angleFrames);
        Steps(m, c.steps);
        int x = -1, y = -1;
        m.GetPosition(x, y);
        EXPECT_EQ(x, c.x) << c.name;
        EXPECT_EQ(y, c.y) << c.name;
        // GetAngle reads in radians, and the factor turns the table's degrees into radians.
        EXPECT_NEAR(m.GetAngle(), c.angle * 0.017453292f, 1e-5f) << c.name;
        EXPECT_EQ(m.IsDone(), c.done) << c.name;
    }
}

// The 20-frame key ends after 19 steps, making index 1 current. Nine steps into the 10-frame key,
// y is 176 + 64*9/10 = 233.6, shown as 233. The appended key's first step then gives 240 + 100/10
// = 250.
TEST(TweenMoverTest, ADoneMoverKeepsItsLastKeyAndMovesAgainWhenOneIsAppended) {
    TweenMover m;
    m.AddMove(0, 544, 0, 176, 20, 0, 0, 1);
    m.AddMove(0, 176, 0, 240, 10, 0, 0, 1);
    Steps(m, 19);
    EXPECT_EQ(m.GetIndex(), 1);
    Steps(m, 9);
    ASSERT_TRUE(m.IsDone());
    int x = 0, y = 0;
    m.GetPosition(x, y);
    EXPECT_EQ(y, 233) << "a drop rests at 233, the last shown value of its 10-frame key";
    Steps(m, 5);
    m.GetPosition(x, y);
    EXPECT_EQ(y, 233);
    m.AddMove(0, 240, 0, 340, 10, 0, 0, 1);
    EXPECT_FALSE(m.IsDone());
    m.Step();
    m.GetPosition(x, y);
    EXPECT_EQ(y, 250) << "the appended key moves at once";
}

TEST(TweenMoverTest, WithoutKeysItIsDoneAtTheOrigin) {
    TweenMover m;
    EXPECT_TRUE(m.IsDone());
    int x = 7, y = 7;
    m.GetPosition(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    m.Step();
    m.Draw(); // no surface, no keys: nothing happens
}

// The front counter of 11 is 70 - 60 + 1: once the trail holds 60 entries, each step drops the
// oldest.
TEST(TweenMoverTest, TheTrailGrowsToSixtyAndShrinksOneEntryAFrameWhenOff) {
    TweenMover m;
    m.AddMove(0, 0, 1000, 0, 200, 0, 0, 1);
    m.SetTrail(true);
    Steps(m, 70);
    EXPECT_EQ(m.GetHistory().size(), 60u);
    EXPECT_EQ(m.GetHistory().back().x.counter, 70);
    EXPECT_EQ(m.GetHistory().front().x.counter, 11);
    m.SetTrail(false);
    Steps(m, 3);
    EXPECT_EQ(m.GetHistory().size(), 57u);
    Steps(m, 100);
    EXPECT_TRUE(m.GetHistory().empty());
}

} // namespace
