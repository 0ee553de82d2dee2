#pragma once
// Key states by virtual-key number and the mouse, as the message pump last saw them. Main thread only.
// One current instance serves the program; tests install a fresh one with SetCurrentInput.
//
// The game reads these states once a frame, so a press is latched until a frame has seen it: a release
// that comes before then (a touchpad tap, a click while a frame was slow, a scripted click) is applied
// at EndFrame instead, and every press is seen exactly once.

#include <array>
#include <cstdint>

namespace platform::input {

class InputState {
public:
    InputState() = default;

    // Records a key by its virtual-key number. The left/right forms of Shift, Ctrl and Alt also keep
    // the shared number (Vk::Control ...) down while either side is held.
    void SetKey(int vk, bool down);
    // Releases every key and button (focus lost: no key stays stuck down).
    void ReleaseAll();
    // A frame has read the states: releases held back for it are applied now.
    void EndFrame();
    // How many frames have read the states, and where the last one saw the pointer.
    std::uint64_t FramesEnded() const { return mFramesEnded; }
    bool LastFrameSawPointerAt(int x, int y) const { return mFramesEnded > 0 && mSeenX == x && mSeenY == y; }
    bool IsKeyDown(int vk) const;
    // A 256-byte snapshot, 0x80 set for keys held (the layout GetKeyboardState callers expect).
    void CopyKeyboardState(std::uint8_t (&out)[256]) const;

    // Mouse position in 640x480 client coordinates (may lie outside the area).
    void SetMousePosition(int x, int y);
    int MouseX() const { return mMouseX; }
    int MouseY() const { return mMouseY; }

private:
    void Store(int vk, bool down);
    void Apply(int vk, bool down);

    std::array<bool, 256> mDown{};
    // Pressed since the last EndFrame: a release now waits for EndFrame.
    std::array<bool, 256> mUnseenPress{};
    std::array<bool, 256> mHeldRelease{};
    int mMouseX = 0;
    int mMouseY = 0;
    std::uint64_t mFramesEnded = 0;
    int mSeenX = 0;
    int mSeenY = 0;
};

// The instance the message pump updates; never null (a built-in one until a test installs its own).
InputState& CurrentInput();
// Installs state as the current one; nullptr goes back to the built-in instance.
void SetCurrentInput(InputState* state);

} // namespace platform::input
