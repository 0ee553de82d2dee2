#pragma once
// KeyboardState: the state of all 256 virtual keys as sampled once per frame (before any scene runs),
// with a flag per key that is set only in the frame the key went down. Main thread only.

#include "engine/task/TovSingleTask.h"

#include <cstdint>

class KeyboardState : public TovSingleTask {
public:
    static constexpr int kKeys = 256;

    // Samples the platform input's key snapshot.
    void Execute() override;

    // Held as of this frame's sample; false for a number outside 0-255.
    bool IsDown(int vk) const { return InRange(vk) && mDown[vk] != 0; }
    // Went down in this frame; false for a number outside 0-255.
    bool IsPressed(int vk) const { return InRange(vk) && mPressed[vk] != 0; }

private:
    static bool InRange(int vk) { return vk >= 0 && vk < kKeys; }

    std::uint8_t mDown[kKeys] = {};
    std::uint8_t mPressed[kKeys] = {};
};
