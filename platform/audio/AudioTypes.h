#pragma once
// Plain types shared by the audio device and its buffers: PCM formats, buffer flags, result codes and
// the limits of the mixer. No SDL type appears here.

#include <cstdint>

namespace platform::audio {

// Result of every audio call that can fail.
enum class Result {
    Ok = 0,
    InvalidParam,       // a value outside its range or a malformed format
    ControlUnavailable, // the buffer was created without the control (volume, pan, frequency, notify)
    NotOpen,            // the device is not open (or was closed under the buffer)
    NoDriver,           // the audio subsystem cannot be started at all
    DeviceFailed,       // the output device cannot be opened
    FormatRefused,      // the device does not take the exact format asked for
    AlreadyLocked,      // a second Lock before Unlock
    NotLocked,          // Unlock without a matching Lock
    WrongMode,          // Render on a device that is driven by the sound card
};

// The PCM layout of a buffer, field for field the WAVE "fmt " chunk.
struct WaveFormat {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraSize = 0;
};

// Fills blockAlign and avgBytesPerSec from channels, rate and bits.
inline WaveFormat MakePcmFormat(unsigned channels, unsigned samplesPerSec, unsigned bitsPerSample) {
    WaveFormat f;
    f.formatTag = 1;
    f.channels = static_cast<std::uint16_t>(channels);
    f.samplesPerSec = samplesPerSec;
    f.bitsPerSample = static_cast<std::uint16_t>(bitsPerSample);
    f.blockAlign = static_cast<std::uint16_t>(channels * (bitsPerSample / 8));
    f.avgBytesPerSec = samplesPerSec * f.blockAlign;
    return f;
}

constexpr std::uint16_t kFormatPcm = 1;

// Buffer creation flags; the values are those the engine has always passed.
constexpr std::uint32_t kBufferCtrlFrequency = 0x00000020;
constexpr std::uint32_t kBufferCtrlPan = 0x00000040;
constexpr std::uint32_t kBufferCtrlVolume = 0x00000080;
constexpr std::uint32_t kBufferCtrlPositionNotify = 0x00000100;
constexpr std::uint32_t kBufferStatic = 0x00000002;
constexpr std::uint32_t kBufferLocSoftware = 0x00000008;
constexpr std::uint32_t kBufferGetCurrentPosition2 = 0x00010000;

// Play flags and status bits.
constexpr std::uint32_t kPlayLooping = 0x00000001;
constexpr std::uint32_t kStatusPlaying = 0x00000001;
constexpr std::uint32_t kStatusLooping = 0x00000004;

// Lock flags.
constexpr std::uint32_t kLockFromWriteCursor = 0x00000001;
constexpr std::uint32_t kLockEntireBuffer = 0x00000002;

// Volume in hundredths of a decibel: kVolumeMin is silence, kVolumeMax unity gain.
constexpr std::int32_t kVolumeMin = -10000;
constexpr std::int32_t kVolumeMax = 0;
// Pan in hundredths of a decibel of attenuation of the opposite side.
constexpr std::int32_t kPanLeft = -10000;
constexpr std::int32_t kPanCenter = 0;
constexpr std::int32_t kPanRight = 10000;

// Secondary buffer sample rates the mixer resamples from.
constexpr std::uint32_t kMinFrequency = 100;
constexpr std::uint32_t kMaxFrequency = 200000;
// Largest buffer the mixer takes, in bytes.
constexpr std::uint32_t kMaxBufferBytes = 0x0FFFFFFF;

// The program-local mixer lines that stand in for the system mixer: 0 the master of the whole mix,
// 1 CD audio, 2 wave output, 3 synthesizer. Only line 0 changes what is heard.
constexpr int kMixerLineCount = 4;
constexpr int kMixerLineChannels = 2;
constexpr std::uint16_t kMixerLineMax = 65535;

// A position notification: when the play cursor plays the frame at byte `offset`, `signal(context)` is
// called. It runs on the mixing thread with the device locked, so it must only wake someone (set an
// event), never call back into the device or its buffers.
struct Notification {
    std::uint32_t offset = 0;
    void (*signal)(void* context) = nullptr;
    void* context = nullptr;
};

} // namespace platform::audio
