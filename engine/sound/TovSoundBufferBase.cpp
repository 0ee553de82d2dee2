/*
 * Holds what every game sound shares: each instance registers with the sound device singleton when
 * built and unregisters when destroyed, after freeing its buffer. Volume and pan are converted to
 * device units and ignored without a buffer, and Pause and Resume drive the subclass's Stop and
 * Play through mPaused.
 */
#include "engine/sound/TovSoundBufferBase.h"

#include "engine/log/TovLog.h"
#include "engine/sound/TovSoundDevice.h"

#include <algorithm>
#include <cmath>

TovSoundBufferBase::TovSoundBufferBase() : mDevice(&TovSoundDevice::Instance()) {
    mDevice->AddBuffer(this);
}

TovSoundBufferBase::~TovSoundBufferBase() {
    mBuffer.reset();
    mDevice->RemoveBuffer(this);
}

int TovSoundBufferBase::PercentToHundredthsDb(int percent) {
    percent = std::clamp(percent, 0, 100);
    // Zero goes straight to the device minimum, since log10(0) has no finite value.
    if (percent == 0)
        return platform::audio::kVolumeMin;
    // log10(percent) - 2 rather than log10(percent / 100): exact at 1, 10 and 100.
    const auto value = static_cast<int>(2000.0 * (std::log10(static_cast<double>(percent)) - 2.0));
    return std::max(value, static_cast<int>(platform::audio::kVolumeMin));
}

void TovSoundBufferBase::SetVolume(int percent) {
    if (!mBuffer)
        return;
    (void)mBuffer->SetVolume(PercentToHundredthsDb(percent));
}

void TovSoundBufferBase::SetPan(int pan) {
    if (!mBuffer)
        return;
    (void)mBuffer->SetPan(std::clamp(pan, -100, 100) * 100);
}

void TovSoundBufferBase::Pause() {
    if (IsPlaying()) {
        mPaused = true;
        Stop();
    }
}

void TovSoundBufferBase::Resume() {
    if (mPaused) {
        Play();
        mPaused = false;
    }
}

int TovSoundBufferBase::CreateBuffer(const platform::audio::WaveFormat& format, unsigned size, unsigned flags) {
    mBuffer.reset();
    const platform::audio::BufferDesc desc{flags, size, format};
    if (mDevice->GetAudio().CreateBuffer(desc, mBuffer) != platform::audio::Result::Ok) {
        TovLog::Printf("sound buffer refused: %u bytes, %u channels, %u Hz, %u bits", size,
                       static_cast<unsigned>(format.channels), static_cast<unsigned>(format.samplesPerSec),
                       static_cast<unsigned>(format.bitsPerSample));
        return 2;
    }
    return 0;
}

void TovSoundBufferBase::StopSilently() {
    if (!mBuffer)
        return;
    const std::int32_t volume = mBuffer->GetVolume();
    (void)mBuffer->SetVolume(platform::audio::kVolumeMin);
    Stop();
    (void)mBuffer->SetVolume(volume);
}
