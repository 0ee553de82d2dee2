#pragma once

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUIButton.h"
#include "engine/gui/TovGUIManagerBase.h"
#include "engine/gui/TovGUIParts.h"

// A button with a checked flag that each click toggles; passes on every event of its inner button as its
// own. Its face learns its owner through Listener::SetOwner so that it can draw the checked state.
// Main thread only.

class TovGUICheckButton : public TovGUIParts {
public:
    // The face of a check button: a button face that knows the check button it belongs to (null while it
    // belongs to none, and again once that check button is gone).
    class Listener : public TovGUIButton::Listener {
    public:
        void SetOwner(TovGUICheckButton* owner) { mOwner = owner; }
        TovGUICheckButton* GetOwner() const { return mOwner; }
        bool IsOwnerChecked() const { return mOwner != nullptr && mOwner->IsChecked(); }

    private:
        TovGUICheckButton* mOwner = nullptr;
    };

    TovGUICheckButton();
    // The inner manager's callback and the face's owner point at this check button: not copyable.
    TovGUICheckButton(const TovGUICheckButton&) = delete;
    TovGUICheckButton& operator=(const TovGUICheckButton&) = delete;
    ~TovGUICheckButton() override;

    void SetMouse(TovMouse* mouse) override;
    void SetPosition(int x, int y) override;
    void SetListener(const smart_ptr<Listener>& listener);
    const smart_ptr<Listener>& GetListener() const { return mListener; }

    void Update() override;
    void Draw() override;

    void SetChecked(bool checked) { mChecked = checked; }
    bool IsChecked() const { return mChecked; }
    const TovGUIButton& GetButton() const { return mButton; }

private:
    void OnButtonEvent(int id, int event);

    TovGUIManagerBase mInnerManager;
    TovGUIButton mButton;
    smart_ptr<Listener> mListener;
    bool mChecked = false;
};
