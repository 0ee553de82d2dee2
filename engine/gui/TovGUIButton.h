#pragma once

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUIParts.h"

// Push button: a four-state machine driven by the left mouse button that queues events 1-5 and reports
// every transition to its listener (the face), which also decides what is hit and draws it.
// Without a listener or a mouse the button is never hit and draws nothing. Main thread only.

class TovGUIButton : public TovGUIParts {
public:
    // The face of a button. Coordinates given to HitTest are relative to the button's position.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual bool HitTest(int x, int y) = 0;
        virtual void Load() {}
        virtual void OnClick() {}
        virtual void OnEnter() {}
        virtual void OnLeave() {}
        virtual void OnPress() {}
        virtual void OnRelease() {}
        virtual void Update() {}
        virtual void Draw(int x, int y) {
            (void)x;
            (void)y;
        }
    };

    enum State : int {
        kStateIdle = 0,
        kStateOver = 1,
        kStatePressed = 2,
        kStatePressedOutside = 3,
    };

    TovGUIButton() = default;
    // Buttons are kept by value in vectors: a copy shares the listener (see TovGUIParts on registration).
    TovGUIButton(const TovGUIButton& other) = default;
    TovGUIButton& operator=(const TovGUIButton& other) = default;
    ~TovGUIButton() override = default;

    // Shares the listener (releasing the previous one) and calls its Load.
    void SetListener(const smart_ptr<Listener>& listener);
    const smart_ptr<Listener>& GetListener() const { return mListener; }

    void Update() override;
    void Draw() override;
    // Back to idle; tells the listener OnLeave. Runs when the button is disabled.
    void Reset();
    void OnDisable() override { Reset(); }

    int GetState() const { return mState; }

private:
    smart_ptr<Listener> mListener;
    int mState = kStateIdle;
};
