// The sound device with its fallback and report, the buffer registry, the program-local mixer lines, and
// a run on SDL's dummy driver that plays a stream to its end.
#include "tests/support/SoundFixture.h"

#include "engine/sound/TovMixer.h"
#include "engine/sound/TovSoundBuffer.h"
#include "tools/lib/SoundWriter.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using platform::audio::PumpedFaults;

// Each case asks for 2 channels at 22050 Hz and 16 bits. With no faults the device runs at the
// priority level at that exact rate. When the exact format is refused, it falls back to the normal
// level at 44100 Hz. The two other faults fail Create and leave no level and no output rate.
TEST_F(SoundTest, DeviceTakesTheExactFormatOrFallsBack) {
    struct Case {
        const char* name;
        PumpedFaults faults;
        int result;
        int level;
        unsigned rate; // of the output
    };
    const Case cases[] = {
        {"priority", {}, TovSoundDevice::kOk, TovSoundDevice::kLevelPriority, 22050},
        {"exact format refused", {false, false, true}, TovSoundDevice::kOk, TovSoundDevice::kLevelNormal, 44100},
        {"no output at all", {false, true, false}, TovSoundDevice::kCreateFailed, TovSoundDevice::kLevelNone, 0},
        {"no audio subsystem", {true, false, false}, TovSoundDevice::kNoLibrary, TovSoundDevice::kLevelNone, 0},
    };
    for (const auto& c : cases) {
        device.UseBackend(platform::audio::Backend::Pumped, c.faults);
        EXPECT_EQ(device.Create(nullptr, 2, 22050, 16), c.result) << c.name;
        EXPECT_EQ(device.GetCooperativeLevel(), c.level) << c.name;
        EXPECT_EQ(device.IsCreated(), c.result == 0) << c.name;
        EXPECT_EQ(device.HasPrimaryFormat(), c.level == TovSoundDevice::kLevelPriority) << c.name;
        EXPECT_EQ(device.GetAudio().GetOutputRate(), c.rate) << c.name;
        // The silent loop is the one buffer of a fresh device.
        EXPECT_EQ(device.GetAudio().GetBufferCount(), c.result == 0 ? 1u : 0u) << c.name;
        // A second Release must do nothing: the device stays uncreated with no buffers.
        device.Release();
        device.Release();
        EXPECT_FALSE(device.IsCreated());
        EXPECT_EQ(device.GetAudio().GetBufferCount(), 0u);
    }
}

TEST_F(SoundTest, WithoutASoundCardTheDevicePlaysSilentlyAtThePriorityLevel) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The value is copied now because setenv may reuse the storage that getenv's pointer refers
    // to.
    const std::string kept = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    // An unknown SDL driver name makes a real device fail to open. Create must still succeed by
    // falling back to the silent driver.
    device.UseBackend(platform::audio::Backend::Sdl);
    const int result = device.Create(nullptr, 2, 22050, 16);
    std::string report;
    device.AppendCapsInfo(report);
    const std::string driver = device.GetAudio().GetDriverName();
    // Everything is read and the variable restored before any check, so later tests see the
    // caller's setting whatever fails here.
    device.Release();
    if (previous != nullptr)
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(result, TovSoundDevice::kOk);
    EXPECT_EQ(driver, platform::audio::Device::kSilentDriverName);
    EXPECT_NE(report.find("\tsilent\tin use: 22050 Hz, 2 channels, 16-bit\r\n"), std::string::npos) << report;
}

TEST_F(SoundTest, CapsReportLayout) {
    CreatePumped(22050);
    std::string report = "before\r\n";
    device.AppendCapsInfo(report);
    // The report is appended after the existing text. Every line ends in CR LF, and the pumped
    // backend reports a rate range of 100 to 200000.
    EXPECT_EQ(report, "before\r\n"
                      "Sound Caps------------------------------------------------------------------\r\n"
                      "Driver\r\n"
                      "\tpumped\tin use: 22050 Hz, 2 channels, 16-bit\r\n"
                      "SampleRate\r\n"
                      "\tmin 100 max 200000\r\n");
}

