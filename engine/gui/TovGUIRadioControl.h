#pragma once

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUICheckButton.h"
#include "engine/gui/TovGUIManagerBase.h"
#include "engine/gui/TovGUIParts.h"

#include <vector>

// A group of check buttons of which a click leaves exactly the clicked one checked; passes on every event
// of its buttons as its own. Indexes without a button are refused (logged) by Select and give an empty
// pointer from GetButton. Main thread only.

class TovGUIRadioControl : public TovGUIParts {
public:
    struct Entry {
        int offsetX = 0;
        int offsetY = 0;
        smart_ptr<TovGUICheckButton> checkButton;
    };

    TovGUIRadioControl();
    // The inner manager's callback points at this group: not copyable.
    TovGUIRadioControl(const TovGUIRadioControl&) = delete;
    TovGUIRadioControl& operator=(const TovGUIRadioControl&) = delete;
    ~TovGUIRadioControl() override;

    // Creates (or replaces) the button at index, placed at the group position plus the offsets.
    void SetButton(int index, int offsetX, int offsetY, const smart_ptr<TovGUICheckButton::Listener>& listener);
    // Unchecks the selected button and checks the one at index; queues no event.
    void Select(int index);
    smart_ptr<TovGUICheckButton> GetButton(int index) const;
    int GetSelected() const { return mSelected; }
    int GetButtonCount() const { return static_cast<int>(mEntries.size()); }

    void SetMouse(TovMouse* mouse) override;
    void SetPosition(int x, int y) override;
    void Update() override;
    void Draw() override;

private:
    void OnButtonEvent(int id, int event);
    TovGUICheckButton* ButtonAt(int index) const;

    TovGUIManagerBase mInnerManager;
    std::vector<Entry> mEntries;
    int mSelected = 0;
};
