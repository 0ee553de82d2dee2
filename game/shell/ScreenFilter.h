#pragma once
// ScreenFilter: opens the device's scene at the start of the draw phase, clearing the back buffer to
// opaque black (so a frame in which nothing draws still shows black), and closes it at the end.
// Main thread only.

#include "engine/task/TovTask.h"

#include <cstdint>

class ScreenFilter {
public:
    static constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

    ScreenFilter() = default;
    ScreenFilter(const ScreenFilter&) = delete;
    ScreenFilter& operator=(const ScreenFilter&) = delete;

    // Registers the two tasks, then clears the target and depth buffer once.
    void Setup(std::uint32_t beginPriority, std::uint32_t endPriority);
    // Task functions; nothing without a device.
    void Begin();
    void End();

    void SetClearColor(std::uint32_t argb) { mClearColor = argb; }
    std::uint32_t GetClearColor() const { return mClearColor; }

private:
    TovTask<ScreenFilter> mBeginTask;
    TovTask<ScreenFilter> mEndTask;
    std::uint32_t mClearColor = kOpaqueBlack;
};
