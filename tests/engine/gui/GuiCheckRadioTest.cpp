/*
 * Tests TovGUICheckButton and TovGUIRadioControl through the same mouse-frame loop, RunFrames,
 * which gathers every pair the manager delivers. A check button wraps a plain button, available as
 * GetButton, and tells its face which button owns it. Each full click flips the checked flag. A
 * radio control places its buttons at offsets from its own position and hands them its mouse. It
 * reports every child's events under the group's id and keeps exactly one selected. The last test
 * shows how one frame's pairs from several parts are ordered.
 */
#include "GuiTestSupport.h"

#include "engine/gui/TovGUICheckButton.h"
#include "engine/gui/TovGUIManagerBase.h"
#include "engine/gui/TovGUIRadioControl.h"
#include "engine/gui/TovGUISlider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using guitest::MouseFrame;
using guitest::Pairs;
using guitest::Recorder;
using guitest::RecordingCheckFace;
using guitest::RecordingFace;
using guitest::RecordingTrack;
using guitest::ScriptedMouse;

namespace {

// Runs the frames through the manager and returns every pair it delivered.
Pairs RunFrames(ScriptedMouse& mouse, TovGUIManagerBase& manager, Recorder& recorder,
                const std::vector<MouseFrame>& frames) {
    Pairs all;
    for (const MouseFrame& frame : frames) {
        mouse.Frame(frame);
        manager.Update();
        Pairs pairs = recorder.Take();
        // Pairs are appended frame after frame, so the result keeps the order of the frames.
        all.insert(all.end(), pairs.begin(), pairs.end());
    }
    return all;
}

smart_ptr<RecordingCheckFace> MakeCheckFace() {
    // Half-extents 20 and 10, so the face covers 40 x 20 pixels around the button's position.
    return smart_ptr<RecordingCheckFace>(new RecordingCheckFace(20, 10));
}

TEST(GuiCheckButton, EachClickToggles) {
    ScriptedMouse mouse;
    TovGUIManagerBase manager;
    Recorder recorder;
    recorder.Attach(manager);
    smart_ptr<RecordingCheckFace> face = MakeCheckFace();
    TovGUICheckButton check;
    check.SetListener(smart_ptr<TovGUICheckButton::Listener>(face));
    check.SetMouse(mouse.Get());
    check.SetPosition(300, 100);
    manager.AddParts(3, &check);

    // Registering the listener made the check button the face's owner, and the inner button sits
    // at the check button's position.
    EXPECT_EQ(face->GetOwner(), &check);
    EXPECT_EQ(check.GetButton().GetX(), 300);
    EXPECT_FALSE(check.IsChecked());

    // Hover, press, release on the button: enter, press, release and click, after which the click
    // has toggled the flag on.
    EXPECT_EQ(RunFrames(mouse, manager, recorder, {{300, 100, false}, {300, 100, true}, {300, 100, false}}),
              (Pairs{{3, 2}, {3, 3}, {3, 4}, {3, 5}}));
    EXPECT_TRUE(check.IsChecked());
    // The face sees the same checked state through its owner.
    EXPECT_TRUE(face->IsOwnerChecked());

    // The pointer is still on the button from the last frame, so this click has no enter pair; it
    // toggles the flag back off.
    EXPECT_EQ(RunFrames(mouse, manager, recorder, {{300, 100, true}, {300, 100, false}}),
              (Pairs{{3, 3}, {3, 4}, {3, 5}}));
    EXPECT_FALSE(check.IsChecked());

    // Pressed, dragged off and released there: no click, no toggle.
    EXPECT_EQ(RunFrames(mouse, manager, recorder, {{300, 100, true}, {400, 100, true}, {400, 100, false}}),
              (Pairs{{3, 3}, {3, 4}, {3, 1}}));
    EXPECT_FALSE(check.IsChecked());
}

TEST(GuiCheckButton, FaceForgetsAnOwnerThatIsGone) {
    smart_ptr<RecordingCheckFace> face = MakeCheckFace();
    smart_ptr<RecordingCheckFace> other = MakeCheckFace();
    {
        TovGUICheckButton check;
        check.SetListener(smart_ptr<TovGUICheckButton::Listener>(face));
        check.SetChecked(true);
        EXPECT_TRUE(face->IsOwnerChecked());
        check.SetListener(smart_ptr<TovGUICheckButton::Listener>(other));
        // Replacing the listener clears the old face's owner, so that face no longer refers to
        // this check button.
        EXPECT_EQ(face->GetOwner(), nullptr);
        EXPECT_EQ(other->GetOwner(), &check);
    }
    // Destroying the check button clears the current face's owner too, and with no owner the face
    // reports unchecked.
    EXPECT_EQ(other->GetOwner(), nullptr);
    EXPECT_FALSE(other->IsOwnerChecked());
}

// Three buttons 60 pixels apart in a group at (100, 300), registered under id 8.
class RadioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            faces.push_back(MakeCheckFace());
            // Offsets 0, 60 and 120 from the group put the buttons at x 100, 160 and 220, all at y
            // 300.
            radio.SetButton(i, 60 * i, 0, smart_ptr<TovGUICheckButton::Listener>(faces.back()));
        }
        radio.SetMouse(mouse.Get());
        radio.SetPosition(100, 300);
        // Selecting button 0 up front gives every test a known starting selection.
        radio.Select(0);
        manager.AddParts(8, &radio);
        recorder.Attach(manager);
    }

    std::vector<bool> Checked() const {
        std::vector<bool> checked;
        for (int i = 0; i < radio.GetButtonCount(); ++i) {
            // Reads each child's own flag rather than the group's selection, so a test also
            // catches two buttons checked at once.
            checked.push_back(radio.GetButton(i)->IsChecked());
        }
        return checked;
    }

    Pairs Click(int x, int y) {
        // Three frames at one point: hover, press, release.
        return RunFrames(mouse, manager, recorder, {{x, y, false}, {x, y, true}, {x, y, false}});
    }

    ScriptedMouse mouse;
    std::vector<smart_ptr<RecordingCheckFace>> faces;
    TovGUIRadioControl radio;
    TovGUIManagerBase manager;
    Recorder recorder;
};

