/*
 * Opens the default SDL audio device for 16-bit native samples and feeds it from MixerCore. The
 * feeding happens in a callback that runs on SDL's audio thread under the core's mutex. Open sets
 * the core's output format from what SDL granted before unpausing the device, and Close closes the
 * device before quitting the audio subsystem.
 */
#include "platform/audio/SdlOutput.h"

#include "platform/audio/MixerCore.h"

#include <SDL.h>

#include <cstring>

namespace platform::audio::detail {

namespace {

void Callback(void* user, Uint8* stream, int len) {
    // userdata is the MixerCore that Open passed as &mCore.
    auto& core = *static_cast<MixerCore*>(user);
    std::lock_guard lock(core.mutex);
    const std::uint32_t channels = core.output.channels == 0 ? 1 : core.output.channels;
    // len counts bytes of 16-bit samples: 4096 bytes in stereo give 1024 frames.
    const auto frames = static_cast<std::uint32_t>(len) / (2 * channels);
    core.RenderLocked(reinterpret_cast<std::int16_t*>(stream), frames);
    const std::size_t written = static_cast<std::size_t>(frames) * 2 * channels;
    // A tail shorter than a frame is zeroed, so SDL never plays stale bytes.
    if (written < static_cast<std::size_t>(len))
        std::memset(stream + written, 0, static_cast<std::size_t>(len) - written);
}

// About 25 ms per callback, a power of two as SDL prefers.
Uint16 SamplesFor(std::uint32_t rate) {
    // Yields the smallest power of two from 256 to 4096 that covers at least a fortieth of a
    // second. At 44100 Hz, 1024 × 40 is 40960, still short, so it stops at 2048.
    Uint16 samples = 256;
    while (samples < 4096 && samples * 40u < rate)
        samples = static_cast<Uint16>(samples * 2);
    return samples;
}

} // namespace

SdlOutput::~SdlOutput() {
    Close();
}

Result SdlOutput::Open(const WaveFormat& format, bool exact) {
    Close();
    mError.clear();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        mError = SDL_GetError();
        return Result::NoDriver;
    }
    // Set as soon as the subsystem is up, so Close quits it even when the device then fails.
    mSubsystem = true;
    SDL_AudioSpec want{};
    // Outside exact, 44100 Hz stereo is only a starting wish, and the allowed changes let SDL hand
    // back the card's own rate and channels.
    want.freq = exact ? static_cast<int>(format.samplesPerSec) : 44100;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(exact ? format.channels : 2);
    want.samples = SamplesFor(static_cast<std::uint32_t>(want.freq));
    want.callback = Callback;
    want.userdata = &mCore;
    SDL_AudioSpec have{};
    // Our mixer writes 16-bit samples only; SDL converts them to whatever the card takes.
    const int allowed =
        exact ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE;
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, allowed);
    // A granted format with no rate or no channels counts as a failed open.
    if (id == 0 || have.freq <= 0 || have.channels == 0) {
        mError = id == 0 ? SDL_GetError() : "the device reported no usable format";
        if (id != 0)
            SDL_CloseAudioDevice(id);
        Close();
        return Result::DeviceFailed;
    }
    mDevice = id;
    {
        std::lock_guard lock(mCore.mutex);
        // The core takes the granted format before the device is unpaused, so the first callback
        // mixes at the right rate and channel count.
        mCore.output.rate = static_cast<std::uint32_t>(have.freq);
        mCore.output.channels = have.channels;
        mCore.open = true;
    }
    SDL_PauseAudioDevice(id, 0);
    return Result::Ok;
}

void SdlOutput::Close() {
    if (mDevice != 0) {
        // Closing waits for SDL's audio thread, which may be waiting for the mixer lock: never hold it here.
        SDL_CloseAudioDevice(mDevice);
        mDevice = 0;
    }
    if (mSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mSubsystem = false;
    }
}

std::string SdlOutput::GetDriverName() const {
    // Empty while the audio subsystem is not running.
    const char* name = mSubsystem ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "";
}

} // namespace platform::audio::detail
