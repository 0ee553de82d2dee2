#pragma once
// Window message numbers and their parameter codes. The numbers keep the values the game's handler
// table was written against, so handlers registered by number still meet their messages.

#include <cstdint>

namespace platform::os {

class Window;

// One message for a window's procedure: the number and its two parameters.
struct WindowMessage {
    Window* window = nullptr;
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

namespace Message {
inline constexpr std::uint32_t Destroy = 0x0002;
inline constexpr std::uint32_t Paint = 0x000F;
inline constexpr std::uint32_t Close = 0x0010;
inline constexpr std::uint32_t Quit = 0x0012;
inline constexpr std::uint32_t ActivateApp = 0x001C; // wParam 1 activated, 0 deactivated
inline constexpr std::uint32_t SetCursor = 0x0020;   // wParam window, lParam hit test | mouse message << 16
inline constexpr std::uint32_t SetIcon = 0x0080;
inline constexpr std::uint32_t NcLButtonDblClk = 0x00A3; // wParam hit test, lParam screen x | y << 16
inline constexpr std::uint32_t KeyDown = 0x0100;         // wParam virtual key, lParam repeat/scan/flags
inline constexpr std::uint32_t KeyUp = 0x0101;
inline constexpr std::uint32_t Char = 0x0102;
inline constexpr std::uint32_t SysCommand = 0x0112; // wParam command (SysCommand below)
inline constexpr std::uint32_t MouseMove = 0x0200;  // lParam client x | y << 16 (signed 16-bit each)
inline constexpr std::uint32_t LButtonDown = 0x0201;
inline constexpr std::uint32_t LButtonUp = 0x0202;
inline constexpr std::uint32_t RButtonDown = 0x0204;
inline constexpr std::uint32_t RButtonUp = 0x0205;
inline constexpr std::uint32_t MButtonDown = 0x0207;
inline constexpr std::uint32_t MButtonUp = 0x0208;
inline constexpr std::uint32_t MouseWheel = 0x020A; // wParam high word: signed delta, 120 per notch
// The window manager changed the window's full-screen state itself (a desktop's toggle key, a state request
// of another program): wParam 1 now full screen, 0 now a window. The window already follows it.
inline constexpr std::uint32_t FullScreenChanged = 0x8001;
} // namespace Message

namespace SysCommand {
inline constexpr std::uintptr_t Minimize = 0xF020;
inline constexpr std::uintptr_t Maximize = 0xF030;
inline constexpr std::uintptr_t Close = 0xF060;
inline constexpr std::uintptr_t Restore = 0xF120;
} // namespace SysCommand

namespace HitTest {
inline constexpr std::uint32_t Nowhere = 0;
inline constexpr std::uint32_t Client = 1;
inline constexpr std::uint32_t Caption = 2;
} // namespace HitTest

// Window styles the game passes; only the full-screen/windowed distinction has an effect here.
namespace Style {
inline constexpr std::uint32_t Popup = 0x80000000u;
inline constexpr std::uint32_t Caption = 0x00C00000u;
inline constexpr std::uint32_t SysMenu = 0x00080000u;
inline constexpr std::uint32_t MinimizeBox = 0x00020000u;
inline constexpr std::uint32_t MaximizeBox = 0x00010000u;
// Caption, system menu, minimise and maximise boxes, no sizing border: the game's window mode.
inline constexpr std::uint32_t GameWindow = 0x00CB0000u;
} // namespace Style

// Packs two signed 16-bit values the way mouse positions travel in lParam.
constexpr std::intptr_t MakeLParam(int low, int high) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(low) & 0xFFFFu) |
                                      ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16));
}
constexpr int LowWordSigned(std::intptr_t value) {
    return static_cast<std::int16_t>(value & 0xFFFF);
}
constexpr int HighWordSigned(std::intptr_t value) {
    return static_cast<std::int16_t>((value >> 16) & 0xFFFF);
}

} // namespace platform::os
