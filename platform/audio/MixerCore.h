#pragma once
// The shared heart of the audio device: the list of secondary buffers with their play state, the mixer
// lines and the mixing loop. Every field is guarded by `mutex`; the device, its buffers, the sound card's
// callback and a manual pump all lock it. Internal to platform/audio.

#include "platform/audio/AudioTypes.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform::audio::detail {

struct BufferState {
    WaveFormat format;
    std::uint32_t flags = 0;
    std::uint32_t frames = 0;          // whole sample frames in `data`
    std::vector<std::uint8_t> data;    // the sound as the owner wrote it
    std::vector<std::uint8_t> scratch; // what Lock hands out; copied into `data` by Unlock
    std::uint32_t frequency = 0;       // playback rate
    std::uint64_t position = 0;        // play cursor in frames, 32.32 fixed point
    bool playing = false;
    bool looping = false;
    std::int32_t volume = kVolumeMax;
    std::int32_t pan = kPanCenter;
    std::int32_t gainLeft = 65536; // Q16, volume and pan together
    std::int32_t gainRight = 65536;
    // Notifications sorted by frame.
    struct Point {
        std::uint32_t frame;
        Notification notification;
    };
    std::vector<Point> points;
    bool locked = false;
    std::uint32_t lockOffset = 0;
    std::uint32_t lockBytes = 0;
};

// What the device sends to the output, always 16-bit signed native-endian samples.
struct OutputFormat {
    std::uint32_t rate = 0;
    std::uint32_t channels = 0;
};

class MixerCore {
public:
    MixerCore();

    // Mixes `frames` frames of every playing buffer into `out` (interleaved, `output.channels` wide).
    // The caller holds `mutex`.
    void RenderLocked(std::int16_t* out, std::uint32_t frames);

    // Q16 gain of a volume in hundredths of a decibel.
    static std::int32_t GainOf(std::int32_t hundredthsDb);
    static void UpdateGains(BufferState& state);

    std::mutex mutex;
    std::vector<BufferState*> buffers;
    OutputFormat output;
    bool open = false;
    std::uint16_t lines[kMixerLineCount][kMixerLineChannels];

private:
    static constexpr std::uint32_t kBlockFrames = 512;
    void MixBuffer(BufferState& state, std::int32_t* accum, std::uint32_t frames);

    std::vector<std::int32_t> mAccum; // stereo accumulator of one block
};

} // namespace platform::audio::detail
