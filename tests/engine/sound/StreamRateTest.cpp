// A stream played at a rate other than the output's: the ring's notifications fire at every crossing,
// wrap included, so what the mixer plays from the ring equals what it plays from the whole file decoded
// into one buffer, sample for sample.
#include "tests/support/SoundFixture.h"

#include "engine/sound/TovSoundBuffer.h"
#include "tools/lib/SoundWriter.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace {

std::vector<std::int16_t> Noise(int frames, int channels) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> sample(-20000, 20000);
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * channels);
    for (auto& s : out)
        s = static_cast<std::int16_t>(sample(random));
    return out;
}

// The mixer's cursor step per output frame, 32.32 fixed point.
std::uint64_t Step(int sourceRate, int outputRate) {
    return (static_cast<std::uint64_t>(sourceRate) << 32) / static_cast<std::uint64_t>(outputRate);
}

// Renders in steps of at most a tenth of a half of source frames; after each step waits until the
// refill thread has answered every ring notification the cursor crossed (one at each multiple of the
// half, counting the start), so a notification the mixer misses shows as a refill that never comes.
std::vector<std::int16_t> PumpStream(platform::audio::Device& device, TovSoundBufferStream& stream, int sourceRate,
                                     int outputRate, std::uint32_t frames) {
    const std::uint32_t channels = device.GetOutputChannels();
    const std::uint64_t halfFrames = stream.GetHalfSize() / stream.GetFormat().blockAlign;
    const std::uint64_t step = Step(sourceRate, outputRate);
    const auto chunkFrames = static_cast<std::uint32_t>(
        std::max<std::uint64_t>(1, (halfFrames / 10) * static_cast<std::uint64_t>(outputRate) / sourceRate));
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> chunk;
    std::uint64_t rendered = 0;
    while (frames > 0) {
        const std::uint32_t n = std::min(frames, chunkFrames);
        chunk.assign(static_cast<std::size_t>(n) * channels, 0);
        EXPECT_EQ(device.Render(chunk.data(), n), platform::audio::Result::Ok);
        out.insert(out.end(), chunk.begin(), chunk.end());
        frames -= n;
        rendered += n;
        const std::uint64_t cursor = rendered * step;
        const std::uint64_t fired = (cursor - 1) / (halfFrames << 32) + 1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (stream.GetRefillCount() < fired && stream.IsPlaying()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "no refill for notification " << fired << " after " << rendered << " frames";
                return out;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    return out;
}

} // namespace

TEST_F(SoundTest, StreamAtAnyRateRatioPlaysLikeTheWholeDecode) {
    struct Case {
        int sourceRate;
        int outputRate;
    };
    const Case cases[] = {{22050, 22050}, {44100, 22050}, {48000, 22050}, {32000, 22050}, {22050, 48000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sourceRate) + " Hz into " + std::to_string(c.outputRate) + " Hz");
        // Two and a half seconds: the one-second ring wraps twice.
        const int sourceFrames = c.sourceRate * 5 / 2;
        const std::string name =
            WriteFixture("noise" + std::to_string(c.sourceRate) + ".wav",
                         BuildPcmWave(2, static_cast<unsigned>(c.sourceRate), 16, Pcm16Bytes(Noise(sourceFrames, 2))));
        // The last output frames interpolate towards what follows the data, which differs by design.
        const auto outputFrames =
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(sourceFrames) * c.outputRate / c.sourceRate - 4);

        device.Release();
        CreatePumped(c.outputRate);
        std::vector<std::int16_t> whole;
        {
            TovSoundBuffer buffer;
            buffer.SetLoop(false);
            ASSERT_EQ(buffer.Load(name.c_str()), TovSoundBuffer::kOk);
            buffer.Play();
            whole = Render(outputFrames);
            buffer.Release();
        }

        device.Release();
        CreatePumped(c.outputRate);
        TovSoundBufferStream stream;
        stream.SetLoop(false);
        ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
        ASSERT_EQ(stream.GetFrequency(), static_cast<unsigned>(c.sourceRate));
        stream.Play();
        const auto streamed = PumpStream(device.GetAudio(), stream, c.sourceRate, c.outputRate, outputFrames);
        stream.Release();

        ASSERT_EQ(streamed.size(), whole.size());
        const auto differs = std::mismatch(whole.begin(), whole.end(), streamed.begin());
        EXPECT_TRUE(differs.first == whole.end())
            << "first difference at output sample " << (differs.first - whole.begin()) << " of " << whole.size();
    }
}
