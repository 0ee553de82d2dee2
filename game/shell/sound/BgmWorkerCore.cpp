#include "game/shell/sound/BgmWorkerCore.h"

#include "engine/log/TovLog.h"

#include <algorithm>

namespace {

// A fade of `frames` steps from `from` to `to`; no steps means the end value at once, or silence.
LinearRamp FadeOutRamp(std::int32_t volume, std::int32_t frames) {
    return frames > 0 ? LinearRamp{volume, 0, frames, 0} : LinearRamp{0, 0, 0, 0};
}

LinearRamp FadeInRamp(std::int32_t volume, std::int32_t frames) {
    return frames > 0 ? LinearRamp{0, volume, frames, 0} : LinearRamp{volume, volume, 0, 0};
}

} // namespace

BgmWorkerCore::BgmWorkerCore(BgmStreamFactory& factory, BgmCommandQueue& queue) : mFactory(factory), mQueue(queue) {}

BgmWorkerCore::~BgmWorkerCore() {
    ReleaseTracks();
}

void BgmWorkerCore::Tick() {
    if (std::unique_ptr<BgmCommand> command = mQueue.Take())
        RunCommand(*command);
    else
        FadeStep();
}

void BgmWorkerCore::ClearActive() {
    mActive = false;
    PublishName();
}

void BgmWorkerCore::ReleaseTracks() {
    mIncoming.reset();
    mCurrent.reset();
    PublishName();
}

std::int32_t BgmWorkerCore::GetMode() const {
    return mActive ? mMode.load() : kModeNone;
}

std::string BgmWorkerCore::GetCurrentName() const {
    std::lock_guard hold(mNameLock);
    return mReportedName;
}

void BgmWorkerCore::RunCommand(const BgmCommand& command) {
    switch (command.Kind()) {
    case BgmCommand::kPlay:
        RunPlay(static_cast<const BgmPlayCommand&>(command));
        break;
    case BgmCommand::kStop:
        RunStop();
        break;
    case BgmCommand::kResume:
        RunResume();
        break;
    case BgmCommand::kCrossFade:
        RunCrossFade(static_cast<const BgmCrossFadeCommand&>(command));
        break;
    case BgmCommand::kVolume:
        RunVolume(static_cast<const BgmVolumeCommand&>(command).volume);
        break;
    default:
        TovLog::Printf("BgmPlayer: music command of unknown kind %d dropped", static_cast<int>(command.Kind()));
        return;
    }
    PublishName();
}

void BgmWorkerCore::RunPlay(const BgmPlayCommand& command) {
    mIncoming.reset();
    mCurrent = mFactory.Create();
    mCurrent->SetLoop(command.loop);
    if (mCurrent->Load(command.name) != 0) {
        // The load has logged why; the player stays silent with nothing held.
        mCurrent.reset();
        mActive = false;
        return;
    }
    mCurrent->SetVolume(mVolume);
    PlayUnlessMuted(*mCurrent);
    mMode = kModePlaying;
    mActive = true;
}

void BgmWorkerCore::RunStop() {
    // The mode stays, so that a resume continues a fade where it stood.
    if (mCurrent)
        mCurrent->Stop();
    if (mIncoming)
        mIncoming->Stop();
    mActive = false;
}

void BgmWorkerCore::RunResume() {
    if (mCurrent)
        PlayUnlessMuted(*mCurrent);
    if (mIncoming)
        PlayUnlessMuted(*mIncoming);
    mActive = true;
}

void BgmWorkerCore::RunCrossFade(const BgmCrossFadeCommand& command) {
    if (command.name.empty()) {
        RunFadeOut(command.frames);
        return;
    }
    std::unique_ptr<BgmStream> next = mFactory.Create();
    if (next->Load(command.name) != 0)
        return; // the tracks and fades stay as they were
    if (!mCurrent) {
        mCurrent = std::move(next);
        mCurrent->SetVolume(mVolume);
        PlayUnlessMuted(*mCurrent);
        mMode = kModePlaying;
    } else {
        if (mIncoming) {
            // A cross-fade under way: its outgoing track goes at once, its incoming one continues at full volume.
            PromoteIncoming();
            mCurrent->SetVolume(mVolume);
        }
        mIncoming = std::move(next);
        mFadeOut = FadeOutRamp(mVolume, command.frames);
        mFadeIn = FadeInRamp(mVolume, command.frames);
        mIncoming->SetVolume(mFadeIn.from);
        PlayUnlessMuted(*mIncoming);
        mMode = kModeCrossFading;
    }
    mActive = true;
}

void BgmWorkerCore::RunFadeOut(std::int32_t frames) {
    if (mMode == kModePlaying) {
        StartFadeOut(frames);
    } else if (mMode == kModeCrossFading) {
        // The track that was fading in fades out from the full player volume.
        PromoteIncoming();
        StartFadeOut(frames);
    }
    mActive = true;
}

void BgmWorkerCore::StartFadeOut(std::int32_t frames) {
    mFadeOut = FadeOutRamp(mVolume, frames);
    mMode = kModeFadingOut;
}

void BgmWorkerCore::RunVolume(std::int32_t volume) {
    const std::int32_t mode = GetMode();
    if (mode == kModePlaying) {
        if (mCurrent)
            mCurrent->SetVolume(volume);
    } else if (mode == kModeCrossFading) {
        // The incoming track ends at the new volume with its progress kept; the outgoing one still fades to 0.
        if (mFadeIn.frames > 0)
            mFadeIn = LinearRamp{0, volume, mFadeIn.frames, std::min(mFadeIn.frames, mFadeIn.elapsed)};
        else
            mFadeIn = LinearRamp{volume, volume, 0, 0};
        // A fade-in already at its end takes no more steps: the track is handed over as it sounds now.
        if (mIncoming && mFadeIn.IsDone())
            mIncoming->SetVolume(mFadeIn.GetValue());
    }
    // A fade-out keeps running from the volume it started with; the next track plays at the new value.
    mVolume = volume;
}

void BgmWorkerCore::FadeStep() {
    const std::int32_t mode = GetMode();
    if (mode == kModeFadingOut) {
        if (!mCurrent || mFadeOut.IsDone()) {
            mMode = kModePlaying;
            mActive = false;
            mCurrent.reset();
            PublishName();
            return;
        }
        ++mFadeOut.elapsed;
        mCurrent->SetVolume(mFadeOut.GetValue());
    } else if (mode == kModeCrossFading) {
        if (!mFadeOut.IsDone() || !mFadeIn.IsDone()) {
            ++mFadeOut.elapsed;
            ++mFadeIn.elapsed;
            if (mCurrent)
                mCurrent->SetVolume(mFadeOut.GetValue());
            if (mIncoming)
                mIncoming->SetVolume(mFadeIn.GetValue());
            return;
        }
        PromoteIncoming();
        mMode = kModePlaying;
        PublishName();
    }
}

void BgmWorkerCore::PlayUnlessMuted(BgmStream& stream) {
    if (!mMuted)
        stream.Play();
}

void BgmWorkerCore::PromoteIncoming() {
    mCurrent = std::move(mIncoming);
    mIncoming.reset();
}

void BgmWorkerCore::PublishName() {
    std::string name;
    if (!(mActive && mMode == kModeFadingOut)) {
        if (mIncoming)
            name = mIncoming->GetName();
        else if (mCurrent)
            name = mCurrent->GetName();
    }
    std::lock_guard hold(mNameLock);
    mReportedName = std::move(name);
}
