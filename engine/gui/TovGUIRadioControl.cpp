/*
 * Runs a radio group as a vector of entries addressed by index. Each entry holds a check button by
 * smart pointer, registered in the inner manager under its index. The inner manager delivers each
 * button's events to OnButtonEvent, where a click selects that index and every event is queued
 * again as the group's own.
 */
#include "engine/gui/TovGUIRadioControl.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"

TovGUIRadioControl::TovGUIRadioControl() {
    mInnerManager.SetCallBack(smart_ptr<TovGUICallBackBase>(
        new TovGUICallBack<TovGUIRadioControl>(this, &TovGUIRadioControl::OnButtonEvent)));
}

TovGUIRadioControl::~TovGUIRadioControl() = default;

TovGUICheckButton* TovGUIRadioControl::ButtonAt(int index) const {
    if (index < 0 || index >= static_cast<int>(mEntries.size())) {
        return nullptr;
    }
    return mEntries[static_cast<std::size_t>(index)].checkButton.Get();
}

void TovGUIRadioControl::SetButton(int index, int offsetX, int offsetY,
                                   const smart_ptr<TovGUICheckButton::Listener>& listener) {
    if (index < 0) {
        TovLog::Printf("TovGUIRadioControl::SetButton: negative index %d refused", index);
        return;
    }
    // Setting index 3 on an empty group makes four entries; indexes 0 to 2 stay without a button.
    if (index >= static_cast<int>(mEntries.size())) {
        mEntries.resize(static_cast<std::size_t>(index) + 1);
    }
    Entry& entry = mEntries[static_cast<std::size_t>(index)];
    entry.offsetX = offsetX;
    entry.offsetY = offsetY;
    // Releasing the previous button takes it out of the inner manager (its destructor unregisters it).
    entry.checkButton = nullptr;
    smart_ptr<TovGUICheckButton> button(new TovGUICheckButton());
    button->SetListener(listener);
    button->SetMouse(mMouse);
    // The new button takes the group's current mouse and position; buttons set before SetMouse or
    // SetPosition are moved by those calls instead.
    button->SetPosition(mX + offsetX, mY + offsetY);
    entry.checkButton = button;
    mInnerManager.AddParts(index, button.Get());
}

void TovGUIRadioControl::Select(int index) {
    TovGUICheckButton* next = ButtonAt(index);
    if (next == nullptr) {
        TovLog::Printf("TovGUIRadioControl::Select: no button at index %d", index);
        return;
    }
    // mSelected starts at 0 and may name a missing button, which is skipped. Selecting the already
    // selected index unchecks it and then checks it again.
    if (TovGUICheckButton* current = ButtonAt(mSelected)) {
        current->SetChecked(false);
    }
    next->SetChecked(true);
    mSelected = index;
}

smart_ptr<TovGUICheckButton> TovGUIRadioControl::GetButton(int index) const {
    if (ButtonAt(index) == nullptr) {
        return smart_ptr<TovGUICheckButton>();
    }
    return mEntries[static_cast<std::size_t>(index)].checkButton;
}

void TovGUIRadioControl::SetMouse(TovMouse* mouse) {
    for (Entry& entry : mEntries) {
        if (TovGUICheckButton* button = entry.checkButton.Get()) {
            button->SetMouse(mouse);
        }
    }
    mMouse = mouse;
}

void TovGUIRadioControl::SetPosition(int x, int y) {
    for (Entry& entry : mEntries) {
        if (TovGUICheckButton* button = entry.checkButton.Get()) {
            button->SetPosition(x + entry.offsetX, y + entry.offsetY);
        }
    }
    mX = x;
    mY = y;
}

void TovGUIRadioControl::OnButtonEvent(int id, int event) {
    if (event == kGUIEventClick) {
        // The id is the entry index. The clicked check button has already toggled itself, so
        // clicking the selected one turns it off and Select turns it back on.
        Select(id);
    }
    QueueEvent(event);
}

void TovGUIRadioControl::Update() {
    mInnerManager.Update();
}

void TovGUIRadioControl::Draw() {
    mInnerManager.Draw();
}
