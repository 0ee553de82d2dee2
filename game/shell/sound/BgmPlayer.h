#pragma once
// The background music. The main thread posts small commands and returns at once; a worker thread of the
// player's own runs one command or one fade step every 16 ms, so opening a file or switching tracks never
// stalls a frame. In stepped mode there is no thread: the task's Execute runs one worker pass per frame,
// which makes headless runs and recordings repeatable.
// Threading: every public operation is for the main thread; GetMode and GetCurrentName never wait for the
// worker beyond one short lock.

#include "engine/os/WorkerThread.h"
#include "engine/task/TovSingleTask.h"
#include "game/shell/sound/BgmCommandQueue.h"
#include "game/shell/sound/BgmStream.h"
#include "game/shell/sound/BgmWorkerCore.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class BgmPlayer : public TovSingleTask {
public:
    enum class Threading { kWorkerThread, kStepped };
    // Worker ticks are this long; a fade of N ticks lasts at least N times this.
    static constexpr std::uint64_t kTickMs = 16;

    // Null factory: the sound device's streamed buffers.
    explicit BgmPlayer(std::shared_ptr<BgmStreamFactory> factory = nullptr,
                       Threading threading = Threading::kWorkerThread);
    ~BgmPlayer() override;

    // Starts the worker (nothing in stepped mode); 0, or 1 when the thread cannot be made (logged).
    int Init() override { return StartWorker(); }
    // Stepped mode: one worker pass. With the thread: nothing.
    void Execute() override;

    void Play(const std::string& name, bool loop);
    void Stop();
    void Resume();
    // `frames` worker ticks; an empty name fades the current track out and drops it.
    void CrossFade(std::int32_t frames, const std::string& name);
    void SetVolume(std::int32_t volume);
    void PostCommand(std::unique_ptr<BgmCommand> command);
    // Stops when muting, resumes when unmuting; nothing when unchanged.
    void SetMuted(bool muted);

    std::int32_t GetMode() const { return mCore.GetMode(); }
    std::string GetCurrentName() const { return mCore.GetCurrentName(); }
    bool IsMuted() const { return mCore.IsMuted(); }
    bool IsStepped() const { return mThreading == Threading::kStepped; }
    std::size_t GetQueuedCount() const { return mQueue.GetCount(); }

    int StartWorker();
    // Stops and joins the worker, discards the queued commands and drops both tracks, so that nothing reads
    // a sound file afterwards; later commands are ignored. Safe to call twice; the destructor calls it.
    void Shutdown();

private:
    static int WorkerLoop(void* self);
    void RunWorker();

    std::shared_ptr<BgmStreamFactory> mFactory; // outlives the core, which makes tracks with it
    Threading mThreading;
    BgmCommandQueue mQueue;
    BgmWorkerCore mCore;
    WorkerThread mWorker;
    std::atomic<bool> mRunning{false};
    bool mShutDown = false;
};
