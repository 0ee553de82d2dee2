// Streams through the one-second ring on the pumped mixer at the source's rate: exactly the samples of a
// whole decode, no gap at the start or between halves; looping; stop and resume; the stop one silent half
// after the data; the level meter; Release joining the refill thread.
#include "tests/support/SoundFixture.h"

#include "tools/lib/SoundWriter.h"

#include <cmath>

namespace {

// Unsigned 8-bit sine samples centred on 0x80 with amplitude 100, so the bytes stay within
// 28..228.
std::vector<std::uint8_t> Pcm8(int frames, int channels) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < frames * channels; ++i)
        out.push_back(static_cast<std::uint8_t>(0x80 + static_cast<int>(100 * std::sin(i * 0.05))));
    return out;
}

// What the mixer makes of 8-bit samples.
std::vector<std::int16_t> Widen8(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::int16_t> out;
    for (auto b : bytes)
        out.push_back(static_cast<std::int16_t>((b - 128) * 256));
    return out;
}

// Interleaved output reduced to what the source had: the left channel of a mono source.
void ExpectStreamed(const std::vector<std::int16_t>& out, const std::vector<std::int16_t>& expected, const char* name) {
    // The output must hold the expected samples as a prefix and nothing but zeros after them.
    ASSERT_GE(out.size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(out[i], expected[i]) << name << " differs at sample " << i;
    for (std::size_t i = expected.size(); i < out.size(); ++i)
        ASSERT_EQ(out[i], 0) << name << " is not silent after the data, at sample " << i;
}

} // namespace

TEST_F(SoundTest, StreamedWaveEqualsItsDataAndStopsAfterOneSilentHalf) {
    struct Case {
        const char* name;
        int channels, rate, bits, frames;
        // A half is floor(rate/2) whole frames times the frame size. For 11025 Hz mono 16-bit that
        // is 5512 × 2 = 11024. For 22050 Hz stereo 8-bit it is 11025 × 2 = 22050. For 7999 Hz
        // stereo 16-bit it is 3999 × 4 = 15996.
        unsigned half; // bytes: whole frames at any rate
    };
    const Case cases[] = {
        {"mono 16-bit at 11025 Hz", 1, 11025, 16, 18743, 11024},
        {"stereo 8-bit at 22050 Hz", 2, 22050, 8, 30001, 22050},
        {"stereo 16-bit at 7999 Hz", 2, 7999, 16, 12000, 15996},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.Release();
        CreatePumped(c.rate);
        std::vector<std::uint8_t> pcm;
        std::vector<std::int16_t> expected;
        if (c.bits == 16) {
            expected = Tones(c.frames, c.channels, c.rate);
            pcm = Pcm16Bytes(expected);
        } else {
            pcm = Pcm8(c.frames, c.channels);
            expected = Widen8(pcm);
        }
        const std::string name = WriteFixture(std::string("s") + std::to_string(c.rate) + ".wav",
                                              BuildPcmWave(c.channels, c.rate, c.bits, pcm));
        TovSoundBufferStream stream;
        stream.SetLoop(false);
        ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
        EXPECT_EQ(stream.GetHalfSize(), c.half);
        EXPECT_EQ(stream.GetFrequency(), static_cast<unsigned>(c.rate));
        stream.Play();
        StreamPump pump(device.GetAudio(), stream);
        std::vector<std::int16_t> out;
        // Bytes per frame are channels × bits/8, so this turns the half size back into frames.
        const std::uint32_t halfFrames = c.half / (c.channels * c.bits / 8);
        // Rendering runs for the data plus four halves, more than the stop needs. The last
        // argument is true for mono sources, whose expected samples hold one channel.
        pump.Run(static_cast<std::uint32_t>(c.frames) + 4 * halfFrames, out, c.channels == 1);
        ExpectStreamed(out, expected, c.name);
        EXPECT_FALSE(stream.IsPlaying());
        // The data, the rest of its half, one silent half, and the stop at the next notification.
        EXPECT_LE(pump.Played(), static_cast<std::uint64_t>(c.frames) + 2 * halfFrames + halfFrames / 10 + 1);
        stream.Release();
    }
}

