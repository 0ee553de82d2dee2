// Whole-file sounds on the pumped mixer: exact samples, looping, pause and resume, the volume law of the
// game's percentages and pan.
#include "tests/support/SoundFixture.h"

#include "engine/sound/TovSoundBuffer.h"
#include "tools/lib/SoundWriter.h"

TEST_F(SoundTest, PercentagesBecomeHundredthsOfADecibel) {
    const struct {
        int percent;
        int hundredths;
    } table[] = {{100, 0}, {50, -602}, {10, -2000}, {1, -4000}, {0, -10000}, {150, 0}, {-5, -10000}, {25, -1204}};
    // Each row maps a percentage to hundredths of a decibel, 20·log10(percent/100) times 100. For
    // example, 50 gives -602 and 25 gives -1204, twice that step. Values of 100 and above clamp to
    // 0, and values of 0 and below go to the floor of -10000. The percent is printed so a failing
    // row can be identified.
    for (const auto& row : table)
        EXPECT_EQ(TovSoundBufferBase::PercentToHundredthsDb(row.percent), row.hundredths) << row.percent;
}

TEST_F(SoundTest, WholeFileWavePlaysItsSamplesOnceOrLooping) {
    CreatePumped(11025);
    const std::vector<std::int16_t> samples = {1000, -1000, 2000, -2000, 3000, -3000};
    // Two channels of six 16-bit samples make three frames, so GetSize is 12 bytes. The output
    // rate equals the source rate, so samples pass through unchanged.
    const std::string name = WriteFixture("fx.wav", BuildPcmWave(2, 11025, 16, Pcm16Bytes(samples)));
    TovSoundBuffer buffer;
    ASSERT_EQ(buffer.Load(name.c_str()), TovSoundBuffer::kOk);
    EXPECT_EQ(buffer.GetSize(), 12u);
    EXPECT_EQ(buffer.GetFrequency(), 11025u);
    EXPECT_EQ(buffer.GetName(), name);
    EXPECT_FALSE(buffer.GetLoop());
    buffer.Play();
    EXPECT_TRUE(buffer.IsPlaying());
    // Render counts output frames and the pumped output is stereo, so four frames are eight
    // samples: the three data frames, then one silent frame once a non-looping sound has ended.
    auto out = Render(4);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1000, -1000, 2000, -2000, 3000, -3000, 0, 0}));
    EXPECT_FALSE(buffer.IsPlaying());

    buffer.SetLoop(true);
    buffer.Play();
    out = Render(4);
    // With looping on, the fourth output frame wraps back to the first data frame.
    EXPECT_EQ(out, (std::vector<std::int16_t>{1000, -1000, 2000, -2000, 3000, -3000, 1000, -1000}));
    // Pause stops; Resume plays a whole-file sound again from its start.
    buffer.Pause();
    EXPECT_TRUE(buffer.IsPaused());
    EXPECT_FALSE(buffer.IsPlaying());
    // While paused, one rendered frame is silence on both channels.
    EXPECT_EQ(Render(1), (std::vector<std::int16_t>{0, 0}));
    buffer.Resume();
    EXPECT_FALSE(buffer.IsPaused());
    // After the looping pass above, the cursor stood on the second frame. Hearing 1000, -1000 here
    // shows a restart at frame 0 rather than a continuation.
    EXPECT_EQ(Render(1), (std::vector<std::int16_t>{1000, -1000}));
    buffer.Stop();
    buffer.Pause();
    EXPECT_FALSE(buffer.IsPaused()) << "pausing a stopped sound does nothing";
    buffer.Resume();
    EXPECT_FALSE(buffer.IsPlaying()) << "resuming without a pause does nothing";
}

TEST_F(SoundTest, VolumeAndPanOfAWholeFileSound) {
    CreatePumped(8000);
    // A mono source is written to both output channels, as out[0] and out[1] show.
    const std::string name = WriteFixture("c.wav", BuildPcmWave(1, 8000, 16, Pcm16Bytes({20000, 20000})));
    TovSoundBuffer buffer;
    ASSERT_EQ(buffer.Load(name.c_str()), TovSoundBuffer::kOk);
    buffer.SetVolume(50);
    buffer.Play();
    auto out = Render(1);
    // Volume 50 is -602 hundredths, a factor of about 0.5, so 20000 becomes about 10000. The
    // tolerance of 2 absorbs rounding.
    EXPECT_NEAR(out[0], 10000, 2);
    EXPECT_NEAR(out[1], 10000, 2);
    buffer.SetVolume(100);
    buffer.SetPan(20); // the left side 20 dB down
    buffer.Play();
    out = Render(1);
    // 20 dB down is a factor of 0.1, so the left side gets 20000 × 0.1 = 2000 and the right side
    // keeps the full value.
    EXPECT_NEAR(out[0], 2000, 2);
    EXPECT_EQ(out[1], 20000);
    // A negative pan lowers the right side instead, and at -100 it reaches 0.
    buffer.SetPan(-100);
    buffer.Play();
    out = Render(1);
    EXPECT_EQ(out[0], 20000);
    EXPECT_EQ(out[1], 0);
    // StopSilently keeps the volume for the next play.
    buffer.SetPan(0);
    // Volume 10 is -2000 hundredths, a factor of 0.1, so the later render expects about 2000.
    buffer.SetVolume(10);
    buffer.Play();
    buffer.StopSilently();
    EXPECT_FALSE(buffer.IsPlaying());
    buffer.Play();
    out = Render(1);
    EXPECT_NEAR(out[0], 2000, 2);
    // A new load starts at full volume.
    ASSERT_EQ(buffer.Load(name.c_str()), TovSoundBuffer::kOk);
    buffer.Play();
    EXPECT_EQ(Render(1)[0], 20000);
}

TEST_F(SoundTest, WholeFileOggIsDecodedCompletely) {
    CreatePumped(22050);
    const std::string name = WriteFixture("voice.ogg", EncodeOgg(Tones(5000, 1, 22050), 1, 22050));
    const auto whole = DecodeOggWhole(name);
    ASSERT_EQ(whole.size(), 5000u);
    TovSoundBuffer buffer;
    ASSERT_EQ(buffer.Load(name.c_str()), TovSoundBuffer::kOk);
    // The whole Ogg stream is decoded at Load: 5000 mono frames × 2 bytes = 10000 bytes.
    EXPECT_EQ(buffer.GetSize(), 10000u);
    buffer.Play();
    // One frame more than the data, so out[10000] shows the silence after the end.
    const auto out = Render(5001);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        ASSERT_EQ(out[2 * i], whole[i]) << i;
        ASSERT_EQ(out[2 * i + 1], whole[i]) << i;
    }
    EXPECT_EQ(out[10000], 0);
    EXPECT_FALSE(buffer.IsPlaying());
}

TEST_F(SoundTest, EightBitSilenceIsCentred) {
    CreatePumped(8000);
    // 8-bit samples are unsigned around 0x80. 0xC0 widens to (192-128)×256 = 64×256 and 0x40 to
    // -64×256, and the third frame lies past the data, so it is silent.
    const std::string name = WriteFixture("b.wav", BuildPcmWave(1, 8000, 8, {0xC0, 0x40}));
    TovSoundBuffer buffer;
    ASSERT_EQ(buffer.Load(name.c_str()), TovSoundBuffer::kOk);
    buffer.Play();
    EXPECT_EQ(Render(3), (std::vector<std::int16_t>{64 * 256, 64 * 256, -64 * 256, -64 * 256, 0, 0}));
}
