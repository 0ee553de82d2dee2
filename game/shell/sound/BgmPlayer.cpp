/*
 * Wraps each public request in a command and posts it to the queue. BgmWorkerCore drains the queue
 * one command per tick, either on the player's worker thread or from Execute in stepped mode.
 * Shutdown stops the worker before releasing anything, and after that posts are ignored.
 */
#include "game/shell/sound/BgmPlayer.h"

#include "engine/log/TovLog.h"
#include "game/shell/sound/BgmBufferStreamFactory.h"
#include "platform/os/Time.h"

namespace {

std::shared_ptr<BgmStreamFactory> OrDefault(std::shared_ptr<BgmStreamFactory> factory) {
    return factory ? std::move(factory) : std::make_shared<BgmBufferStreamFactory>();
}

} // namespace

// mFactory and mQueue are declared before mCore, so both exist when the core binds to them.
BgmPlayer::BgmPlayer(std::shared_ptr<BgmStreamFactory> factory, Threading threading)
    : mFactory(OrDefault(std::move(factory))), mThreading(threading), mCore(*mFactory, mQueue) {}

BgmPlayer::~BgmPlayer() {
    Shutdown();
}

void BgmPlayer::Execute() {
    if (IsStepped() && !mShutDown)
        mCore.Tick();
}

void BgmPlayer::Play(const std::string& name, bool loop) {
    PostCommand(std::make_unique<BgmPlayCommand>(name, loop));
}

void BgmPlayer::Stop() {
    PostCommand(std::make_unique<BgmStopCommand>());
}

void BgmPlayer::Resume() {
    PostCommand(std::make_unique<BgmResumeCommand>());
}

void BgmPlayer::CrossFade(std::int32_t frames, const std::string& name) {
    PostCommand(std::make_unique<BgmCrossFadeCommand>(frames, name));
}

void BgmPlayer::SetVolume(std::int32_t volume) {
    PostCommand(std::make_unique<BgmVolumeCommand>(volume));
}

void BgmPlayer::PostCommand(std::unique_ptr<BgmCommand> command) {
    if (mShutDown)
        return;
    mQueue.Post(std::move(command));
}

void BgmPlayer::SetMuted(bool muted) {
    if (muted == mCore.IsMuted())
        return;
    mCore.SetMuted(muted);
    // The core's mute flag changes at once on this thread; the Stop or Resume command that follows
    // runs later on the worker.
    if (muted)
        Stop();
    else
        Resume();
}

int BgmPlayer::StartWorker() {
    if (IsStepped() || mShutDown)
        return 0;
    // A worker is joined before it is replaced.
    mRunning = false;
    (void)mWorker.Close();
    mWorker.Set(this, &BgmPlayer::WorkerLoop);
    // This is set before Start so the new thread does not see false and leave its loop at once.
    mRunning = true;
    if (!mWorker.Start()) {
        mRunning = false;
        TovLog::Printf("BgmPlayer: the music thread cannot be started");
        return 1;
    }
    return 0;
}

int BgmPlayer::WorkerLoop(void* self) {
    static_cast<BgmPlayer*>(self)->RunWorker();
    return 0;
}

void BgmPlayer::RunWorker() {
    mCore.ClearActive();
    while (mRunning) {
        // 64-bit milliseconds: the difference cannot wrap however long the program runs.
        const std::uint64_t start = platform::os::MonotonicMs();
        mCore.Tick();
        const std::uint64_t spent = platform::os::MonotonicMs() - start;
        // A tick that takes 5 ms sleeps 11 ms; a tick that takes 16 ms or more runs the next one
        // at once.
        if (spent < kTickMs)
            platform::os::Sleep(static_cast<std::uint32_t>(kTickMs - spent));
    }
}

void BgmPlayer::Shutdown() {
    if (mShutDown)
        return;
    mShutDown = true;
    // Clearing mRunning before waiting lets the worker leave its loop, so no Tick runs while the
    // queue and tracks are released below.
    mRunning = false;
    (void)mWorker.Wait();
    (void)mWorker.Close();
    mQueue.DiscardAll();
    mCore.ReleaseTracks();
}
