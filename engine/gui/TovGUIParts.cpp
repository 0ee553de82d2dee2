/*
 * Gives every part its shared state and ties its lifetime to its manager registration. Copies
 * leave mManager and mId unset, and the destructor unregisters the part.
 */
#include "engine/gui/TovGUIParts.h"

#include "engine/gui/TovGUIManagerBase.h"

TovGUIParts::TovGUIParts(const TovGUIParts& other)
    : mMouse(other.mMouse), mX(other.mX), mY(other.mY), mEnabled(other.mEnabled), mVisible(other.mVisible),
      mEvents(other.mEvents) {}

TovGUIParts& TovGUIParts::operator=(const TovGUIParts& other) {
    if (this != &other) {
        mMouse = other.mMouse;
        mX = other.mX;
        mY = other.mY;
        mEnabled = other.mEnabled;
        mVisible = other.mVisible;
        mEvents = other.mEvents;
    }
    return *this;
}

TovGUIParts::~TovGUIParts() {
    if (mManager != nullptr) {
        mManager->RemovePart(this);
    }
}

void TovGUIParts::SetMouse(TovMouse* mouse) {
    mMouse = mouse;
}

void TovGUIParts::SetPosition(int x, int y) {
    mX = x;
    mY = y;
}

void TovGUIParts::OnDisable() {}

void TovGUIParts::OnEnable() {}

// The hook runs before the flag is stored, so OnEnable or OnDisable still sees the previous
// IsEnabled value.
void TovGUIParts::SetEnabled(bool enabled) {
    if (enabled) {
        OnEnable();
    } else {
        OnDisable();
    }
    mEnabled = enabled;
}
