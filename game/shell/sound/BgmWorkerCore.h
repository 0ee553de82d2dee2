#pragma once
// The rules of the music worker without its thread or its clock: the current and incoming tracks, their two
// fade ramps, the fade mode, the player volume and the active flag. Tick is one pass of the worker loop:
// the oldest waiting command if there is one, else one fade step, so fades pause while commands wait.
// Threading: Tick, RunCommand, FadeStep and the slot accessors belong to the worker (the main thread in
// stepped mode). GetMode, GetCurrentName, SetMuted and IsMuted are safe from any thread.

#include "game/shell/LinearRamp.h"
#include "game/shell/sound/BgmCommand.h"
#include "game/shell/sound/BgmCommandQueue.h"
#include "game/shell/sound/BgmStream.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class BgmWorkerCore {
public:
    enum : std::int32_t { kModeNone = 0, kModePlaying = 1, kModeFadingOut = 2, kModeCrossFading = 3 };

    BgmWorkerCore(BgmStreamFactory& factory, BgmCommandQueue& queue);
    ~BgmWorkerCore();
    BgmWorkerCore(const BgmWorkerCore&) = delete;
    BgmWorkerCore& operator=(const BgmWorkerCore&) = delete;

    void Tick();
    void RunCommand(const BgmCommand& command);
    void FadeStep();
    // The worker clears the active flag as it starts.
    void ClearActive();
    // Drops the incoming track, then the current one.
    void ReleaseTracks();

    // The fade mode while active, else 0.
    std::int32_t GetMode() const;
    // The music the player stands for: empty while fading out, else the incoming track, else the current one.
    std::string GetCurrentName() const;
    void SetMuted(bool muted) { mMuted = muted; }
    bool IsMuted() const { return mMuted; }

    BgmStream* GetCurrent() const { return mCurrent.get(); }
    BgmStream* GetIncoming() const { return mIncoming.get(); }
    const LinearRamp& GetFadeOut() const { return mFadeOut; }
    const LinearRamp& GetFadeIn() const { return mFadeIn; }
    std::int32_t GetVolume() const { return mVolume; }
    std::int32_t GetRawMode() const { return mMode; }

private:
    void RunPlay(const BgmPlayCommand& command);
    void RunStop();
    void RunResume();
    void RunCrossFade(const BgmCrossFadeCommand& command);
    void RunFadeOut(std::int32_t frames);
    void RunVolume(std::int32_t volume);
    void StartFadeOut(std::int32_t frames);
    void PlayUnlessMuted(BgmStream& stream);
    // The incoming track replaces the current one, which is dropped.
    void PromoteIncoming();
    void PublishName();

    BgmStreamFactory& mFactory;
    BgmCommandQueue& mQueue;
    std::unique_ptr<BgmStream> mCurrent;
    std::unique_ptr<BgmStream> mIncoming;
    LinearRamp mFadeOut;
    LinearRamp mFadeIn;
    std::int32_t mVolume = 100;
    // Written by one thread and read by the other (the mute switch by the main thread, mode and active by
    // the main thread's queries), so each is one atomic value rather than a plain flag.
    std::atomic<bool> mMuted{false};
    std::atomic<std::int32_t> mMode{kModeNone};
    std::atomic<bool> mActive{false};

    // The main thread asks for the music's name while the worker swaps and frees the tracks, so it never
    // reads a track: the worker keeps the answer here, under this lock, whenever a slot or the mode changes.
    mutable std::mutex mNameLock;
    std::string mReportedName;
};
