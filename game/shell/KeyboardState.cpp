/*
 * Turns each frame's platform key snapshot into held flags and flags for keys that went down this
 * frame.
 */
#include "game/shell/KeyboardState.h"

#include "platform/input/InputState.h"

void KeyboardState::Execute() {
    std::uint8_t snapshot[kKeys] = {};
    platform::input::CurrentInput().CopyKeyboardState(snapshot);
    for (int i = 0; i < kKeys; ++i) {
        const std::uint8_t now = (snapshot[i] & 0x80) != 0 ? 1 : 0;
        // Reads mDown before the next line overwrites it.
        mPressed[i] = mDown[i] == 0 ? now : 0;
        mDown[i] = now;
    }
}
