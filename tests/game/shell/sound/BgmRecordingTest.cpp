// A cross-fade recorded on the pumped mixer with the stepped player: one 16 ms tick per 256 frames at
// 16000 Hz. Track A sounds on the left channel only and track B on the right only, so the RMS of each
// channel per tick shows the volume of each track; the mixer makes amplitude proportional to the percent.
// The recording is kept as <build>/audio/crossfade.wav for listening.

#include "game/shell/LinearRamp.h"
#include "game/shell/sound/BgmPlayer.h"
#include "tests/support/PacedBgmStreams.h"
#include "tests/support/SoundFixture.h"
#include "tools/lib/SoundWriter.h"

#include <cmath>
#include <filesystem>

namespace {

constexpr int kRate = 16000;
constexpr std::uint32_t kTickFrames = 256;
constexpr double kAmplitude = 16000.0;
constexpr double kLevel = kAmplitude / M_SQRT2; // RMS of the sine at full volume
constexpr double kTolerance = 0.02 * 32768.0;

// Three seconds of a 500 Hz sine (whole periods in every tick) on one side of a stereo WAVE.
std::vector<std::uint8_t> SineOnOneSide(int side) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < 3 * kRate; ++i) {
        const auto v = static_cast<std::int16_t>(std::lround(kAmplitude * std::sin(2 * M_PI * 500.0 * i / kRate)));
        samples.push_back(side == 0 ? v : 0);
        samples.push_back(side == 1 ? v : 0);
    }
    return BuildPcmWave(2, kRate, 16, Pcm16Bytes(samples));
}

double Rms(const std::vector<std::int16_t>& stereo, std::size_t from, int side) {
    double sum = 0.0;
    for (std::size_t i = from + side; i < stereo.size(); i += 2)
        sum += static_cast<double>(stereo[i]) * stereo[i];
    return std::sqrt(sum / ((stereo.size() - from) / 2));
}

using BgmRecordingTest = SoundTest;

TEST_F(BgmRecordingTest, CrossFadeFollowsBothRampsTickByTick) {
    CreatePumped(kRate);
    const std::string a = WriteFixture("a.wav", SineOnOneSide(0));
    const std::string b = WriteFixture("b.wav", SineOnOneSide(1));
    std::vector<std::int16_t> recording;
    {
        StreamPump pump(device.GetAudio());
        BgmPlayer player(std::make_shared<PacedBgmStreamFactory>(pump), BgmPlayer::Threading::kStepped);
        ASSERT_EQ(player.Init(), 0);
        auto tick = [&] {
            player.Execute();
            const std::size_t from = recording.size();
            pump.Run(kTickFrames, recording);
            return from;
        };

        player.SetVolume(80);
        player.Play(a, true);
        tick();
        std::size_t from = tick();
        EXPECT_NEAR(Rms(recording, from, 0), kLevel * 0.8, kTolerance) << "A plays at 80";
        EXPECT_NEAR(Rms(recording, from, 1), 0.0, kTolerance);

        player.CrossFade(60, b);
        from = tick();
        EXPECT_EQ(player.GetMode(), 3);
        EXPECT_NEAR(Rms(recording, from, 0), kLevel * 0.8, kTolerance) << "the fade starts on the next tick";
        EXPECT_NEAR(Rms(recording, from, 1), 0.0, kTolerance);
        for (int step = 1; step <= 60; ++step) {
            from = tick();
            const LinearRamp fadeOut{80, 0, 60, step};
            const LinearRamp fadeIn{0, 80, 60, step};
            EXPECT_NEAR(Rms(recording, from, 0), kLevel * fadeOut.GetValue() / 100.0, kTolerance) << "step " << step;
            EXPECT_NEAR(Rms(recording, from, 1), kLevel * fadeIn.GetValue() / 100.0, kTolerance) << "step " << step;
        }
        EXPECT_EQ(player.GetMode(), 3);
        from = tick(); // the 61st fade tick ends the cross-fade
        EXPECT_EQ(player.GetMode(), 1);
        EXPECT_EQ(player.GetCurrentName(), b);
        EXPECT_NEAR(Rms(recording, from, 0), 0.0, kTolerance);
        EXPECT_NEAR(Rms(recording, from, 1), kLevel * 0.8, kTolerance);
        player.Shutdown();
    }

    const std::filesystem::path folder = std::filesystem::path(DW_BINARY_DIR) / "audio";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(
        WriteBytesToFile((folder / "crossfade.wav").string(), BuildPcmWave(2, kRate, 16, Pcm16Bytes(recording))));
}

} // namespace
