#pragma once
// Shared by the sound tests (engine and game): a fresh pumped sound device and decoder factory per test, a scratch
// folder below the working folder (game file names are relative), an Ogg encoder, and a pump that lets a stream's
// refill threads keep pace with the mixer.

#include "engine/sound/TovSoundBufferStream.h"
#include "engine/sound/TovSoundDevice.h"
#include "platform/audio/Device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the device with the manual mixer at exactly this rate (16-bit stereo output).
    void CreatePumped(int rate, const platform::audio::PumpedFaults& faults = {});
    // A game file name inside the scratch folder, written with these bytes.
    std::string WriteFixture(const std::string& name, const std::vector<std::uint8_t>& bytes);
    std::string FixturePath(const std::string& name) const { return mFolder + "/" + name; }
    std::vector<std::int16_t> Render(std::uint32_t frames);
    std::string ReadLog() const;

    TovSoundDevice device;
    std::string mFolder;
    std::string mLogName;
    TovSoundDevice* mPrevious = nullptr;
};

// Interleaved 16-bit samples of a few tones, different per channel.
std::vector<std::int16_t> Tones(int frames, int channels, int rate);

// Encodes interleaved samples as an Ogg Vorbis file (quality 0.4).
std::vector<std::uint8_t> EncodeOgg(const std::vector<std::int16_t>& samples, int channels, int rate);

// Decodes a whole Ogg file straight through vorbisfile: the reference for the engine's decoder.
std::vector<std::int16_t> DecodeOggWhole(const std::string& path, int* channels = nullptr, int* rate = nullptr);

// Plays loaded streams on the pumped device in steps smaller than a tenth of the smallest half of their
// rings, waiting after each step until every playing stream's refill thread has handled each notification
// the step fired (or the stream stopped). Streams are watched from the moment they are loaded (Watch again
// after a reload) until they are forgotten or the pump goes; a forgotten stream must not be destroyed first.
class StreamPump {
public:
    explicit StreamPump(platform::audio::Device& device) : mDevice(device) {}
    StreamPump(platform::audio::Device& device, TovSoundBufferStream& stream);
    void Watch(TovSoundBufferStream& stream);
    void Forget(TovSoundBufferStream& stream);
    // Renders `frames` output frames and appends them to `out` (left channel only when `leftOnly`).
    void Run(std::uint32_t frames, std::vector<std::int16_t>& out, bool leftOnly = false);
    // The frames the first watched stream has played since it was watched.
    std::uint64_t Played() const { return mStreams.empty() ? 0 : mStreams.front().played; }

private:
    struct Watched {
        TovSoundBufferStream* stream;
        std::uint64_t played;
        std::uint32_t halfFrames;
    };
    void KeepPace(Watched& watched, std::uint32_t frames);

    platform::audio::Device& mDevice;
    std::vector<Watched> mStreams;
};
