#pragma once
// The volume lines of the mixer (0 master, 1 CD audio, 2 wave output, 3 synthesizer), program-local: line
// 0 scales the whole mix of the sound device, the others are kept and reported. Open remembers the values
// it found and Restore puts them back, so the game's changes never outlive it. Main thread only.

#include <cstdint>
#include <vector>

namespace platform::audio {
class Device;
}

class TovMixer {
public:
    enum Line : int {
        kLineMaster = 0,
        kLineCdAudio = 1,
        kLineWaveOut = 2,
        kLineSynthesizer = 3,
    };
    static constexpr int kLineCount = 4;

    struct LineRecord {
        int channels = 0; // 0: the line has no volume control
        std::uint16_t values[2] = {};
        std::uint16_t saved[2] = {};
    };
    struct MixerRecord {
        int deviceNumber = 0;
        LineRecord lines[kLineCount];
    };

    TovMixer() = default;
    ~TovMixer();
    TovMixer(const TovMixer&) = delete;
    TovMixer& operator=(const TovMixer&) = delete;

    // Restore first, then reads the lines of the sound device's mixer; always 0.
    int Open();
    // Nothing unless open; percent clamped to 0..100; every channel of the line = percent * 65535 / 100.
    void SetVolume(int line, int percent);
    // Nothing unless open; writes the values read by Open back and forgets them.
    void Restore();

    bool IsOpen() const { return mOpen; }
    const std::vector<MixerRecord>& GetMixers() const { return mMixers; }

private:
    static platform::audio::Device& Target();

    std::vector<MixerRecord> mMixers;
    bool mOpen = false;
};
