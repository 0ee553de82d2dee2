#pragma once

// Shared pieces of the GUI tests: a scripted mouse and faces that record what their part tells them.

#include "GuiRecorder.h"

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUIButton.h"
#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUICheckButton.h"
#include "engine/gui/TovGUIManagerBase.h"
#include "engine/gui/TovGUISlider.h"
#include "engine/util/TovMouse.h"

#include <string>
#include <utility>
#include <vector>

namespace guitest {

// One frame of input: pointer position and whether the left button is down.
struct MouseFrame {
    int x;
    int y;
    bool down;
};

// The mouse input as a test scripts it, frame by frame.
class FakeMouseSource : public TovMouseSource {
public:
    int GetMouseX() const override { return x; }
    int GetMouseY() const override { return y; }
    bool IsMouseButtonDown(int button) const override { return button == 0 && leftDown; }

    int x = 0;
    int y = 0;
    bool leftDown = false;
};

// Feeds a TovMouse from the scripted input the way the cursor object does once per frame.
class ScriptedMouse {
public:
    ScriptedMouse() { mMouse.SetArea(0, 0, 640, 480); }
    void Frame(int x, int y, bool down) {
        mSource.x = x;
        mSource.y = y;
        mSource.leftDown = down;
        mMouse.Update(mSource);
    }
    void Frame(const MouseFrame& frame) { Frame(frame.x, frame.y, frame.down); }
    TovMouse* Get() { return &mMouse; }

private:
    FakeMouseSource mSource;
    TovMouse mMouse;
};

// A rectangular face of half-size (halfWidth, halfHeight) centred on the button; records each call.
template <class Base> class RecordingFaceT : public Base {
public:
    RecordingFaceT(int halfWidth, int halfHeight) : mHalfWidth(halfWidth), mHalfHeight(halfHeight) {}

    bool HitTest(int x, int y) override {
        return -mHalfWidth <= x && x < mHalfWidth && -mHalfHeight <= y && y < mHalfHeight;
    }
    void Load() override { calls.push_back("Load"); }
    void OnClick() override { calls.push_back("Click"); }
    void OnEnter() override { calls.push_back("Enter"); }
    void OnLeave() override { calls.push_back("Leave"); }
    void OnPress() override { calls.push_back("Press"); }
    void OnRelease() override { calls.push_back("Release"); }
    void Update() override { ++updates; }
    void Draw(int x, int y) override { draws.emplace_back(x, y); }

    std::vector<std::string> calls;
    std::vector<Pair> draws;
    int updates = 0;

private:
    int mHalfWidth;
    int mHalfHeight;
};

using RecordingFace = RecordingFaceT<TovGUIButton::Listener>;
using RecordingCheckFace = RecordingFaceT<TovGUICheckButton::Listener>;

// Track face of a slider; records its draws into a shared list so the order against the thumb shows.
class RecordingTrack : public TovGUISlider::Listener {
public:
    void Load() override { ++loads; }
    void Update() override { ++updates; }
    void Draw(int x, int y) override { draws.emplace_back(x, y); }

    int loads = 0;
    int updates = 0;
    std::vector<Pair> draws;
};

} // namespace guitest