// No device is created here. Constructing a TovSoundBuffer or TovSoundBufferStream registers it,
// and destroying it unregisters it.
TEST_F(SoundTest, EveryLiveBufferIsKnownToTheDevice) {
    EXPECT_EQ(device.GetBufferCount(), 0u);
    {
        TovSoundBuffer a;
        TovSoundBufferStream b;
        EXPECT_EQ(device.GetBufferCount(), 2u);
    }
    EXPECT_EQ(device.GetBufferCount(), 0u);
}

TEST_F(SoundTest, MixerLinesArePercentagesOfTheProgramsOwnGains) {
    CreatePumped(8000);
    TovMixer mixer;
    mixer.SetVolume(TovMixer::kLineWaveOut, 10);
    // A line holds 65535 at full volume, and SetVolume before Open leaves it there.
    EXPECT_EQ(device.GetAudio().GetLineValue(2, 0), 65535) << "nothing changes before Open";
    ASSERT_EQ(mixer.Open(), 0);
    const struct {
        int line, percent;
        std::uint16_t value;
    } table[] = {{2, 150, 65535}, {2, -5, 0}, {2, 50, 32767}, {1, 1, 655}, {3, 100, 65535}};
    // Percentages clamp to 0..100 and scale to 65535 with truncation: 50 gives 32767 and 1 gives
    // 655. Both channels and the mixer's own record in GetMixers()[0] must agree.
    for (const auto& row : table) {
        mixer.SetVolume(row.line, row.percent);
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(device.GetAudio().GetLineValue(row.line, c), row.value) << row.line << " " << row.percent;
            EXPECT_EQ(mixer.GetMixers()[0].lines[row.line].values[c], row.value);
        }
    }
    // Nothing is checked after this call; it only has to return.
    mixer.SetVolume(7, 50); // no such line
    // Line 0 scales everything heard.
    const std::string name = WriteFixture("m.wav", BuildPcmWave(1, 8000, 16, Pcm16Bytes({20000})));
    TovSoundBuffer sound;
    ASSERT_EQ(sound.Load(name.c_str()), TovSoundBuffer::kOk);
    mixer.SetVolume(TovMixer::kLineMaster, 50);
    sound.Play();
    const auto out = Render(1);
    // The source is 20000, and the master line at 50 brings it to about 10000.
    EXPECT_NEAR(out[0], 10000, 2);
    // Restore puts every line back to 65535 and closes the mixer. A second Restore leaves lines
    // alone, as the 1234 surviving shows.
    mixer.Restore();
    EXPECT_FALSE(mixer.IsOpen());
    for (int line = 0; line < TovMixer::kLineCount; ++line)
        EXPECT_EQ(device.GetAudio().GetLineValue(line, 0), 65535) << line;
    device.GetAudio().SetLineValue(2, 0, 1234);
    mixer.Restore(); // the second call does nothing
    EXPECT_EQ(device.GetAudio().GetLineValue(2, 0), 1234);
    device.GetAudio().SetLineValue(2, 0, 65535);
}

TEST_F(SoundTest, DummyDriverPlaysAStreamToItsEnd) {
    // Never a real sound card in a test run: the dummy driver unless the caller chose one.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // setenv with overwrite 0 keeps a driver the caller already chose, and the test skips unless
    // that driver is dummy.
    if (std::string(std::getenv("SDL_AUDIODRIVER")) != "dummy")
        GTEST_SKIP() << "runs under SDL_AUDIODRIVER=dummy only";
    device.UseBackend(platform::audio::Backend::Sdl);
    ASSERT_EQ(device.Create(nullptr, 2, 22050, 16), TovSoundDevice::kOk);
    EXPECT_EQ(device.GetCooperativeLevel(), TovSoundDevice::kLevelPriority);
    std::string report;
    device.AppendCapsInfo(report);
    EXPECT_NE(report.find("\tdummy\tin use: 22050 Hz, 2 channels, 16-bit\r\n"), std::string::npos) << report;

    // 6615 frames at 22050 Hz are 0.3 s of stereo data.
    const std::string name = WriteFixture("end.wav", BuildPcmWave(2, 22050, 16, Pcm16Bytes(Tones(6615, 2, 22050))));
    TovSoundBufferStream stream;
    stream.SetLoop(false);
    ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
    stream.Play();
    // About a second of real time; the limit only guards against a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The state is polled every 10 ms until the stream stops by itself or 30 s pass.
    while (stream.IsPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_GE(stream.GetRefillCount(), 3u) << "data, a silent half, then the stop";
    stream.Release();
    device.Release();
}
