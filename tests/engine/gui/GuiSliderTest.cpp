/*
 * Tests TovGUISlider, a track with a draggable thumb button. Dragging maps the pointer's offset
 * along the track to a value in the slider's range, and the slider reports each change under its
 * own id with code 6. The fixture builds a 0..10 slider 100 pixels long, and Run counts the change
 * events per frame while asserting that nothing else escapes. Grab hovers and presses the thumb at
 * its current position to start a drag. The worked numbers below follow the arithmetic in the
 * existing comments: pixels = pointer - start + grab offset + length / 11, and value = pixels *
 * range / length, clamped to the range.
 */
#include "GuiTestSupport.h"

#include "engine/gui/TovGUIManagerBase.h"
#include "engine/gui/TovGUISlider.h"

#include <gtest/gtest.h>

#include <vector>

using guitest::MouseFrame;
using guitest::Pair;
using guitest::Pairs;
using guitest::Recorder;
using guitest::RecordingFace;
using guitest::RecordingTrack;
using guitest::ScriptedMouse;

namespace {

// A 0..10 slider at (100, 200) over 100 pixels, thumb face 16 x 16, registered under id 2.
class SliderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        track = smart_ptr<RecordingTrack>(new RecordingTrack());
        // Half-extents 8 give the 16 x 16 thumb face in the fixture comment.
        thumbFace = smart_ptr<RecordingFace>(new RecordingFace(8, 8));
        slider.SetListener(smart_ptr<TovGUISlider::Listener>(track), smart_ptr<TovGUIButton::Listener>(thumbFace));
        slider.SetPosition(100, 200);
        slider.SetRange(0, 10);
        slider.SetLength(100);
        slider.SetMouse(mouse.Get());
        manager.AddParts(2, &slider);
        recorder.Attach(manager);
    }

    // Runs the frames; returns how many value-changed events the slider delivered.
    int Run(const std::vector<MouseFrame>& frames) {
        int changes = 0;
        for (const MouseFrame& frame : frames) {
            mouse.Frame(frame);
            manager.Update();
            for (const Pair& pair : recorder.Take()) {
                // Any pair other than (2, 6) fails the test here.
                EXPECT_EQ(pair, (Pair{2, 6})); // the thumb's own events stay inside the slider
                ++changes;
            }
        }
        return changes;
    }

    // Hovers and presses the thumb where it is now.
    void Grab() {
        // The thumb's position is its centre, so grabbing there leaves a grab offset of 0.
        const int x = slider.GetThumb().GetX();
        const int y = slider.GetThumb().GetY();
        // Hovering and pressing move nothing, so no change is queued, and the press starts the
        // drag.
        EXPECT_EQ(Run({{x, y, false}, {x, y, true}}), 0);
        EXPECT_TRUE(slider.IsDragging());
    }

    ScriptedMouse mouse;
    smart_ptr<RecordingTrack> track;
    smart_ptr<RecordingFace> thumbFace;
    TovGUISlider slider;
    TovGUIManagerBase manager;
    Recorder recorder;
};

TEST_F(SliderFixture, SetValueClampsPlacesTheThumbAndQueuesAChange) {
    struct Case {
        int requested;
        int stored;
        int thumbX;
    };
    // The thumb's x is 100 + value * 100 / 10, so value 7 places it at 170. Requests of 15 and -3
    // clamp to 10 and 0.
    for (const Case& c : {Case{5, 5, 150}, Case{15, 10, 200}, Case{-3, 0, 100}, Case{0, 0, 100}, Case{7, 7, 170}}) {
        slider.SetValue(c.requested);
        EXPECT_EQ(slider.GetValue(), c.stored) << c.requested;
        EXPECT_EQ(slider.GetThumb().GetX(), c.thumbX) << c.requested;
        EXPECT_EQ(slider.GetThumb().GetY(), 200) << c.requested;
        manager.Update();
        // A change is queued even when the stored value does not move, as with 0 requested after
        // 0. Dragging, by contrast, queues nothing when the value stays the same.
        EXPECT_EQ(recorder.Take(), (Pairs{{2, 6}})) << c.requested;
    }
}

TEST_F(SliderFixture, DraggingToTheEndsAndPastThem) {
    Grab();
    // 50 pixels right: 50 plus the bias 100 / 11 = 9 gives 59 pixels, value 59 * 10 / 100 = 5.
    EXPECT_EQ(Run({{150, 200, true}}), 1);
    EXPECT_EQ(slider.GetValue(), 5);
    EXPECT_EQ(slider.GetThumb().GetX(), 150);
    // The same place again changes nothing and queues nothing.
    EXPECT_EQ(Run({{150, 200, true}, {149, 200, true}}), 0);
    // At 200: 100 + 9 = 109 pixels gives 10, the maximum.
    EXPECT_EQ(Run({{200, 200, true}}), 1);
    EXPECT_EQ(slider.GetValue(), 10);
    // Beyond the end the value is clamped at 10, which is no change, so nothing is queued.
    EXPECT_EQ(Run({{260, 200, true}, {400, 200, true}}), 0);
    EXPECT_EQ(slider.GetValue(), 10);
    // At 40: -60 + 9 = -51 pixels, clamped to 0.
    EXPECT_EQ(Run({{40, 200, true}}), 1);
    EXPECT_EQ(slider.GetValue(), 0);
    EXPECT_EQ(slider.GetThumb().GetX(), 100);
}