TEST_F(RadioFixture, ClickLeavesOnlyTheClickedButtonChecked) {
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false}));

    // The click on the second button unchecks the first, and every pair carries the group id 8,
    // not a per-button id.
    EXPECT_EQ(Click(160, 300), (Pairs{{8, 2}, {8, 3}, {8, 4}, {8, 5}}));
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(radio.GetSelected(), 1);

    // The selected button clicked again stays checked.
    EXPECT_EQ(RunFrames(mouse, manager, recorder, {{160, 300, true}, {160, 300, false}}),
              (Pairs{{8, 3}, {8, 4}, {8, 5}}));
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));

    // Moving to the third: the second reports its leave in the same frame as the third its enter.
    EXPECT_EQ(Click(220, 300), (Pairs{{8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}}));
    // In the first frame of this click the pointer moves from x 160 to 220, so the leave (1) and
    // the enter (2) come from that one update.
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(radio.GetSelected(), 2);
}

TEST_F(RadioFixture, SelectQueuesNothingAndRefusesMissingButtons) {
    // Select changes which button is checked at once, but queues no event, as the empty Take after
    // Update shows.
    radio.Select(2);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
    manager.Update();
    EXPECT_TRUE(recorder.Take().empty());

    // Indices 3 and -1 are outside the three buttons, so both calls are refused and the selection
    // stays at 2.
    radio.Select(3);
    radio.Select(-1);
    EXPECT_EQ(radio.GetSelected(), 2);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
    // GetButton returns an empty pointer for a missing index rather than failing.
    EXPECT_FALSE(static_cast<bool>(radio.GetButton(3)));
    EXPECT_FALSE(static_cast<bool>(radio.GetButton(-1)));
}

