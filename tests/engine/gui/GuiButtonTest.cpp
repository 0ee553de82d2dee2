/*
 * Drives a TovGUIButton through scripted mouse frames and checks three things: the event codes its
 * manager delivers, the calls its listener face receives, and the state the button ends in. The
 * fixture registers the button under id 4 and attaches a Recorder. Run then feeds one frame at a
 * time to the ScriptedMouse, updates the manager and collects that frame's pairs. Further tests
 * cover the mouse's area limit, enabling and disabling, listener replacement, and copying a
 * registered button.
 */
#include "GuiTestSupport.h"

#include "engine/gui/TovGUIButton.h"
#include "engine/gui/TovGUIManagerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using guitest::MouseFrame;
using guitest::Pairs;
using guitest::Recorder;
using guitest::RecordingFace;
using guitest::ScriptedMouse;

namespace {

using Calls = std::vector<std::string>;
using Codes = std::vector<int>;

// A button at (100, 100) whose face covers x 80..119 and y 90..109; registered under id 4.
class ButtonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The face's arguments are half its width and height: 100 - 20 = 80 and 100 + 20 = 120,
        // with 120 excluded, which gives the x 80..119 span in the fixture comment.
        face = smart_ptr<RecordingFace>(new RecordingFace(20, 10));
        button.SetListener(smart_ptr<TovGUIButton::Listener>(face));
        button.SetMouse(mouse.Get());
        button.SetPosition(100, 100);
        manager.AddParts(4, &button);
        recorder.Attach(manager);
        // SetListener already made the face record "Load", so the list is emptied here and scripts
        // list only the calls their frames cause.
        face->calls.clear();
    }

    // Runs the frames; returns the event codes delivered for the button, frame after frame.
    Codes Run(const std::vector<MouseFrame>& frames) {
        Codes codes;
        for (const MouseFrame& frame : frames) {
            mouse.Frame(frame);
            manager.Update();
            for (const auto& [id, code] : recorder.Take()) {
                // Every pair must carry the button's id 4; only the codes are kept, in delivery
                // order.
                EXPECT_EQ(id, 4);
                codes.push_back(code);
            }
        }
        return codes;
    }

    ScriptedMouse mouse;
    smart_ptr<RecordingFace> face;
    TovGUIButton button;
    TovGUIManagerBase manager;
    Recorder recorder;
};

// On means the button's centre, off means a point well outside the face; the third value is
// whether the mouse button is held.
constexpr MouseFrame kOnUp{100, 100, false};
constexpr MouseFrame kOnDown{100, 100, true};
constexpr MouseFrame kOffUp{300, 300, false};
constexpr MouseFrame kOffDown{300, 300, true};

struct ButtonScript {
    const char* name;
    std::vector<MouseFrame> frames;
    Codes codes;
    Calls calls;
    // The state GetState reports after the last frame: 1 when a click ends with the pointer still
    // on the button, 0 once the pointer has left.
    int finalState;
};

class ButtonScripts : public ButtonFixture, public ::testing::WithParamInterface<ButtonScript> {};

TEST_P(ButtonScripts, EventsAndListenerCalls) {
    const ButtonScript& script = GetParam();
    EXPECT_EQ(Run(script.frames), script.codes);
    EXPECT_EQ(face->calls, script.calls);
    EXPECT_EQ(button.GetState(), script.finalState);
}

// Each script's name becomes the test name. In Click, the face gets a second Enter after Click
// with no code queued for it. In DragOutAndBackThenRelease, leaving while held queues a release
// (4) and coming back still held queues a new press (3), so a click still follows on release.
INSTANTIATE_TEST_SUITE_P(
    Mouse, ButtonScripts,
    ::testing::Values(ButtonScript{"HoverAndLeave", {kOffUp, kOnUp, kOnUp, kOffUp}, {2, 1}, {"Enter", "Leave"}, 0},
                      // The face's edges: x 119 is on it, x 120 is not.
                      ButtonScript{
                          "EdgeOfTheFace", {{119, 109, false}, {120, 109, false}}, {2, 1}, {"Enter", "Leave"}, 0},
                      ButtonScript{"Click",
                                   {kOnUp, kOnDown, kOnDown, kOnUp},
                                   {2, 3, 4, 5},
                                   {"Enter", "Press", "Release", "Click", "Enter"},
                                   1},
                      ButtonScript{"DragOutAndBackThenRelease",
                                   {kOnUp, kOnDown, kOffDown, kOnDown, kOnUp},
                                   {2, 3, 4, 3, 4, 5},
                                   {"Enter", "Press", "Release", "Press", "Release", "Click", "Enter"},
                                   1},
                      ButtonScript{"DragOutAndReleaseOutside",
                                   {kOnUp, kOnDown, kOffDown, kOffUp, kOffUp},
                                   {2, 3, 4, 1},
                                   {"Enter", "Press", "Release", "Leave"},
                                   0},
                      // Pressed elsewhere and dragged on: nothing until the release, which highlights it at once.
                      ButtonScript{"PressedOutsideThenMovedOn", {kOffDown, kOnDown, kOnDown, kOnUp}, {2}, {"Enter"}, 1},
                      // A press only counts in the frame the button goes down: one held before arriving does not press.
                      ButtonScript{"HeldWhileHovering", {kOnUp, kOffDown, kOnDown}, {2, 1}, {"Enter", "Leave"}, 0}),
    [](const ::testing::TestParamInfo<ButtonScript>& info) { return std::string(info.param.name); });