TEST_F(SoundTest, StreamedOggEqualsAWholeDecode) {
    CreatePumped(22050);
    const std::string name = WriteFixture("music.ogg", EncodeOgg(Tones(50000, 2, 22050), 2, 22050));
    const auto whole = DecodeOggWhole(name);
    // 50000 stereo frames give 100000 samples.
    ASSERT_EQ(whole.size(), 100000u);
    TovSoundBufferStream stream;
    stream.SetLoop(false);
    ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
    stream.Play();
    StreamPump pump(device.GetAudio(), stream);
    std::vector<std::int16_t> out;
    // At 22050 Hz a half is 11025 frames, so four halves follow the data.
    pump.Run(50000 + 4 * 11025, out);
    ExpectStreamed(out, whole, "ogg");
    EXPECT_FALSE(stream.IsPlaying());
}

TEST_F(SoundTest, LoopingStreamRepeatsWithoutAGap) {
    CreatePumped(8000);
    // 0.7 s: longer than a half, so every pass joins the end to the start directly.
    const auto sound = Tones(5600, 1, 8000);
    const std::string name = WriteFixture("loop.wav", BuildPcmWave(1, 8000, 16, Pcm16Bytes(sound)));
    TovSoundBufferStream stream;
    EXPECT_TRUE(stream.GetLoop()) << "streams loop unless told otherwise";
    ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
    stream.Play();
    StreamPump pump(device.GetAudio(), stream);
    std::vector<std::int16_t> out;
    pump.Run(8000 * 3, out, true);
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], sound[i % sound.size()]) << i;
    EXPECT_TRUE(stream.IsPlaying());
}

TEST_F(SoundTest, LoopingStreamShorterThanAHalfFillsEachHalfWithRepeats) {
    CreatePumped(8000);
    const auto sound = Tones(1600, 1, 8000); // 0.2 s
    const std::string name = WriteFixture("short.wav", BuildPcmWave(1, 8000, 16, Pcm16Bytes(sound)));
    TovSoundBufferStream stream;
    ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
    stream.Play();
    StreamPump pump(device.GetAudio(), stream);
    std::vector<std::int16_t> out;
    pump.Run(8000 * 3, out, true);
    // The first half is what Load read: the sound once, then silence; from the second half on the
    // sound repeats back to back.
    for (std::size_t i = 0; i < 4000; ++i)
        ASSERT_EQ(out[i], i < sound.size() ? sound[i] : 0) << i;
    for (std::size_t i = 4000; i < out.size(); ++i)
        ASSERT_EQ(out[i], sound[(i - 4000) % sound.size()]) << i;
}

TEST_F(SoundTest, PausedStreamResumesWhereItStopped) {
    CreatePumped(11025);
    const auto sound = Tones(20000, 2, 11025);
    const std::string name = WriteFixture("pause.wav", BuildPcmWave(2, 11025, 16, Pcm16Bytes(sound)));
    TovSoundBufferStream stream;
    stream.SetLoop(false);
    ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
    // Resume is called before any Play.
    stream.Resume();
    EXPECT_FALSE(stream.IsPlaying()) << "Resume without Pause does nothing";
    stream.Play();
    StreamPump pump(device.GetAudio(), stream);
    std::vector<std::int16_t> heard;
    // 7000 frames pass the half of 5512 frames, so one refill has already happened.
    pump.Run(7000, heard); // past the middle of the ring
    stream.Pause();
    EXPECT_FALSE(stream.IsPlaying());
    std::vector<std::int16_t> gap;
    pump.Run(3000, gap);
    // 3000 stereo frames are 6000 samples, all zero while paused.
    EXPECT_EQ(gap, std::vector<std::int16_t>(6000, 0));
    stream.Resume();
    EXPECT_TRUE(stream.IsPlaying());
    // The new output is appended to heard, so the data must continue without the pause gap. Three
    // halves of 5512 frames follow the 20000 data frames.
    pump.Run(20000 + 3 * 5512, heard);
    ExpectStreamed(heard, sound, "paused and resumed");
}

