/*
 * Tests TovMouse against a fake input source. A fresh mouse reports nothing. Update polls the
 * source once per frame and reports a press only on the frame a button goes from up to down.
 * Buttons 0 and 1 are tracked separately and other indices are ignored. IsInside follows a set
 * area whose right and bottom edges are excluded.
 */
#include "engine/util/TovMouse.h"

#include <gtest/gtest.h>

namespace {

// The test writes x, y and down directly before each Update, and only buttons 0 and 1 have state
// here.
class FakeMouseSource : public TovMouseSource {
public:
    int GetMouseX() const override { return x; }
    int GetMouseY() const override { return y; }
    bool IsMouseButtonDown(int button) const override { return down[button]; }
    int x = 0;
    int y = 0;
    bool down[2] = {};
};

TEST(TovMouse, ConstructedClear) {
    TovMouse mouse;
    EXPECT_FALSE(mouse.IsPressed(0));
    EXPECT_FALSE(mouse.IsDown(1));
    EXPECT_EQ(mouse.GetX(), 0);
    EXPECT_FALSE(mouse.IsInside());
    EXPECT_EQ(mouse.GetAreaRight(), 0);
}

TEST(TovMouse, PressReportedOnlyInFirstFrameOfHoldAndAgainAfterRelease) {
    TovMouse mouse;
    FakeMouseSource source;
    // Left button per frame, and whether the frame reports a new press.
    const bool held[] = {false, true, true, true, false, true, false};
    // Frame 5 follows a release in frame 4, so holding again counts as a new press.
    const bool pressed[] = {false, true, false, false, false, true, false};
    for (int frame = 0; frame < 7; ++frame) {
        source.down[0] = held[frame];
        mouse.Update(source);
        EXPECT_EQ(mouse.IsPressed(0), pressed[frame]) << "frame " << frame;
        EXPECT_EQ(mouse.IsDown(0), held[frame]) << "frame " << frame;
        EXPECT_FALSE(mouse.IsPressed(1));
    }
}

TEST(TovMouse, ButtonsAreIndependentAndOthersIgnored) {
    TovMouse mouse;
    // SetButton sets a button state without a source, and a first down on a clear mouse counts as
    // a press.
    mouse.SetButton(1, true);
    mouse.SetButton(0, false);
    EXPECT_TRUE(mouse.IsPressed(1));
    EXPECT_FALSE(mouse.IsPressed(0));
    mouse.SetButton(2, true);
    mouse.SetButton(-1, true);
    EXPECT_FALSE(mouse.IsDown(2));
    EXPECT_FALSE(mouse.IsPressed(-1));
}

TEST(TovMouse, InsideFollowsAreaWithFarEdgesExcluded) {
    TovMouse mouse;
    mouse.SetArea(0, 0, 640, 480);
    mouse.SetPosition(0, 0);
    EXPECT_TRUE(mouse.IsInside());
    mouse.SetPosition(639, 479);
    EXPECT_TRUE(mouse.IsInside());
    mouse.SetPosition(640, 100);
    EXPECT_FALSE(mouse.IsInside());
    mouse.SetPosition(100, 480);
    EXPECT_FALSE(mouse.IsInside());
    mouse.SetPosition(-1, 100);
    EXPECT_FALSE(mouse.IsInside());
    // The position is kept even when it lies outside the area.
    EXPECT_EQ(mouse.GetX(), -1);
    EXPECT_EQ(mouse.GetY(), 100);
}

} // namespace
