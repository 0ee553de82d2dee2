/*
 * Sets up each sound test with its own scratch folder, log file, pumped sound device and global
 * decoder factory, and restores the previous device and clears the factory afterwards. Helpers
 * make test tones, encode them as Ogg Vorbis and decode Ogg files straight through vorbisfile as a
 * reference. StreamPump renders the device in small steps and after each step waits until every
 * watched stream that was playing has had its refill thread handle the notifications that step
 * fired.
 */
#include "tests/support/SoundFixture.h"

#include "engine/log/TovLog.h"
#include "engine/sound/TovOggVorbisDecoder.h"
#include "engine/sound/TovSoundDecoderFactory.h"
#include "engine/sound/TovWaveDecoder.h"
#include "tools/lib/OggEncoder.h"
#include "tools/lib/SoundWriter.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

void SoundTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel test programs sharing one working folder apart; removing first
    // clears leftovers of an earlier run with the same id and test name.
    mFolder = std::string("soundtest_") + std::to_string(getpid()) + "_" + info->name();
    fs::remove_all(mFolder);
    fs::create_directory(mFolder);
    mLogName = mFolder + "/log.txt";
    TovLog::SetFileName(mLogName.c_str(), true);
    // Install hands back the device it replaces, which TearDown puts back.
    mPrevious = TovSoundDevice::Install(&device);
    auto factory = make_smart<TovSoundDecoderFactory>();
    factory->Register(smart_ptr<TovSoundDecoder>(new TovWaveDecoder()), "WAVE");
    factory->Register(smart_ptr<TovSoundDecoder>(new TovOggVorbisDecoder()), "OGG");
    TovSoundDecoderFactory::Global() = factory;
}

void SoundTest::TearDown() {
    device.Release();
    TovSoundDevice::Install(mPrevious);
    TovSoundDecoderFactory::Global() = nullptr;
    TovLog::SetFileName("", false);
    fs::remove_all(mFolder);
}

void SoundTest::CreatePumped(int rate, const platform::audio::PumpedFaults& faults) {
    device.UseBackend(platform::audio::Backend::Pumped, faults);
    ASSERT_EQ(device.Create(nullptr, 2, rate, 16), TovSoundDevice::kOk);
    // The silent loop plays all along; it adds nothing to what the tests hear.
}

std::string SoundTest::WriteFixture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = FixturePath(name);
    EXPECT_TRUE(WriteBytesToFile(path, bytes)) << path;
    return path;
}

std::vector<std::int16_t> SoundTest::Render(std::uint32_t frames) {
    // One sample per output channel per frame: 480 stereo frames need 960 samples.
    std::vector<std::int16_t> out(frames * device.GetAudio().GetOutputChannels());
    EXPECT_EQ(device.GetAudio().Render(out.data(), frames), platform::audio::Result::Ok);
    return out;
}

std::string SoundTest::ReadLog() const {
    std::ifstream in(mLogName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::int16_t> Tones(int frames, int channels, int rate) {
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        for (int c = 0; c < channels; ++c) {
            // Channel c hears 330 + 110c Hz (330 left, 440 right) plus a shared 1250 Hz; peaks
            // stay within 0.5, so the scaled value always fits in 16 bits.
            const double v = 0.3 * std::sin(2 * M_PI * (330.0 + 110.0 * c) * t) + 0.2 * std::sin(2 * M_PI * 1250.0 * t);
            samples.push_back(static_cast<std::int16_t>(std::lround(v * 32767.0)));
        }
    }
    return samples;
}

std::vector<std::uint8_t> EncodeOgg(const std::vector<std::int16_t>& samples, int channels, int rate) {
    std::vector<std::uint8_t> out;
    std::string error;
    if (!EncodeOggVorbis(samples, channels, rate, 0.4f, 20240, out, error))
        out.clear();
    return out;
}

std::vector<std::int16_t> DecodeOggWhole(const std::string& path, int* channels, int* rate) {
    std::vector<std::int16_t> samples;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return samples;
    const vorbis_info* info = ov_info(&file, -1);
    if (channels != nullptr)
        *channels = info->channels;
    if (rate != nullptr)
        *rate = static_cast<int>(info->rate);
    char buffer[4096];
    for (;;) {
        int section = 0;
        // Asks for little-endian, 2-byte, signed samples; ov_read returns 0 at the end of the
        // stream and a negative value on error, and both end the loop.
        const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got <= 0)
            break;
        // Rebuilds each little-endian pair into a sample; a trailing odd byte is dropped.
        for (long i = 0; i + 1 < got; i += 2)
            samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(
                static_cast<unsigned char>(buffer[i]) | (static_cast<unsigned char>(buffer[i + 1]) << 8))));
    }
    ov_clear(&file);
    return samples;
}

StreamPump::StreamPump(platform::audio::Device& device, TovSoundBufferStream& stream) : mDevice(device) {
    Watch(stream);
}

void StreamPump::Watch(TovSoundBufferStream& stream) {
    // Forgetting first makes a second Watch after a reload restart the played count instead of
    // adding a duplicate entry.
    Forget(stream);
    // A zero block size is treated as 1 to avoid dividing by zero; an 8192-byte half with 4-byte
    // frames gives 2048 frames.
    const unsigned block = stream.GetFormat().blockAlign != 0 ? stream.GetFormat().blockAlign : 1;
    mStreams.push_back({&stream, 0, std::max(1u, stream.GetHalfSize() / block)});
}

void StreamPump::Forget(TovSoundBufferStream& stream) {
    std::erase_if(mStreams, [&stream](const Watched& w) { return w.stream == &stream; });
}

void StreamPump::Run(std::uint32_t frames, std::vector<std::int16_t>& out, bool leftOnly) {
    const std::uint32_t channels = mDevice.GetOutputChannels();
    // A tenth of the smallest half: never more than one notification pending for any refill thread.
    std::uint32_t step = 0;
    for (const Watched& w : mStreams)
        step = step == 0 ? w.halfFrames / 10 : std::min(step, w.halfFrames / 10);
    // With halves of 2048 and 4410 frames the step is 204; with nothing watched the whole request
    // renders in one call.
    step = std::max<std::uint32_t>(1, step == 0 ? frames : step);
    std::vector<std::int16_t> chunk;
    std::vector<bool> playing(mStreams.size());
    while (frames > 0) {
        const std::uint32_t n = std::min(frames, step);
        for (std::size_t i = 0; i < mStreams.size(); ++i)
            playing[i] = mStreams[i].stream->IsPlaying();
        chunk.assign(static_cast<std::size_t>(n) * channels, 0);
        ASSERT_EQ(mDevice.Render(chunk.data(), n), platform::audio::Result::Ok);
        for (std::uint32_t i = 0; i < n; ++i) {
            if (leftOnly)
                out.push_back(chunk[i * channels]);
            else
                out.insert(out.end(), chunk.begin() + i * channels, chunk.begin() + (i + 1) * channels);
        }
        frames -= n;
        for (std::size_t i = 0; i < mStreams.size(); ++i)
            if (playing[i])
                KeepPace(mStreams[i], n);
    }
}

void StreamPump::KeepPace(Watched& watched, std::uint32_t frames) {
    watched.played += frames;
    // Notifications fired so far: one at each multiple of the half, counting the start.
    const std::uint64_t fired = (watched.played - 1) / watched.halfFrames + 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls every 200 microseconds until the refill count catches up or the stream stops; after 30
    // seconds the assertion fails and returns from KeepPace.
    while (watched.stream->GetRefillCount() < fired && watched.stream->IsPlaying()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the refill thread does not answer";
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
