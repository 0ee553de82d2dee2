/*
 * Implements the pacing: the update-start task is an empty marker that CheckFrameSkip seeks back
 * to when the schedule is behind, and PresentAndWait presents, sleeps until the next due
 * millisecond and advances the schedule one period. Both task functions count their calls for
 * GetFps; with pacing off they only count, present and yield.
 */
#include "game/shell/FrameTimer.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/log/TovLog.h"
#include "engine/task/TovTaskManager.h"
#include "game/shell/FrameClock.h"

namespace {
// One period in schedule units: at 60 fps, 1000 units are 1000/60, about 16.67 ms.
constexpr std::uint64_t kTicksPerPeriod = 1000;
} // namespace

FrameTimer::FrameTimer(FrameClock* clock, PresentFunction present)
    : mClock(clock != nullptr ? *clock : SystemFrameClock::Instance()), mPresent(std::move(present)) {
    if (!mPresent)
        mPresent = [] { TovGraphicsDevice::Get().Present(); };
}

void FrameTimer::Setup(int fps, std::uint32_t updateStartPriority, std::uint32_t skipCheckPriority,
                       std::uint32_t presentPriority) {
    // Every schedule conversion divides by mFps, so a rate of zero or less never reaches it.
    if (fps <= 0) {
        TovLog::Printf("FrameTimer::Setup: %d frames per second is not a rate; using %d", fps, kDefaultFps);
        fps = kDefaultFps;
    }
    mFps = fps;
    mUpdateStartPriority = updateStartPriority;
    mUpdateStartTask.Setup(updateStartPriority, this, &FrameTimer::DoNothing, true);
    mSkipCheckTask.Setup(skipCheckPriority, this, &FrameTimer::CheckFrameSkip, true);
    mPresentTask.Setup(presentPriority, this, &FrameTimer::PresentAndWait, true);
    Reset();
}

void FrameTimer::Reset() {
    mScheduledTicks = mClock.NowMs() * std::uint64_t(mFps);
    mExtraPasses = kMaxExtraPasses;
}

double FrameTimer::GetFps() const {
    if (mUpdates == 0)
        return 0.0;
    // For example, 90 presents over 120 updates at 60 fps give 45.
    return double(mPresents) / double(mUpdates) * double(mFps);
}

double FrameTimer::GetScheduledMs() const {
    return double(mScheduledTicks) / double(mFps);
}

std::uint64_t FrameTimer::NextDueMs() const {
    // At 60 fps with 60000 scheduled units (1000 ms), this is 61000 / 60 = 1016, the period's end
    // rounded down.
    return (mScheduledTicks + kTicksPerPeriod) / std::uint64_t(mFps);
}

void FrameTimer::CheckFrameSkip() {
    ++mUpdates;
    if (!mPacing)
        return;
    const std::uint64_t now = mClock.NowMs();
    // On time, or already two extra passes in a row: this pass draws and the run of extra passes
    // starts again from zero.
    if (now < NextDueMs() || mExtraPasses >= kMaxExtraPasses) {
        mExtraPasses = 0;
        return;
    }
    // Behind: the whole update phase runs once more before anything is drawn.
    static_cast<void>(TovTaskManager::Instance().SeekToPriority(mUpdateStartPriority));
    mScheduledTicks += kTicksPerPeriod;
    ++mExtraPasses;
}

void FrameTimer::PresentAndWait() {
    ++mPresents;
    mPresent();
    if (!mPacing) {
        mClock.Yield();
        return;
    }
    const std::uint64_t now = mClock.NowMs();
    const std::uint64_t due = NextDueMs();
    if (now < due)
        mClock.Sleep(std::uint32_t(due - now));
    // The schedule advances one period even after a late present, so it stays behind and the next
    // skip check catches up.
    mScheduledTicks += kTicksPerPeriod;
}
