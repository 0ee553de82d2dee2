#pragma once
// The program's sound output: a mixer of our own in place of the system's sound API. It plays any number
// of secondary buffers, resampled to one output format, either to the sound card through SDL2 or into a
// caller's array when pumped by hand (tests, benchmarks). Where no sound card opens, the SDL backend
// plays into a silent output that runs the mixer at real time, so the program works without sound. Open and Close
// belong to the owning thread; CreateBuffer, Render and the mixer lines are safe from any thread (one device lock
// guards the buffer list, taken by the owner, the music worker, refill threads and the sound card's callback).

#include "platform/audio/AudioTypes.h"
#include "platform/audio/Buffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

namespace detail {
class MixerCore;
class SdlOutput;
class SilentOutput;
} // namespace detail

enum class Backend {
    Sdl,    // the sound card, through SDL2 (SDL_AUDIODRIVER=dummy in CI); the silent output without one
    Pumped, // nothing plays until Render is called
};

enum class Level {
    Normal = 1,   // takes the device's own output format
    Priority = 2, // the output runs at exactly the format asked for
};

// Failures a pumped device can be told to show, so that callers' fallbacks can be tried without a
// sound card that refuses (an SDL device never shows them: it falls back to the silent output).
struct PumpedFaults {
    bool noDriver = false;
    bool refuseOpen = false;
    bool refuseExactFormat = false;
};

struct OpenRequest {
    Backend backend = Backend::Sdl;
    Level level = Level::Priority;
    WaveFormat format = MakePcmFormat(2, 22050, 16);
    PumpedFaults faults;
};

struct BufferDesc {
    std::uint32_t flags = 0;
    std::uint32_t bytes = 0;
    WaveFormat format;
};

class Device {
public:
    // The format a pumped device takes at the Normal level.
    static constexpr std::uint32_t kPumpedOwnRate = 44100;
    static constexpr std::uint32_t kPumpedOwnChannels = 2;
    // The format the silent output takes at the Normal level.
    static constexpr std::uint32_t kSilentOwnRate = 44100;
    static constexpr std::uint32_t kSilentOwnChannels = 2;
    // GetDriverName() of the silent output.
    static constexpr const char* kSilentDriverName = "silent";

    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Opens the output (closing a previous one). Priority: exactly the request's rate and channels (16-bit
    // output), FormatRefused when that cannot be had. Normal: the device's own rate and channels. An SDL
    // device whose card does not open (no driver, device refused) opens the silent output at that level
    // instead, logging SDL's reason; it fails only when even that cannot start.
    [[nodiscard]] Result Open(const OpenRequest& request);
    // Closes the output; buffers stay valid but are no longer heard. Safe to call twice.
    void Close();
    bool IsOpen() const;
    Backend GetBackend() const { return mBackend; }
    Level GetLevel() const { return mLevel; }
    std::uint32_t GetOutputRate() const;
    std::uint32_t GetOutputChannels() const;
    // The driver in use ("pumped" for the manual mixer, kSilentDriverName without a card), empty when
    // closed.
    std::string GetDriverName() const;
    // The output drivers SDL was built with, in its order.
    static std::vector<std::string> ListDrivers();

    // A new buffer: PCM, 8-bit unsigned or 16-bit signed, mono or stereo, kMinFrequency..kMaxFrequency,
    // block alignment matching, at least one frame. Works on a closed device too (it is then silent).
    [[nodiscard]] Result CreateBuffer(const BufferDesc& desc, std::unique_ptr<Buffer>& out);
    std::size_t GetBufferCount() const;

    // Pumped devices only: mixes `frames` frames of 16-bit samples, GetOutputChannels() per frame.
    [[nodiscard]] Result Render(std::int16_t* out, std::uint32_t frames);

    // The program-local mixer lines (see kMixerLineCount); values 0..kMixerLineMax per channel. Line 0
    // scales the whole mix; the others are only kept. The system mixer is never touched.
    void SetLineValue(int line, int channel, std::uint16_t value);
    std::uint16_t GetLineValue(int line, int channel) const;

private:
    [[nodiscard]] Result OpenSdl(const OpenRequest& request);

    std::shared_ptr<detail::MixerCore> mCore;
    std::unique_ptr<detail::SdlOutput> mSdl;
    std::unique_ptr<detail::SilentOutput> mSilent;
    Backend mBackend = Backend::Pumped;
    Level mLevel = Level::Normal;
    bool mOpen = false;
};

} // namespace platform::audio
