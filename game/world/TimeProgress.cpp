// The time-progress worker: runs the world forward on its own thread while the time-progress scene shows
// its gauge, and the game state's side of starting, finishing and stopping it.

#include "game/world/TimeProgress.h"

#include "engine/log/TovLog.h"
#include "engine/util/TovRandom.h"
#include "game/world/GameState.h"

#include <cassert>
#include <cstdint>

namespace {

// Set on the worker's thread for its whole run.
thread_local bool tOnWorker = false;

} // namespace

bool GameState::IsWorkerThread() {
    return tOnWorker;
}

void GameState::RunTimeProgress(TimeProgress& progress) {
    const int n = mProgressFrames;
    for (int i = 0; i < n; ++i) {
        StepWorld();
        progress.SetPercent(static_cast<int>(static_cast<std::int64_t>(100) * i / n));
        if (mAbortWorker.load(std::memory_order_acquire)) {
            return; // the percent stays below 100
        }
    }
    progress.SetPercent(TimeProgress::kDone);
}

int TimeProgressWorker(void* userData) {
    auto* game = static_cast<GameState*>(userData);
    if (game == nullptr || game->mWorkerProgress == nullptr) {
        return 0;
    }
    tOnWorker = true;
    game->RunTimeProgress(*game->mWorkerProgress);
    tOnWorker = false;
    return 0;
}

smart_ptr<TimeProgress> GameState::StartTimeProgress(int frames) {
    // A previous worker is stopped and joined before anything it uses is replaced.
    StopTimeProgress();
    mProgress.Reset(new TimeProgress());
    const int left = mClock.GetFramesLeft();
    mProgressFrames = (frames >= 0 && frames <= left) ? frames : left;
    mAbortWorker.store(false, std::memory_order_release);
    mWorkerProgress = mProgress.Get();
    TovRandom::SetAccessCheck(&GameState::CheckRandomAccess, this);
    if (mTimeProgressInline || !mWorker.Start()) {
        // Without a thread the frames run here, so the scene still sees 100 and the day goes on.
        if (!mTimeProgressInline)
            TovLog::Printf("GameState::StartTimeProgress: no worker thread; %d frames run at once", mProgressFrames);
        tOnWorker = true;
        RunTimeProgress(*mProgress);
        tOnWorker = false;
        ReleaseRandomCheck();
    }
    return mProgress;
}

bool GameState::FinishTimeProgress() {
    if (mProgress && !mProgress->IsDone()) {
        return false;
    }
    // The worker wrote 100 as its last touch of the world; joining it now costs at most its return.
    if (mWorker.HasThread()) {
        (void)mWorker.Close();
    }
    ReleaseRandomCheck();
    return true;
}

void GameState::CheckRandomAccess(void* game) {
    static_cast<GameState*>(game)->ClaimWorld("TovRandom draw");
}

void GameState::ReleaseRandomCheck() {
    if (TovRandom::HasAccessCheck(this)) {
        TovRandom::SetAccessCheck(nullptr, nullptr);
    }
}

void GameState::StopTimeProgress() {
    if (!mWorker.HasThread()) {
        return;
    }
    mAbortWorker.store(true, std::memory_order_release);
    (void)mWorker.Close();
    ReleaseRandomCheck();
}

bool GameState::IsTimeProgressRunning() const {
    return mWorker.HasThread() && !(mProgress && mProgress->IsDone());
}

void GameState::ClaimWorld(const char* what) {
    if (IsWorkerThread() || !mWorker.HasThread()) {
        return;
    }
    if (FinishTimeProgress()) {
        return;
    }
    TovLog::Printf("GameState::%s while the time-progress worker runs; the worker is stopped first", what);
    assert(!"the main thread touched the world while the time-progress worker ran");
    StopTimeProgress();
}
