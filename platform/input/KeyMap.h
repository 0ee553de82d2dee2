#pragma once
// The table from SDL scancodes to virtual-key numbers. Safe from any thread (read-only data).

namespace platform::input {

// A key's virtual-key number: the side-specific one for Shift/Ctrl/Alt (Vk::LControl ...), the shared
// one for everything else; 0 for keys the game never reads.
int VirtualKeyFromScancode(int scancode);

// The number a key message carries: Shift/Ctrl/Alt as their shared numbers (Vk::Control ...).
int MessageKeyFromVirtualKey(int vk);

} // namespace platform::input
