// The keyboard sample: held and new-press flags frame by frame over scripted key snapshots.
#include "game/shell/KeyboardState.h"
#include "platform/input/VirtualKeys.h"
#include "tests/game/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace Vk = platform::input::Vk;

// One key state set on the input before a frame's sample.
struct KeyChange {
    int vk;
    bool down;
};

// down is held at this sample; pressed is down now but up at the previous sample.
struct KeyCheck {
    int vk;
    bool down;
    bool pressed;
};

struct KeyFrame {
    const char* what;
    std::vector<KeyChange> changes; // applied to the input before the frame's sample
    std::vector<KeyCheck> checks;
};

// Vk::Control is held while either Ctrl key is; when right Ctrl goes down in the same frame left
// Ctrl goes up, Control stays held without a new press while RControl itself is newly pressed.
TEST(KeyboardState, NewPressFlagsFollowTheSnapshots) {
    // clang-format off
    const KeyFrame frames[] = {
        {"nothing held",               {},                                       {{'A', false, false}, {Vk::Control, false, false}}},
        {"A goes down",                {{'A', true}},                            {{'A', true, true}}},
        {"A held",                     {{'A', true}},                            {{'A', true, false}}},
        {"A released",                 {{'A', false}},                           {{'A', false, false}}},
        {"A down again",               {{'A', true}},                            {{'A', true, true}}},
        {"left Ctrl goes down",        {{Vk::LControl, true}},                   {{Vk::Control, true, true}, {Vk::LControl, true, true}}},
        {"right Ctrl takes over",      {{Vk::RControl, true}, {Vk::LControl, false}}, {{Vk::Control, true, false}, {Vk::RControl, true, true}}},
        {"both Ctrl keys released",    {{Vk::RControl, false}},                  {{Vk::Control, false, false}}},
        {"right Ctrl alone",           {{Vk::RControl, true}},                   {{Vk::Control, true, true}}},
    };
    // clang-format on
    shelltest::ScopedInput input;
    KeyboardState keyboard;
    for (const KeyFrame& frame : frames) {
        for (const KeyChange& change : frame.changes)
            input.Get().SetKey(change.vk, change.down);
        // Execute samples after the frame's changes, and EndFrame after the checks closes the
        // input frame so the next changes belong to the next sample.
        keyboard.Execute();
        for (const KeyCheck& check : frame.checks) {
            EXPECT_EQ(keyboard.IsDown(check.vk), check.down) << frame.what << ", key " << check.vk;
            EXPECT_EQ(keyboard.IsPressed(check.vk), check.pressed) << frame.what << ", key " << check.vk;
        }
        input.Get().EndFrame();
    }
}

// -1, 256 and 1000 lie outside the key table; both queries return false for them even while
// another key is held.
TEST(KeyboardState, KeyNumbersOutsideTheTableAreNeverHeld) {
    shelltest::ScopedInput input;
    KeyboardState keyboard;
    input.Get().SetKey('A', true);
    keyboard.Execute();
    for (const int vk : {-1, 256, 1000}) {
        EXPECT_FALSE(keyboard.IsDown(vk)) << vk;
        EXPECT_FALSE(keyboard.IsPressed(vk)) << vk;
    }
}

} // namespace
