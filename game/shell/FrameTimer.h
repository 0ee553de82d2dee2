#pragma once
// FrameTimer: paces the task manager's passes (one pass is one frame). Three tasks of its own mark the
// start of the update phase, decide after it whether the game is behind and must update again without
// drawing (at most two extra update phases in a row), and present the frame and wait until the next
// one is due. Time comes from a FrameClock; presenting goes through a callback. Main thread only.
//
// The schedule is kept exactly, in 1/fps milliseconds on the clock's 64-bit scale: a frame is due at
// the whole millisecond below scheduled + period, and nothing misfires when a 32-bit millisecond
// counter would have wrapped.

#include "engine/task/TovTask.h"

#include <cstdint>
#include <functional>

class FrameClock;

class FrameTimer {
public:
    using PresentFunction = std::function<void()>;

    static constexpr int kDefaultFps = 60;
    // Update phases that may follow one another without a draw between.
    static constexpr int kMaxExtraPasses = 2;

    // clock: null uses the system clock. present: empty presents through the graphics device.
    explicit FrameTimer(FrameClock* clock = nullptr, PresentFunction present = {});
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // Stores fps (60, logged, when 0 or less) and registers the three tasks (they join at the next
    // ApplyPending); then Reset.
    void Setup(int fps, std::uint32_t updateStartPriority, std::uint32_t skipCheckPriority,
               std::uint32_t presentPriority);
    // The next frame is due one period from now and the next skip check draws: called after anything
    // that took long, so that no catch-up passes follow it.
    void Reset();
    // presents / updates x fps; 0 before the first update phase.
    double GetFps() const;

    // Task functions: after every update phase, and last in every pass.
    void CheckFrameSkip();
    void PresentAndWait();

    // Pacing on: catch up and sleep to the schedule. Off: present and yield only (V-sync paces).
    void SetPacing(bool pacing) { mPacing = pacing; }
    bool IsPacing() const { return mPacing; }

    // The time the current frame is due, in milliseconds on the clock's scale.
    double GetScheduledMs() const;
    double GetPeriodMs() const { return 1000.0 / mFps; }
    int GetFpsTarget() const { return mFps; }
    int GetExtraPasses() const { return mExtraPasses; }
    int GetUpdates() const { return mUpdates; }
    int GetPresents() const { return mPresents; }

private:
    void DoNothing() {}
    // The whole millisecond at which the frame after the scheduled one is due.
    std::uint64_t NextDueMs() const;

    FrameClock& mClock;
    PresentFunction mPresent;
    // scheduled time x fps; the period is 1000 of these units.
    std::uint64_t mScheduledTicks = 0;
    int mExtraPasses = 0;
    bool mPacing = true;
    int mUpdates = 0;
    int mPresents = 0;
    int mFps = kDefaultFps;
    std::uint32_t mUpdateStartPriority = 0;
    TovTask<FrameTimer> mUpdateStartTask;
    TovTask<FrameTimer> mSkipCheckTask;
    TovTask<FrameTimer> mPresentTask;
};
