/*
 * Builds a check button from an inner button held in its own manager. That manager delivers the
 * inner button's events to OnButtonEvent, which toggles the flag on a click and queues each event
 * again as the check button's own.
 */
#include "engine/gui/TovGUICheckButton.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"

namespace {
constexpr int kButtonId = 1;
} // namespace

TovGUICheckButton::TovGUICheckButton() {
    mInnerManager.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<TovGUICheckButton>(this, &TovGUICheckButton::OnButtonEvent)));
}

TovGUICheckButton::~TovGUICheckButton() {
    // The face may outlive us (the screen can hold it too): it must not keep pointing here.
    if (Listener* face = mListener.Get(); face != nullptr && face->GetOwner() == this) {
        face->SetOwner(nullptr);
    }
}

void TovGUICheckButton::SetMouse(TovMouse* mouse) {
    mMouse = mouse;
    mButton.SetMouse(mouse);
}

void TovGUICheckButton::SetPosition(int x, int y) {
    mX = x;
    mY = y;
    mButton.SetPosition(x, y);
}

void TovGUICheckButton::SetListener(const smart_ptr<Listener>& listener) {
    // A face that belongs to another check button keeps that owner; only a face owned here is
    // detached.
    if (Listener* previous = mListener.Get(); previous != nullptr && previous->GetOwner() == this) {
        previous->SetOwner(nullptr);
    }
    mListener = listener;
    if (Listener* face = mListener.Get()) {
        face->SetOwner(this);
    }
    mButton.SetListener(smart_ptr<TovGUIButton::Listener>(mListener));
    // Registers the inner button under id 1; a later call finds the same part there and changes
    // nothing.
    mInnerManager.AddParts(kButtonId, &mButton);
}

void TovGUICheckButton::OnButtonEvent(int id, int event) {
    (void)id;
    if (event == kGUIEventClick) {
        mChecked = !mChecked;
    }
    QueueEvent(event);
}

void TovGUICheckButton::Update() {
    mInnerManager.Update();
}

void TovGUICheckButton::Draw() {
    mInnerManager.Draw();
}
