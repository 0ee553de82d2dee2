/*
 * Maps SDL scancodes to the game's virtual-key numbers, first by consecutive ranges and then by a
 * switch for the rest. It also folds the side-specific Shift, Ctrl and Alt numbers onto the shared
 * ones that key messages carry.
 */
#include "platform/input/KeyMap.h"

#include "platform/input/VirtualKeys.h"

#include <SDL2/SDL_scancode.h>

namespace platform::input {

int VirtualKeyFromScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return Vk::KeyA + (scancode - SDL_SCANCODE_A);
    // The 0 scancode is not in this range, so it has its own case; SDL_SCANCODE_3 gives Key0 + 1 +
    // 2 = 0x33.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Vk::Key0 + 1 + (scancode - SDL_SCANCODE_1);
    // SDL_SCANCODE_F5 gives 0x70 + 4 = 0x74.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return Vk::F1 + (scancode - SDL_SCANCODE_F1);
    // Same layout on the keypad: SDL_SCANCODE_KP_3 gives 0x60 + 1 + 2 = 0x63.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return Vk::Numpad0 + 1 + (scancode - SDL_SCANCODE_KP_1);
    switch (scancode) {
    case SDL_SCANCODE_0:
        return Vk::Key0;
    case SDL_SCANCODE_KP_0:
        return Vk::Numpad0;
    case SDL_SCANCODE_RETURN:
    // All three enter scancodes give Return, so the keypad's enter cannot be told from the main
    // one.
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_RETURN2:
        return Vk::Return;
    case SDL_SCANCODE_ESCAPE:
        return Vk::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return Vk::Back;
    case SDL_SCANCODE_TAB:
        return Vk::Tab;
    case SDL_SCANCODE_SPACE:
        return Vk::Space;
    case SDL_SCANCODE_DELETE:
        return Vk::Delete;
    case SDL_SCANCODE_INSERT:
        return Vk::Insert;
    case SDL_SCANCODE_HOME:
        return Vk::Home;
    case SDL_SCANCODE_END:
        return Vk::End;
    case SDL_SCANCODE_PAGEUP:
        return Vk::Prior;
    case SDL_SCANCODE_PAGEDOWN:
        return Vk::Next;
    case SDL_SCANCODE_LEFT:
        return Vk::Left;
    case SDL_SCANCODE_UP:
        return Vk::Up;
    case SDL_SCANCODE_RIGHT:
        return Vk::Right;
    case SDL_SCANCODE_DOWN:
        return Vk::Down;
    case SDL_SCANCODE_LSHIFT:
        return Vk::LShift;
    case SDL_SCANCODE_RSHIFT:
        return Vk::RShift;
    case SDL_SCANCODE_LCTRL:
        return Vk::LControl;
    case SDL_SCANCODE_RCTRL:
        return Vk::RControl;
    case SDL_SCANCODE_LALT:
        return Vk::LMenu;
    case SDL_SCANCODE_RALT:
        return Vk::RMenu;
    case SDL_SCANCODE_PAUSE:
        return Vk::Pause;
    case SDL_SCANCODE_CAPSLOCK:
        return Vk::Capital;
    case SDL_SCANCODE_KP_MULTIPLY:
        return Vk::Multiply;
    case SDL_SCANCODE_KP_PLUS:
        return Vk::Add;
    case SDL_SCANCODE_KP_MINUS:
        return Vk::Subtract;
    case SDL_SCANCODE_KP_PERIOD:
        return Vk::Decimal;
    case SDL_SCANCODE_KP_DIVIDE:
        return Vk::Divide;
    // Unmapped keys give 0, which InputState::SetKey ignores.
    default:
        return 0;
    }
}

int MessageKeyFromVirtualKey(int vk) {
    switch (vk) {
    case Vk::LShift:
    case Vk::RShift:
        return Vk::Shift;
    case Vk::LControl:
    case Vk::RControl:
        return Vk::Control;
    case Vk::LMenu:
    case Vk::RMenu:
        return Vk::Menu;
    default:
        // Every other number comes back unchanged; InputState's SharedKey relies on this to tell
        // the left/right keys apart.
        return vk;
    }
}

} // namespace platform::input
