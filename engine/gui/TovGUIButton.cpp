/*
 * Runs the push button's per-frame state machine. Update samples the mouse, asks the listener
 * whether the pointer is on the face, and moves between idle, over, pressed and pressed-outside.
 * For each transition it calls the matching listener hook and queues the matching event for the
 * manager to collect.
 */
#include "engine/gui/TovGUIButton.h"

#include "engine/gui/TovGUIEvent.h"
#include "engine/util/TovMouse.h"

void TovGUIButton::SetListener(const smart_ptr<Listener>& listener) {
    mListener = listener;
    if (Listener* face = mListener.Get()) {
        face->Load();
    }
}

void TovGUIButton::Update() {
    // Held locally: a listener that replaces itself from one of its own calls stays alive until we are done.
    smart_ptr<Listener> keep(mListener);
    Listener* face = keep.Get();
    if (face != nullptr) {
        face->Update();
    }

    bool hit = false;
    bool held = false;
    bool newPress = false;
    if (mMouse != nullptr) {
        // A hit needs a listener, a pointer inside the mouse area and a positive HitTest; only the
        // state of mouse button 0 drives the machine.
        hit = face != nullptr && mMouse->IsInside() && face->HitTest(mMouse->GetX() - mX, mMouse->GetY() - mY);
        held = mMouse->IsDown(0);
        newPress = mMouse->IsPressed(0);
    }

    switch (mState) {
    case kStateIdle:
        // A pointer that arrives with the button already held does not highlight the button.
        if (hit && !held) {
            mState = kStateOver;
            if (face != nullptr) {
                face->OnEnter();
            }
            QueueEvent(kGUIEventEnter);
        }
        break;
    case kStateOver:
        if (!hit) {
            mState = kStateIdle;
            if (face != nullptr) {
                face->OnLeave();
            }
            QueueEvent(kGUIEventLeave);
        } else if (newPress) {
            mState = kStatePressed;
            // face is non-null here because hit was true.
            face->OnPress();
            QueueEvent(kGUIEventPress);
        }
        break;
    case kStatePressed:
        if (!hit) {
            mState = kStatePressedOutside;
            if (face != nullptr) {
                face->OnRelease();
            }
            QueueEvent(kGUIEventRelease);
        } else if (!held) {
            face->OnRelease();
            face->OnClick();
            QueueEvent(kGUIEventRelease);
            QueueEvent(kGUIEventClick);
            mState = kStateOver;
            face->OnEnter();
        }
        break;
    // While the button is still held off the face it waits here; releasing off the face ends in
    // idle with a Leave, and coming back onto the face resumes the press.
    case kStatePressedOutside:
        if (hit) {
            mState = kStatePressed;
            face->OnPress();
            QueueEvent(kGUIEventPress);
        } else if (!held) {
            mState = kStateIdle;
            if (face != nullptr) {
                face->OnLeave();
            }
            QueueEvent(kGUIEventLeave);
        }
        break;
    default:
        mState = kStateIdle;
        break;
    }
}

void TovGUIButton::Draw() {
    if (Listener* face = mListener.Get()) {
        face->Draw(mX, mY);
    }
}

void TovGUIButton::Reset() {
    mState = kStateIdle;
    smart_ptr<Listener> keep(mListener);
    if (Listener* face = keep.Get()) {
        face->OnLeave();
    }
}
