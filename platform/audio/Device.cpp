/*
 * Opens one of two outputs over a shared MixerCore. The SDL backend gets an SdlOutput, or a
 * SilentOutput when the card fails. The pumped backend only sets the core's output format, and the
 * caller mixes through Render. Buffers are created against the same core and stay usable across
 * Close and Open. Every access to the core's format, open flag, buffer list or mixer lines takes
 * the core's mutex, while mOpen, mSdl and mSilent belong to the owning thread.
 */
#include "platform/audio/Device.h"

#include "platform/audio/MixerCore.h"
#include "platform/audio/SdlOutput.h"
#include "platform/audio/SilentOutput.h"
#include "platform/os/PlatformLog.h"

#include <SDL.h>

namespace platform::audio {

namespace {

// Accepts only what the mixer can read: PCM, mono or stereo, 8 or 16 bits, a rate in range, and
// blockAlign equal to one frame's bytes, e.g. 4 for 16-bit stereo and 1 for 8-bit mono.
bool ValidPcm(const WaveFormat& f) {
    return f.formatTag == kFormatPcm && (f.channels == 1 || f.channels == 2) &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.samplesPerSec >= kMinFrequency &&
           f.samplesPerSec <= kMaxFrequency && f.blockAlign == f.channels * (f.bitsPerSample / 8);
}

} // namespace

// The core is made once and outlives every Close and Open, so buffers handed this same shared core
// stay tied to it across reopening.
Device::Device() : mCore(std::make_shared<detail::MixerCore>()) {}

Device::~Device() {
    // Stops any output thread and SDL callback before the members, the core last, are destroyed.
    Close();
}

Result Device::Open(const OpenRequest& request) {
    // Every Open starts from a closed device, so on any failure below the device stays closed.
    Close();
    const bool exact = request.level == Level::Priority;
    // At Priority the format is checked before any backend is tried; Normal never looks at the
    // requested format.
    if (exact && !ValidPcm(request.format))
        return Result::FormatRefused;
    if (request.backend == Backend::Sdl) {
        const Result result = OpenSdl(request);
        if (result != Result::Ok)
            return result;
    } else {
        const auto& faults = request.faults;
        // Simulated faults are checked in this order, so noDriver wins over refuseOpen, and
        // refuseExactFormat applies only at Priority.
        if (faults.noDriver)
            return Result::NoDriver;
        if (faults.refuseOpen)
            return Result::DeviceFailed;
        if (exact && faults.refuseExactFormat)
            return Result::FormatRefused;
        std::lock_guard lock(mCore->mutex);
        // Normal takes the pumped device's own 44100 Hz stereo; Priority takes the request's rate
        // and channels as they stand.
        mCore->output.rate = exact ? request.format.samplesPerSec : kPumpedOwnRate;
        mCore->output.channels = exact ? request.format.channels : kPumpedOwnChannels;
        mCore->open = true;
    }
    // Reached only on success, so GetBackend and GetLevel keep their previous values after a
    // failed Open.
    mBackend = request.backend;
    mLevel = request.level;
    mOpen = true;
    return Result::Ok;
}

Result Device::OpenSdl(const OpenRequest& request) {
    const bool exact = request.level == Level::Priority;
    // The SDL output is kept only if it opens; otherwise it lives on just long enough to report
    // its error text.
    auto sdl = std::make_unique<detail::SdlOutput>(*mCore);
    const Result result = sdl->Open(request.format, exact);
    if (result == Result::Ok) {
        mSdl = std::move(sdl);
        return Result::Ok;
    }
    // No card (or none that opens): the game goes on without sound rather than not at all.
    auto silent = std::make_unique<detail::SilentOutput>(*mCore);
    // The silent output follows the same level rule as the card: the requested format at Priority,
    // its own 44100 Hz stereo at Normal.
    if (!silent->Open(exact ? request.format.samplesPerSec : kSilentOwnRate,
                      exact ? request.format.channels : kSilentOwnChannels)) {
        os::LogError("audio: no sound output could be opened (%s), nor the silent output", sdl->GetError().c_str());
        // Returns the card's failure, not the silent output's, so the caller sees NoDriver or
        // DeviceFailed.
        return result;
    }
    os::LogError("audio: no sound output could be opened (%s); playing silently", sdl->GetError().c_str());
    mSilent = std::move(silent);
    return Result::Ok;
}

void Device::Close() {
    {
        // The open flag drops first, so a render during teardown mixes no buffers. The lock is
        // released before the outputs close, because closing the SDL device waits for a callback
        // that takes this same lock.
        std::lock_guard lock(mCore->mutex);
        mCore->open = false;
    }
    if (mSdl) {
        mSdl->Close();
        mSdl.reset();
    }
    if (mSilent) {
        mSilent->Close();
        mSilent.reset();
    }
    mOpen = false;
}

bool Device::IsOpen() const {
    return mOpen;
}

std::uint32_t Device::GetOutputRate() const {
    std::lock_guard lock(mCore->mutex);
    // Reports 0 while closed, read from the core under its lock rather than from mOpen.
    return mCore->open ? mCore->output.rate : 0;
}

std::uint32_t Device::GetOutputChannels() const {
    std::lock_guard lock(mCore->mutex);
    return mCore->open ? mCore->output.channels : 0;
}

std::string Device::GetDriverName() const {
    if (!mOpen)
        return "";
    // Checked before mSdl, since OpenSdl sets at most one of the two; a pumped device sets neither
    // and falls through to "pumped".
    if (mSilent)
        return kSilentDriverName;
    return mSdl ? mSdl->GetDriverName() : "pumped";
}

std::vector<std::string> Device::ListDrivers() {
    std::vector<std::string> names;
    // Static and independent of Open; a null driver name is skipped.
    const int count = SDL_GetNumAudioDrivers();
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDriver(i))
            names.emplace_back(name);
    return names;
}

