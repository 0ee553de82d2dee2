// Scancode to virtual-key table for every key the game reads, and key states by virtual key.
#include "platform/input/InputState.h"
#include "platform/input/KeyMap.h"
#include "platform/input/VirtualKeys.h"

#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

using namespace platform::input;

// Each row gives a scancode, its side-specific virtual key, and the key reported in messages. Left
// and right Ctrl and Shift fold to one shared key there, and every other key maps to itself. Both
// Enter keys give 0x0D.
TEST(KeyTable, MapsEveryKeyTheGameReads) {
    struct Row {
        int scancode;
        int vk; // the key's own number
        int messageVk;
    };
    const Row rows[] = {
        {SDL_SCANCODE_LCTRL, 0xA2, 0x11},  {SDL_SCANCODE_RCTRL, 0xA3, 0x11},     {SDL_SCANCODE_LSHIFT, 0xA0, 0x10},
        {SDL_SCANCODE_RSHIFT, 0xA1, 0x10}, {SDL_SCANCODE_RETURN, 0x0D, 0x0D},    {SDL_SCANCODE_KP_ENTER, 0x0D, 0x0D},
        {SDL_SCANCODE_SPACE, 0x20, 0x20},  {SDL_SCANCODE_BACKSPACE, 0x08, 0x08}, {SDL_SCANCODE_DELETE, 0x2E, 0x2E},
        {SDL_SCANCODE_ESCAPE, 0x1B, 0x1B}, {SDL_SCANCODE_LEFT, 0x25, 0x25},      {SDL_SCANCODE_UP, 0x26, 0x26},
        {SDL_SCANCODE_RIGHT, 0x27, 0x27},  {SDL_SCANCODE_DOWN, 0x28, 0x28},      {SDL_SCANCODE_A, 'A', 'A'},
        {SDL_SCANCODE_M, 'M', 'M'},        {SDL_SCANCODE_Z, 'Z', 'Z'},           {SDL_SCANCODE_0, '0', '0'},
        {SDL_SCANCODE_1, '1', '1'},        {SDL_SCANCODE_9, '9', '9'},           {SDL_SCANCODE_F1, 0x70, 0x70},
        {SDL_SCANCODE_F12, 0x7B, 0x7B},
    };
    for (const Row& row : rows) {
        // The scancode is streamed so a failing row can be found.
        EXPECT_EQ(VirtualKeyFromScancode(row.scancode), row.vk) << "scancode " << row.scancode;
        EXPECT_EQ(MessageKeyFromVirtualKey(row.vk), row.messageVk) << "scancode " << row.scancode;
    }
    // Unknown, negative and too-large scancodes all give 0 rather than reading outside the table.
    EXPECT_EQ(VirtualKeyFromScancode(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(VirtualKeyFromScancode(-5), 0);
    EXPECT_EQ(VirtualKeyFromScancode(100000), 0);
}

// The shared Control key counts as down while either side is held.
TEST(KeyStates, EitherSideHoldsTheSharedKey) {
    InputState input;
    input.SetKey(Vk::LControl, true);
    input.SetKey(Vk::RControl, true);
    input.EndFrame(); // a frame saw both presses: releases now apply at once
    EXPECT_TRUE(input.IsKeyDown(Vk::Control));
    input.SetKey(Vk::LControl, false);
    EXPECT_TRUE(input.IsKeyDown(Vk::Control)) << "right Ctrl still held";
    input.SetKey(Vk::RControl, false);
    EXPECT_FALSE(input.IsKeyDown(Vk::Control));

    input.SetKey(Vk::Control, true); // scripted input may use the shared number directly
    EXPECT_TRUE(input.IsKeyDown(0x11));
}

// Keys outside 0 to 255 are ignored on set and read as up. CopyKeyboardState fills 256 bytes with
// 0x80 for each held key and 0 otherwise, and ReleaseAll clears every key.
TEST(KeyStates, SnapshotAndBounds) {
    InputState input;
    input.SetKey('A', true);
    input.SetKey(Vk::LButton, true);
    input.SetKey(-1, true);
    input.SetKey(256, true);
    EXPECT_FALSE(input.IsKeyDown(256));
    std::uint8_t keys[256];
    // The character codes are named as int constants so they can index the array.
    constexpr int kA = 'A', kB = 'B';
    input.CopyKeyboardState(keys);
    EXPECT_EQ(keys[kA], 0x80);
    // Vk::LButton sits at index 1 and is copied like any keyboard key.
    EXPECT_EQ(keys[1], 0x80);
    EXPECT_EQ(keys[kB], 0);
    input.ReleaseAll();
    input.CopyKeyboardState(keys);
    EXPECT_EQ(keys[kA], 0);
    EXPECT_EQ(keys[1], 0);
}

// SetCurrentInput routes CurrentInput to the given state. Passing nullptr goes back to a state
// that never saw the Q press.
TEST(KeyStates, TestsCanInstallAFreshState) {
    InputState mine;
    SetCurrentInput(&mine);
    CurrentInput().SetKey('Q', true);
    EXPECT_TRUE(mine.IsKeyDown('Q'));
    SetCurrentInput(nullptr);
    EXPECT_FALSE(CurrentInput().IsKeyDown('Q'));
}