TEST_F(RadioFixture, PositionAndMouseReachEveryButton) {
    radio.SetPosition(10, 20);
    // Button 1 has offset (60, 0), so it moves with the group to (10 + 60, 20 + 0) = (70, 20), and
    // so does its inner button.
    EXPECT_EQ(radio.GetButton(1)->GetX(), 70);
    EXPECT_EQ(radio.GetButton(1)->GetY(), 20);
    EXPECT_EQ(radio.GetButton(1)->GetButton().GetX(), 70);

    ScriptedMouse other;
    radio.SetMouse(other.Get());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(radio.GetButton(i)->GetMouse(), other.Get());
    }
    // A button added later gets the group's mouse and position.
    radio.SetButton(5, 0, 40, smart_ptr<TovGUICheckButton::Listener>(MakeCheckFace()));
    // Setting index 5 grows the group to six slots; slots 3 and 4 stay empty.
    EXPECT_EQ(radio.GetButtonCount(), 6);
    EXPECT_EQ(radio.GetButton(5)->GetMouse(), other.Get());
    // The new button's offset (0, 40) is added to the group's current position (10, 20), giving y
    // 60.
    EXPECT_EQ(radio.GetButton(5)->GetY(), 60);
    EXPECT_FALSE(static_cast<bool>(radio.GetButton(4)));
}

TEST_F(RadioFixture, ReplacedButtonLeavesTheGroup) {
    // The replacement goes in at the same offset, so it sits where the old second button sat.
    radio.SetButton(1, 60, 0, smart_ptr<TovGUICheckButton::Listener>(MakeCheckFace()));
    EXPECT_EQ(faces[1]->GetOwner(), nullptr); // the old check button is gone
    // The new button is clickable at the old spot, and clicking it still unchecks button 0.
    EXPECT_EQ(Click(160, 300), (Pairs{{8, 2}, {8, 3}, {8, 4}, {8, 5}}));
    EXPECT_EQ(radio.GetSelected(), 1);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));
}

TEST(GuiFrame, SeveralPartsReportInCodeOrderThenIdOrder) {
    // Two pointers so that a leave, an enter, a click and a value change all fall into one frame.
    ScriptedMouse pointer;
    // The check button follows this second pointer while the slider and both plain buttons follow
    // the first.
    ScriptedMouse second;
    TovGUIManagerBase manager;
    Recorder recorder;
    recorder.Attach(manager);

    TovGUISlider slider;
    slider.SetListener(smart_ptr<TovGUISlider::Listener>(new RecordingTrack()),
                       smart_ptr<TovGUIButton::Listener>(new RecordingFace(8, 8)));
    slider.SetPosition(100, 400);
    slider.SetRange(0, 10);
    slider.SetLength(100);
    slider.SetMouse(pointer.Get());
    TovGUIButton a;
    TovGUIButton b;
    a.SetListener(smart_ptr<TovGUIButton::Listener>(new RecordingFace(20, 10)));
    b.SetListener(smart_ptr<TovGUIButton::Listener>(new RecordingFace(20, 10)));
    a.SetMouse(pointer.Get());
    b.SetMouse(pointer.Get());
    a.SetPosition(100, 100);
    b.SetPosition(200, 100);
    TovGUICheckButton check;
    check.SetListener(smart_ptr<TovGUICheckButton::Listener>(MakeCheckFace()));
    check.SetMouse(second.Get());
    check.SetPosition(300, 200);
    // Ids are given out of position order (a is 5, b is 1), so the checks below tell id order
    // apart from the order parts were added.
    manager.AddParts(0, &slider);
    manager.AddParts(5, &a);
    manager.AddParts(1, &b);
    manager.AddParts(2, &check);

    pointer.Frame(100, 100, false);
    second.Frame(300, 200, false);
    manager.Update();
    second.Frame(300, 200, true);
    manager.Update();
    // In the first frame, pointer on a and second pointer on the check button, both parts report
    // an enter. Within that frame (2, 2) comes before (5, 2) by id. The second frame adds the
    // check button's press (2, 3).
    EXPECT_EQ(recorder.Take(), (Pairs{{2, 2}, {5, 2}, {2, 3}}));

    // SetValue queues the slider's change, which is delivered with the next update.
    slider.SetValue(4);
    pointer.Frame(200, 100, false);
    second.Frame(300, 200, false);
    manager.Update();
    // One update yields codes 1, 2, 4, 5 and 6: a leaves, b enters, the check button releases and
    // clicks, and the slider reports its value. They come sorted by code whatever the ids are.
    EXPECT_EQ(recorder.Take(), (Pairs{{5, 1}, {1, 2}, {2, 4}, {2, 5}, {0, 6}}));
    EXPECT_TRUE(check.IsChecked());
}

} // namespace