TEST_F(SliderFixture, GrabOffsetKeepsTheThumbUnderThePointer) {
    slider.SetValue(5);
    manager.Update();
    recorder.Take();
    // Grabbed 6 pixels right of the thumb's centre (150): the grab offset is -6.
    EXPECT_EQ(Run({{156, 200, false}, {156, 200, true}}), 0);
    EXPECT_EQ(slider.GetValue(), 5);
    // Pointer at 176: 176 - 6 + 9 - 100 = 79 pixels, value 7.
    EXPECT_EQ(Run({{176, 200, true}}), 1);
    EXPECT_EQ(slider.GetValue(), 7);
}

TEST_F(SliderFixture, DragSurvivesLeavingTheThumbUntilReleased) {
    Grab();
    // Off the thumb vertically while held: the thumb reports a release, the drag goes on.
    EXPECT_EQ(Run({{130, 260, true}}), 1);
    EXPECT_TRUE(slider.IsDragging());
    // Only the x offset counts for a horizontal slider: 30 + 9 = 39 pixels gives value 3, even
    // though y 260 is off the thumb.
    EXPECT_EQ(slider.GetValue(), 3);
    // Released off the thumb: the thumb leaves and the drag ends.
    EXPECT_EQ(Run({{130, 260, false}}), 0);
    EXPECT_FALSE(slider.IsDragging());
    // After the drag ends, hovering along the track moves nothing.
    EXPECT_EQ(Run({{180, 200, false}, {190, 260, false}}), 0);
    EXPECT_EQ(slider.GetValue(), 3);
}

TEST_F(SliderFixture, ReleaseOnTheThumbEndsTheDrag) {
    Grab();
    // At 120: 20 + 9 = 29 pixels gives value 2; the second identical frame queues nothing.
    EXPECT_EQ(Run({{120, 200, true}, {120, 200, true}}), 1);
    EXPECT_EQ(slider.GetValue(), 2);
    EXPECT_EQ(Run({{120, 200, false}}), 0);
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_EQ(Run({{190, 200, false}}), 0);
    EXPECT_EQ(slider.GetValue(), 2);
}

TEST_F(SliderFixture, VerticalSliderRunsDown) {
    slider.SetVertical(true);
    slider.SetValue(4);
    EXPECT_EQ(slider.GetThumb().GetX(), 100);
    // A vertical slider moves the thumb along y instead: 200 + 4 * 10 = 240, while x stays at the
    // slider's 100.
    EXPECT_EQ(slider.GetThumb().GetY(), 240);
    manager.Update();
    recorder.Take();
    Grab();
    EXPECT_EQ(Run({{100, 300, true}}), 1);
    // At y 300: 300 - 200 + 9 = 109 pixels gives the maximum 10, with the thumb at the track's
    // end.
    EXPECT_EQ(slider.GetValue(), 10);
    EXPECT_EQ(slider.GetThumb().GetY(), 300);
}

TEST_F(SliderFixture, DrawsTrackAndThumbWhereTheyAre) {
    slider.SetValue(3);
    manager.Draw();
    EXPECT_EQ(track->draws, (std::vector<Pair>{{100, 200}}));
    EXPECT_EQ(thumbFace->draws, (std::vector<Pair>{{130, 200}}));
    // Each listener was loaded exactly once, when SetListener was called in the fixture.
    EXPECT_EQ(track->loads, 1);
    EXPECT_EQ(thumbFace->calls.front(), "Load");
}

TEST_F(SliderFixture, EmptyRangeOrZeroLengthNeverDividesByZero) {
    // With minimum equal to maximum, any value clamps to 3, and the thumb stays at the track's
    // start.
    slider.SetRange(3, 3);
    slider.SetValue(7);
    EXPECT_EQ(slider.GetValue(), 3);
    EXPECT_EQ(slider.GetThumb().GetX(), 100);
    manager.Update();
    recorder.Take();
    Grab();
    // Dragging either way leaves the value at 3 and queues nothing.
    EXPECT_EQ(Run({{180, 200, true}, {40, 200, true}}), 0);
    EXPECT_EQ(slider.GetValue(), 3);
    // Releases and moves away from the thumb so that the next Grab starts from a fresh hover.
    Run({{40, 200, false}, {0, 0, false}});

    slider.SetRange(0, 10);
    // With a length of 0 the thumb stays at x 100 whatever the value, and a drag cannot change it.
    slider.SetLength(0);
    slider.SetValue(6);
    EXPECT_EQ(slider.GetThumb().GetX(), 100);
    manager.Update();
    recorder.Take();
    Grab();
    EXPECT_EQ(Run({{180, 200, true}}), 0);
    EXPECT_EQ(slider.GetValue(), 6);
}

TEST_F(SliderFixture, ReversedRangeAndNegativeLengthAreRefused) {
    slider.SetRange(10, 2);
    EXPECT_EQ(slider.GetMinimum(), 10);
    // A maximum below the minimum is refused, and both ends are then 10: the fixture's maximum was
    // raised to the new minimum.
    EXPECT_EQ(slider.GetMaximum(), 10);
    slider.SetLength(-5);
    // A negative length is stored as 0.
    EXPECT_EQ(slider.GetLength(), 0);
}

TEST(GuiSlider, WithoutListenersOrMouseNothingBreaks) {
    TovGUISlider slider;
    slider.SetValue(1);
    slider.Update();
    slider.Draw();
    EXPECT_EQ(slider.GetValue(), 1);
    // With no mouse, Update cannot start a drag.
    EXPECT_FALSE(slider.IsDragging());
}

} // namespace