TEST_F(SoundTest, ShortStreamStopsByItselfWithinTwoSeconds) {
    CreatePumped(22050);
    const std::string name = WriteFixture("blip.wav", BuildPcmWave(2, 22050, 16, Pcm16Bytes(Tones(4410, 2, 22050))));
    TovSoundBufferStream stream;
    stream.SetLoop(false);
    ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
    stream.Play();
    StreamPump pump(device.GetAudio(), stream);
    std::vector<std::int16_t> out;
    // 4410 frames are 0.2 s. Played staying under two seconds of frames shows the stream stopped
    // on its own.
    pump.Run(2 * 22050, out);
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_LT(pump.Played(), 2u * 22050);
    // Restart loads it again and plays from the start.
    stream.Restart();
    EXPECT_TRUE(stream.IsPlaying());
    // A fresh pump is used for the restarted stream.
    StreamPump again(device.GetAudio(), stream);
    out.clear();
    again.Run(10, out);
    // Ten frames are 20 samples, equal to the start of the same tone.
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 20), std::vector<std::int16_t>(Tones(10, 2, 22050)));
}

TEST_F(SoundTest, UnknownFileStreamsSilenceForever) {
    CreatePumped(44100);
    // 64 bytes no decoder knows get the silent decoder, which never ends, so even with looping off
    // the stream still plays after three seconds.
    const std::string name = WriteFixture("mystery.bin", std::vector<std::uint8_t>(64, 0x33));
    TovSoundBufferStream stream;
    stream.SetLoop(false);
    ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
    stream.Play();
    StreamPump pump(device.GetAudio(), stream);
    std::vector<std::int16_t> out;
    pump.Run(3 * 44100, out);
    EXPECT_TRUE(stream.IsPlaying());
    EXPECT_EQ(out, std::vector<std::int16_t>(out.size(), 0));
}

TEST_F(SoundTest, ReleaseRightAfterLoadEndsTheRefillThread) {
    CreatePumped(22050);
    const std::string name = WriteFixture("r.wav", BuildPcmWave(2, 22050, 16, Pcm16Bytes(Tones(30000, 2, 22050))));
    const std::size_t before = device.GetAudio().GetBufferCount();
    // Even rounds release while playing and odd rounds release right after Load, each while the
    // refill thread is running.
    for (int i = 0; i < 20; ++i) {
        TovSoundBufferStream stream;
        ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
        // A loaded stream adds exactly one buffer to the audio device.
        EXPECT_EQ(device.GetAudio().GetBufferCount(), before + 1);
        if (i % 2 == 0)
            stream.Play();
        stream.Release();
        EXPECT_FALSE(stream.IsLoaded());
        EXPECT_FALSE(stream.IsPlaying());
        EXPECT_EQ(device.GetAudio().GetBufferCount(), before);
        // A second Release must do nothing.
        stream.Release();
        stream.Play(); // nothing without a buffer
        EXPECT_FALSE(stream.IsPlaying());
    }
}

TEST_F(SoundTest, LevelMeterReadsThePlayPosition) {
    CreatePumped(8000);
    const std::string name =
        WriteFixture("level.wav", BuildPcmWave(1, 8000, 16, Pcm16Bytes(std::vector<std::int16_t>(16000, -1000))));
    TovSoundBufferStream stream;
    ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
    stream.EnableLevelCapture();
    stream.Play();
    float level = -1;
    int sample = 0;
    EXPECT_FALSE(stream.GetLevel(level)) << "capture starts with the next Load";
    ASSERT_EQ(stream.Load(name.c_str()), TovSoundBufferStream::kOk);
    EXPECT_FALSE(stream.PeekSample(sample)) << "not playing";
    stream.Play();
    StreamPump pump(device.GetAudio(), stream);
    std::vector<std::int16_t> out;
    pump.Run(100, out);
    ASSERT_TRUE(stream.PeekSample(sample));
    // PeekSample reports the sample at the play position, which is -1000 throughout.
    EXPECT_EQ(sample, -1000);
    ASSERT_TRUE(stream.GetLevel(level));
    // log10(1000) = 3 and full scale 32768 reads 100, so the level is 100 × 3 / log10(32768),
    // about 66.4.
    EXPECT_NEAR(level, 100.0 * 3.0 / std::log10(32768.0), 0.01);
    stream.Stop();
    // After Stop, GetLevel reports nothing.
    EXPECT_FALSE(stream.GetLevel(level));
}
