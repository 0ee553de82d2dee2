/*
 * Holds the key and pointer state the message pump writes and each frame reads. SetKey latches a
 * fresh press until EndFrame, holding back a release that arrives first, and Apply stores a key
 * and recomputes the shared Shift/Ctrl/Alt number from both sides. CurrentInput returns an
 * installed instance or a function-local built-in one.
 */
#include "platform/input/InputState.h"

#include "platform/input/KeyMap.h"
#include "platform/input/VirtualKeys.h"

namespace platform::input {
namespace {

// Function-local static, so it is built on first use.
InputState& BuiltIn() {
    static InputState state;
    return state;
}

InputState* gCurrent = nullptr;

// The shared number of a left/right key, 0 for any other key.
int SharedKey(int vk) {
    const int shared = MessageKeyFromVirtualKey(vk);
    return shared != vk ? shared : 0;
}

} // namespace

// Every store is bounds-checked; index 0 is never written.
void InputState::Store(int vk, bool down) {
    if (vk > 0 && vk < Vk::Count)
        mDown[static_cast<std::size_t>(vk)] = down;
}

void InputState::SetKey(int vk, bool down) {
    if (vk <= 0 || vk >= Vk::Count)
        return;
    const auto key = static_cast<std::size_t>(vk);
    if (down) {
        // Only a press from the up state counts as unseen, so auto-repeat while held does not
        // latch again.
        if (!mDown[key])
            mUnseenPress[key] = true;
        // A new press cancels a release still waiting, so the key stays down.
        mHeldRelease[key] = false;
    } else if (mUnseenPress[key]) {
        mHeldRelease[key] = true;
        return;
    }
    Apply(vk, down);
}

void InputState::EndFrame() {
    ++mFramesEnded;
    mSeenX = mMouseX;
    mSeenY = mMouseY;
    for (int vk = 1; vk < Vk::Count; ++vk) {
        const auto key = static_cast<std::size_t>(vk);
        mUnseenPress[key] = false;
        if (mHeldRelease[key]) {
            mHeldRelease[key] = false;
            Apply(vk, false);
        }
    }
}

void InputState::Apply(int vk, bool down) {
    Store(vk, down);
    const int shared = SharedKey(vk);
    if (shared == 0)
        return;
    // The right-hand form is always the left one plus 1 (LShift 0xA0, RShift 0xA1), so releasing
    // LShift while RShift is held keeps Shift down.
    const int left = shared == Vk::Shift ? Vk::LShift : shared == Vk::Control ? Vk::LControl : Vk::LMenu;
    Store(shared, IsKeyDown(left) || IsKeyDown(left + 1));
}

void InputState::ReleaseAll() {
    // The shared numbers are cleared by the fill too, without going through Apply.
    mDown.fill(false);
    mUnseenPress.fill(false);
    mHeldRelease.fill(false);
}

bool InputState::IsKeyDown(int vk) const {
    return vk > 0 && vk < Vk::Count && mDown[static_cast<std::size_t>(vk)];
}

void InputState::CopyKeyboardState(std::uint8_t (&out)[256]) const {
    for (std::size_t i = 0; i < 256; ++i)
        out[i] = mDown[i] ? 0x80 : 0;
}

void InputState::SetMousePosition(int x, int y) {
    mMouseX = x;
    mMouseY = y;
}

InputState& CurrentInput() {
    return gCurrent != nullptr ? *gCurrent : BuiltIn();
}

void SetCurrentInput(InputState* state) {
    gCurrent = state;
}

} // namespace platform::input