Result Device::CreateBuffer(const BufferDesc& desc, std::unique_ptr<Buffer>& out) {
    out.reset();
    // bytes must hold at least one whole frame and stay within kMaxBufferBytes.
    if (!ValidPcm(desc.format) || desc.bytes < desc.format.blockAlign || desc.bytes > kMaxBufferBytes)
        return Result::InvalidParam;
    auto state = std::make_unique<detail::BufferState>();
    state->format = desc.format;
    state->format.extraSize = 0;
    // avgBytesPerSec is recomputed rather than taken from the caller, e.g. 22050 Hz at blockAlign
    // 4 gives 88200.
    state->format.avgBytesPerSec = desc.format.samplesPerSec * desc.format.blockAlign;
    state->flags = desc.flags;
    // Whole frames only: 10 bytes at blockAlign 4 give 2 frames, and the last 2 bytes are never
    // played.
    state->frames = desc.bytes / desc.format.blockAlign;
    // Silence of the format, so that a buffer played before it is filled stays quiet.
    state->data.assign(desc.bytes, desc.format.bitsPerSample == 8 ? 0x80 : 0x00);
    if (desc.flags & kBufferCtrlPositionNotify)
        state->scratch.resize(desc.bytes); // refill threads lock again and again: no allocation there
    state->frequency = desc.format.samplesPerSec;
    out.reset(new Buffer(mCore, std::move(state)));
    return Result::Ok;
}

std::size_t Device::GetBufferCount() const {
    std::lock_guard lock(mCore->mutex);
    return mCore->buffers.size();
}

Result Device::Render(std::int16_t* out, std::uint32_t frames) {
    // Checks run in this order, so a closed SDL device reports NotOpen, not WrongMode; a null out
    // is accepted only for zero frames.
    if (!mOpen)
        return Result::NotOpen;
    if (mBackend != Backend::Pumped)
        return Result::WrongMode;
    if (out == nullptr && frames > 0)
        return Result::InvalidParam;
    std::lock_guard lock(mCore->mutex);
    // out must hold frames times GetOutputChannels() samples.
    mCore->RenderLocked(out, frames);
    return Result::Ok;
}

void Device::SetLineValue(int line, int channel, std::uint16_t value) {
    // An out-of-range line or channel is ignored; the value is stored as given.
    if (line < 0 || line >= kMixerLineCount || channel < 0 || channel >= kMixerLineChannels)
        return;
    std::lock_guard lock(mCore->mutex);
    mCore->lines[line][channel] = value;
}

std::uint16_t Device::GetLineValue(int line, int channel) const {
    // Out-of-range indexes read as 0.
    if (line < 0 || line >= kMixerLineCount || channel < 0 || channel >= kMixerLineChannels)
        return 0;
    std::lock_guard lock(mCore->mutex);
    return mCore->lines[line][channel];
}

} // namespace platform::audio