TEST_F(ButtonFixture, PointerOutsideTheMouseAreaNeverHits) {
    // The area runs from x 0 up to 100. The pointer at 110 is on the face but outside the area, so
    // neither hovering nor pressing there counts.
    mouse.Get()->SetArea(0, 0, 100, 480); // the face lies half beyond the area's right edge (x 100)
    EXPECT_EQ(Run({{110, 100, false}, {110, 100, true}}), Codes{});
    // At 99 the pointer is inside both the area and the face, so the button is entered.
    EXPECT_EQ(Run({{99, 100, false}}), Codes{2});
    // x 100 already counts as outside the area, so the hovered button reports its leave.
    EXPECT_EQ(Run({{100, 100, false}}), Codes{1});
}

TEST_F(ButtonFixture, ListenerIsUpdatedEveryFrameAndDrawnAtTheButton) {
    Run({kOffUp, kOffUp, kOnUp});
    // The face is updated once per frame whether or not the pointer is on it.
    EXPECT_EQ(face->updates, 3);
    manager.Draw();
    EXPECT_EQ(face->draws, (std::vector<guitest::Pair>{{100, 100}}));
}

TEST_F(ButtonFixture, DisablingResetsToIdle) {
    Run({kOnUp, kOnDown});
    ASSERT_EQ(button.GetState(), TovGUIButton::kStatePressed);
    face->calls.clear();

    button.SetEnabled(false);
    EXPECT_EQ(button.GetState(), TovGUIButton::kStateIdle);
    // Disabling a pressed button sends the face a Leave and drops it straight to idle, with no
    // event code queued.
    EXPECT_EQ(face->calls, Calls{"Leave"});
    // While disabled, hovering queues nothing.
    EXPECT_EQ(Run({kOnUp}), Codes{});

    button.SetEnabled(true);
    EXPECT_EQ(Run({kOnUp}), Codes{2});
}

TEST(GuiButton, SetListenerLoadsAndReleasesThePrevious) {
    TovGUIButton button;
    smart_ptr<RecordingFace> first(new RecordingFace(5, 5));
    smart_ptr<RecordingFace> second(new RecordingFace(5, 5));
    button.SetListener(smart_ptr<TovGUIButton::Listener>(first));
    EXPECT_EQ(first->calls, Calls{"Load"});
    // The count of 2 is the local handle plus the one the button holds.
    EXPECT_EQ(first.RefCount(), 2);
    button.SetListener(smart_ptr<TovGUIButton::Listener>(second));
    // Replacing the listener gives up the button's hold on the first face, leaving only the local
    // handle.
    EXPECT_EQ(first.RefCount(), 1);
    EXPECT_EQ(second->calls, Calls{"Load"});
}

TEST(GuiButton, WithoutListenerOrMouseNothingHappens) {
    ScriptedMouse mouse;
    TovGUIButton noFace;
    noFace.SetMouse(mouse.Get());
    noFace.SetPosition(100, 100);
    mouse.Frame(100, 100, false);
    noFace.Update();
    mouse.Frame(100, 100, true);
    noFace.Update();
    noFace.Draw();
    noFace.Reset();
    // With no listener, nothing is queued even though the pointer was pressed on the button's
    // position, and Draw and Reset run without a face.
    EXPECT_TRUE(noFace.GetQueuedEvents().empty());

    TovGUIButton noMouse;
    smart_ptr<RecordingFace> face(new RecordingFace(1000, 1000));
    noMouse.SetListener(smart_ptr<TovGUIButton::Listener>(face));
    noMouse.Update();
    EXPECT_TRUE(noMouse.GetQueuedEvents().empty());
    // Without a mouse the button queues nothing, yet its face is still updated once.
    EXPECT_EQ(face->updates, 1);
}

TEST(GuiButton, CopySharesTheListenerButNotTheRegistration) {
    TovGUIManagerBase manager;
    smart_ptr<RecordingFace> face(new RecordingFace(5, 5));
    std::vector<TovGUIButton> buttons(1);
    buttons[0].SetListener(smart_ptr<TovGUIButton::Listener>(face));
    buttons[0].SetPosition(10, 20);
    manager.AddParts(0, &buttons[0]);

    TovGUIButton copy(buttons[0]);
    EXPECT_EQ(copy.GetListener().Get(), face.Get());
    // Three holders: the local handle, the registered button and its copy.
    EXPECT_EQ(face.RefCount(), 3);
    EXPECT_EQ(copy.GetX(), 10);
    // The copy takes the position and the listener but not the registration.
    EXPECT_EQ(copy.GetManager(), nullptr);

    // Growing the vector moves the registered button: the old one leaves the manager rather than dangle.
    buttons.resize(8);
    // The element that now lives in the grown vector is not registered under id 0 either.
    EXPECT_EQ(manager.GetParts(0), nullptr);
}

} // namespace
