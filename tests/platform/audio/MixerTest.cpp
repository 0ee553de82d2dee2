// The pumped mixer: formats it takes, exact output at the source's rate, one-shot and looping play,
// stop and resume, the volume and pan laws, notifications, Lock/Unlock and the mixer lines.
#include "platform/audio/Device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace platform::audio;

namespace {

constexpr std::uint32_t kAll = kBufferCtrlVolume | kBufferCtrlPan | kBufferCtrlFrequency | kBufferCtrlPositionNotify;

// Each test opens the pumped backend and drives output itself: nothing is mixed until Render is
// called, so every sample it returns can be checked exactly.
class PumpedMixer : public ::testing::Test {
protected:
    // The device's output format is 16-bit PCM at this rate and channel count. An ASSERT inside
    // this helper returns only from the helper, so a failed open does not end the test by itself.
    void OpenAt(unsigned rate, unsigned channels = 2) {
        OpenRequest request;
        request.backend = Backend::Pumped;
        request.format = MakePcmFormat(channels, rate, 16);
        ASSERT_EQ(device.Open(request), Result::Ok);
    }

    // The buffer is created with exactly bytes.size() bytes. Offset 0 and size 0 with
    // kLockEntireBuffer hand back the whole buffer as one region, so n1 is that size and p2 is
    // left unused. On a failed creation the null buffer is returned before any lock is tried.
    std::unique_ptr<Buffer> Make(const WaveFormat& format, const std::vector<std::uint8_t>& bytes,
                                 std::uint32_t flags = kAll) {
        std::unique_ptr<Buffer> buffer;
        EXPECT_EQ(device.CreateBuffer({flags, static_cast<std::uint32_t>(bytes.size()), format}, buffer), Result::Ok);
        if (!buffer)
            return buffer;
        void* p1 = nullptr;
        void* p2 = nullptr;
        std::uint32_t n1 = 0, n2 = 0;
        EXPECT_EQ(buffer->Lock(0, 0, &p1, &n1, &p2, &n2, kLockEntireBuffer), Result::Ok);
        std::memcpy(p1, bytes.data(), n1);
        EXPECT_EQ(buffer->Unlock(p1, n1, p2, n2), Result::Ok);
        return buffer;
    }

    // The output is interleaved, one sample per output channel per frame; for example, Render(300)
    // on a stereo device returns 600 samples.
    std::vector<std::int16_t> Render(std::uint32_t frames) {
        std::vector<std::int16_t> out(frames * device.GetOutputChannels());
        EXPECT_EQ(device.Render(out.data(), frames), Result::Ok);
        return out;
    }

    Device device;
};

// Little-endian, low byte first: 1 becomes {0x01, 0x00} and -1 becomes {0xFF, 0xFF}.
std::vector<std::uint8_t> Pcm16(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes;
    for (std::int16_t s : samples) {
        bytes.push_back(static_cast<std::uint8_t>(s & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((s >> 8) & 0xFF));
    }
    return bytes;
}

// A stereo ramp whose left and right differ, so that swapped channels show.
std::vector<std::int16_t> Ramp(int frames) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        // Frame 0 is (-3000, 1000) and frame 299 is (-907, -495), so a 300-frame ramp stays well
        // inside 16-bit range.
        samples.push_back(static_cast<std::int16_t>(i * 7 - 3000));
        samples.push_back(static_cast<std::int16_t>(-i * 5 + 1000));
    }
    return samples;
}

TEST_F(PumpedMixer, CreateBufferTakesOnlyPlayablePcm) {
    OpenAt(22050);
    struct Case {
        const char* name;
        WaveFormat format;
        std::uint32_t bytes;
        Result expected;
    };
    WaveFormat badAlign = MakePcmFormat(2, 22050, 16);
    badAlign.blockAlign = 3;
    WaveFormat notPcm = MakePcmFormat(2, 22050, 16);
    notPcm.formatTag = 2;
    // The accepted range is 1 or 2 channels, 8 or 16 bits, a rate from 100 to 200000 inclusive, a
    // blockAlign that matches the format, the PCM tag, and a size from one frame up to
    // kMaxBufferBytes.
    const Case cases[] = {
        {"stereo 16", MakePcmFormat(2, 44100, 16), 4, Result::Ok},
        {"mono 8", MakePcmFormat(1, 8000, 8), 1, Result::Ok},
        {"lowest rate", MakePcmFormat(1, 100, 16), 2, Result::Ok},
        {"highest rate", MakePcmFormat(2, 200000, 16), 400, Result::Ok},
        {"no channels", MakePcmFormat(0, 22050, 16), 4, Result::InvalidParam},
        {"rate 0", MakePcmFormat(2, 0, 16), 4, Result::InvalidParam},
        {"rate below", MakePcmFormat(2, 99, 16), 4, Result::InvalidParam},
        {"rate above", MakePcmFormat(2, 200001, 16), 4, Result::InvalidParam},
        {"three channels", MakePcmFormat(3, 22050, 16), 6, Result::InvalidParam},
        {"24 bits", MakePcmFormat(2, 22050, 24), 6, Result::InvalidParam},
        {"block alignment", badAlign, 12, Result::InvalidParam},
        {"not PCM", notPcm, 4, Result::InvalidParam},
        {"less than a frame", MakePcmFormat(2, 22050, 16), 3, Result::InvalidParam},
        {"too large", MakePcmFormat(2, 22050, 16), kMaxBufferBytes + 1, Result::InvalidParam},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Buffer> buffer;
        EXPECT_EQ(device.CreateBuffer({0, c.bytes, c.format}, buffer), c.expected) << c.name;
        EXPECT_EQ(buffer != nullptr, c.expected == Result::Ok) << c.name;
    }
    // Each accepted buffer is destroyed at the end of its loop pass, so a count of zero also shows
    // that destroyed buffers leave the device's list.
    EXPECT_EQ(device.GetBufferCount(), 0u);
}

// With the source at the output rate there is nothing to interpolate, so the stereo ramp comes
// back sample for sample.
TEST_F(PumpedMixer, SameRateReproducesTheSamplesExactly) {
    OpenAt(22050);
    const auto ramp = Ramp(300);
    auto buffer = Make(MakePcmFormat(2, 22050, 16), Pcm16(ramp));
    buffer->Play(0);
    const auto out = Render(300);
    EXPECT_EQ(out, ramp);
    EXPECT_EQ(buffer->GetStatus(), 0u) << "a buffer played once stops at its end";
    std::uint32_t play = 99;
    buffer->GetCurrentPosition(&play, nullptr);
    // Reaching the end of a one-shot buffer also rewinds its play cursor to 0, which is why a
    // plain Play(0) can replay it later.
    EXPECT_EQ(play, 0u);
    const auto after = Render(10);
    // The 20 samples are 10 silent stereo frames.
    EXPECT_EQ(after, std::vector<std::int16_t>(20, 0));
}

TEST_F(PumpedMixer, MonoAndEightBitSourcesReachBothChannels) {
    OpenAt(11025);
    auto mono = Make(MakePcmFormat(1, 11025, 16), Pcm16({1234, -4321}));
    auto eight = Make(MakePcmFormat(1, 11025, 8), {0x80, 0xFF, 0x00});
    mono->Play(0);
    auto out = Render(2);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1234, 1234, -4321, -4321}));
    // The mono buffer ended after its 2 frames, so this render holds only the 8-bit buffer: 0x80
    // maps to 0, 0xFF to 127*256 and 0x00 to -128*256.
    eight->Play(0);
    out = Render(3);
    // 8-bit samples are unsigned around 0x80.
    EXPECT_EQ(out, (std::vector<std::int16_t>{0, 0, 127 * 256, 127 * 256, -128 * 256, -128 * 256}));
}

TEST_F(PumpedMixer, LoopingWrapsAndStopKeepsThePosition) {
    OpenAt(22050, 1);
    auto buffer = Make(MakePcmFormat(1, 22050, 16), Pcm16({1, 2, 3, 4, 5}));
    buffer->Play(kPlayLooping);
    EXPECT_EQ(buffer->GetStatus(), kStatusPlaying | kStatusLooping);
    // Seven frames of a five-frame loop wrap once and leave the cursor at frame 7 mod 5 = 2.
    EXPECT_EQ(Render(7), (std::vector<std::int16_t>{1, 2, 3, 4, 5, 1, 2}));
    buffer->Stop();
    EXPECT_EQ(buffer->GetStatus(), 0u);
    std::uint32_t play = 0;
    buffer->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 4u) << "frame 2 of 2-byte frames";
    EXPECT_EQ(Render(2), (std::vector<std::int16_t>{0, 0}));
    buffer->Play(kPlayLooping);
    // Resuming continues from frame 2, the third sample.
    EXPECT_EQ(Render(4), (std::vector<std::int16_t>{3, 4, 5, 1}));
    // Positions are in bytes, so 8 is frame 4. Setting 10, the buffer size, is refused because the
    // position must fall inside the buffer.
    EXPECT_EQ(buffer->SetCurrentPosition(8), Result::Ok);
    EXPECT_EQ(Render(2), (std::vector<std::int16_t>{5, 1}));
    EXPECT_EQ(buffer->SetCurrentPosition(10), Result::InvalidParam);
}

TEST_F(PumpedMixer, ResamplesByFrequency) {
    OpenAt(22050, 1);
    auto buffer = Make(MakePcmFormat(1, 11025, 16), Pcm16({0, 1000, 2000, 3000}));
    buffer->Play(0);
    // Half the output rate: every source frame twice, the midpoints interpolated.
    EXPECT_EQ(Render(7), (std::vector<std::int16_t>{0, 500, 1000, 1500, 2000, 2500, 3000}));
    EXPECT_EQ(Render(2), (std::vector<std::int16_t>{3000, 0})) << "the last frame is held, then the end";
    EXPECT_EQ(buffer->SetFrequency(44100), Result::Ok);
    EXPECT_EQ(buffer->GetFrequency(), 44100u);
    buffer->Play(0);
    // At 44100 the step is 2 source frames: frames 0 and 2 play, then the end gives silence.
    EXPECT_EQ(Render(3), (std::vector<std::int16_t>{0, 2000, 0}));
    EXPECT_EQ(buffer->SetFrequency(0), Result::Ok);
    EXPECT_EQ(buffer->GetFrequency(), 11025u) << "0 restores the buffer's own rate";
    // SetFrequency checks the same 100 to 200000 range as CreateBuffer.
    EXPECT_EQ(buffer->SetFrequency(99), Result::InvalidParam);
    EXPECT_EQ(buffer->SetFrequency(200001), Result::InvalidParam);
}

TEST_F(PumpedMixer, VolumeFollowsTenToTheVolumeOverTwoThousand) {
    OpenAt(22050, 1);
    auto buffer = Make(MakePcmFormat(1, 22050, 16), Pcm16({20000}));
    const struct {
        std::int32_t volume;
        double gain;
    } points[] = {{0, 1.0}, {-602, 0.50003}, {-2000, 0.1}, {-4000, 0.01}, {-10000, 0.0}};
    for (const auto& p : points) {
        ASSERT_EQ(buffer->SetVolume(p.volume), Result::Ok);
        EXPECT_EQ(buffer->GetVolume(), p.volume);
        // The one-frame buffer ends after each render, so each pass replays it from frame 0 with
        // the new volume.
        buffer->Play(0);
        const auto out = Render(1);
        EXPECT_NEAR(out[0], 20000 * p.gain, 1.0) << p.volume;
    }
    EXPECT_EQ(buffer->SetVolume(1), Result::InvalidParam);
    EXPECT_EQ(buffer->SetVolume(-10001), Result::InvalidParam);
    // A buffer created with flags 0 has none of the controls, so every setter reports
    // ControlUnavailable instead of checking its range.
    auto plain = Make(MakePcmFormat(1, 22050, 16), Pcm16({1}), 0);
    EXPECT_EQ(plain->SetVolume(-100), Result::ControlUnavailable);
    EXPECT_EQ(plain->SetPan(100), Result::ControlUnavailable);
    EXPECT_EQ(plain->SetFrequency(8000), Result::ControlUnavailable);
}

TEST_F(PumpedMixer, PanAttenuatesOnlyTheOppositeSide) {
    OpenAt(22050, 2);
    auto buffer = Make(MakePcmFormat(1, 22050, 16), Pcm16({10000}));
    const struct {
        std::int32_t pan;
        double left, right;
    } points[] = {
        {0, 1.0, 1.0}, {2000, 0.1, 1.0}, {-602, 1.0, 0.50003}, {10000, 0.0, 1.0}, {-10000, 1.0, 0.0},
    };
    for (const auto& p : points) {
        ASSERT_EQ(buffer->SetPan(p.pan), Result::Ok);
        buffer->Play(0);
        const auto out = Render(1);
        EXPECT_NEAR(out[0], 10000 * p.left, 1.0) << p.pan;
        EXPECT_NEAR(out[1], 10000 * p.right, 1.0) << p.pan;
    }
    // Volume and pan multiply.
    ASSERT_EQ(buffer->SetPan(-2000), Result::Ok);
    ASSERT_EQ(buffer->SetVolume(-602), Result::Ok);
    buffer->Play(0);
    const auto out = Render(1);
    // The volume's 0.5 applies to both sides and the pan's 0.1 only to the right: 10000*0.5 = 5000
    // and 10000*0.5*0.1 = 500.
    EXPECT_NEAR(out[0], 5000, 1.0);
    EXPECT_NEAR(out[1], 500, 1.0);
    EXPECT_EQ(buffer->SetPan(10001), Result::InvalidParam);
}

TEST_F(PumpedMixer, BuffersAddUpAndClip) {
    OpenAt(22050, 1);
    auto a = Make(MakePcmFormat(1, 22050, 16), Pcm16({30000, -30000, 100}));
    auto b = Make(MakePcmFormat(1, 22050, 16), Pcm16({30000, -30000, -300}));
    a->Play(0);
    b->Play(0);
    // Sums are clamped to 16 bits: 60000 becomes 32767 and -60000 becomes -32768, while 100 - 300
    // = -200 passes through.
    EXPECT_EQ(Render(3), (std::vector<std::int16_t>{32767, -32768, -200}));
}

namespace {

struct Recorder {
    // frame counts the one-frame renders made by the test's step helper, so each record tells
    // which render a callback fired in.
    std::vector<std::pair<int, std::uint32_t>> fired; // (which, frame rendered)
    std::uint32_t frame = 0;
};

struct Point {
    Recorder* recorder;
    int which;
};

// The notification context is the Point handed in through the Notification entry, which must
// outlive the buffer's use of it.
void Record(void* context) {
    auto* point = static_cast<Point*>(context);
    point->recorder->fired.emplace_back(point->which, point->recorder->frame);
}

} // namespace

TEST_F(PumpedMixer, NotificationsFireAsTheirFrameIsPlayedOnce) {
    OpenAt(22050, 2);
    // 400 bytes of 4-byte stereo frames make 100 frames, so offset 200 is frame 50. The points are
    // given out of order, and firing still follows buffer position.
    auto buffer = Make(MakePcmFormat(2, 22050, 16), std::vector<std::uint8_t>(400, 0)); // 100 frames
    Recorder recorder;
    Point zero{&recorder, 0}, half{&recorder, 1};
    const Notification points[] = {{200, Record, &half}, {0, Record, &zero}};
    ASSERT_EQ(buffer->SetNotificationPositions(points), Result::Ok);
    buffer->Play(kPlayLooping);
    auto step = [&](std::uint32_t frames) {
        for (std::uint32_t i = 0; i < frames; ++i, ++recorder.frame)
            (void)Render(1);
    };
    step(150);
    using Fired = std::vector<std::pair<int, std::uint32_t>>;
    // 150 renders from frame 0 pass frame 0, frame 50 and, after the wrap, frame 0 again.
    EXPECT_EQ(recorder.fired, (Fired{{0, 0}, {1, 50}, {0, 100}})) << "offset 0 fires as play starts from 0";
    // The cursor now stands on the middle frame, not yet played: stopping there and resuming fires it once.
    buffer->Stop();
    step(20);
    buffer->Play(kPlayLooping);
    step(1);
    EXPECT_EQ(recorder.fired, (Fired{{0, 0}, {1, 50}, {0, 100}, {1, 170}}));
    // Rendering in one large call fires each point once per pass, in order.
    recorder.fired.clear();
    (void)Render(200);
    ASSERT_EQ(recorder.fired.size(), 4u);
    EXPECT_EQ(recorder.fired[0].first, 0);
    EXPECT_EQ(recorder.fired[1].first, 1);
    EXPECT_EQ(recorder.fired[2].first, 0);
    EXPECT_EQ(recorder.fired[3].first, 1);

    const Notification outside[] = {{400, Record, &zero}};
    // Offset 400 equals the buffer size, so it is refused.
    EXPECT_EQ(buffer->SetNotificationPositions(outside), Result::InvalidParam);
}

TEST_F(PumpedMixer, LockSplitsAtTheWrapAndUnlockTakesOnlyWhatLockGave) {
    OpenAt(22050, 1);
    auto buffer = Make(MakePcmFormat(1, 22050, 16), Pcm16({1, 2, 3, 4}));
    void* p1 = nullptr;
    void* p2 = nullptr;
    std::uint32_t n1 = 0, n2 = 0;
    // Offset 6 with length 4 in an 8-byte buffer wraps. The first region is bytes 6 and 7, holding
    // the sample 4, and the second is bytes 0 and 1, holding the sample 1.
    ASSERT_EQ(buffer->Lock(6, 4, &p1, &n1, &p2, &n2, 0), Result::Ok);
    EXPECT_EQ(n1, 2u);
    EXPECT_EQ(n2, 2u);
    EXPECT_EQ(std::memcmp(p1, Pcm16({4}).data(), 2), 0) << "Lock hands out the current bytes";
    EXPECT_EQ(std::memcmp(p2, Pcm16({1}).data(), 2), 0);
    void* q1 = nullptr;
    std::uint32_t m1 = 0;
    EXPECT_EQ(buffer->Lock(0, 2, &q1, &m1, nullptr, nullptr, 0), Result::AlreadyLocked);
    std::memcpy(p1, Pcm16({40}).data(), 2);
    std::memcpy(p2, Pcm16({10}).data(), 2);
    // A size that does not match what Lock gave is refused and leaves the buffer locked, so the
    // next Unlock can still succeed.
    EXPECT_EQ(buffer->Unlock(p1, n1 + 1, p2, n2), Result::InvalidParam);
    ASSERT_EQ(buffer->Unlock(p1, n1, p2, n2), Result::Ok);
    EXPECT_EQ(buffer->Unlock(p1, n1, p2, n2), Result::NotLocked);
    buffer->Play(0);
    EXPECT_EQ(Render(4), (std::vector<std::int16_t>{10, 2, 3, 40}));
    // An offset equal to the size, a length over the size, and length 0 without kLockEntireBuffer
    // are all refused.
    EXPECT_EQ(buffer->Lock(8, 2, &p1, &n1, &p2, &n2, 0), Result::InvalidParam);
    EXPECT_EQ(buffer->Lock(0, 9, &p1, &n1, &p2, &n2, 0), Result::InvalidParam);
    EXPECT_EQ(buffer->Lock(0, 0, &p1, &n1, &p2, &n2, 0), Result::InvalidParam);
}

TEST_F(PumpedMixer, LineZeroScalesTheMixAndTheOthersAreKept) {
    OpenAt(22050, 2);
    auto buffer = Make(MakePcmFormat(2, 22050, 16), Pcm16({20000, 20000}));
    for (int line = 0; line < kMixerLineCount; ++line)
        EXPECT_EQ(device.GetLineValue(line, 0), kMixerLineMax);
    device.SetLineValue(0, 0, kMixerLineMax / 2);
    device.SetLineValue(0, 1, 0);
    device.SetLineValue(2, 0, 123);
    buffer->Play(0);
    const auto out = Render(1);
    EXPECT_NEAR(out[0], 10000, 1.0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(device.GetLineValue(2, 0), 123);
    EXPECT_EQ(device.GetLineValue(4, 0), 0) << "no such line";
    device.SetLineValue(2, 0, kMixerLineMax);
    device.SetLineValue(0, 0, kMixerLineMax);
    device.SetLineValue(0, 1, kMixerLineMax);
    buffer->Play(0);
    EXPECT_EQ(Render(1), (std::vector<std::int16_t>{20000, 20000})) << "the other lines change nothing";
}

TEST(PumpedDevice, OpenLevelsAndFaults) {
    Device device;
    OpenRequest request;
    request.backend = Backend::Pumped;
    request.format = MakePcmFormat(2, 22050, 16);
    request.faults.refuseExactFormat = true;
    EXPECT_EQ(device.Open(request), Result::FormatRefused);
    EXPECT_FALSE(device.IsOpen());
    request.level = Level::Normal;
    // With refuseExactFormat still set, Level::Normal lets the device open at its own rate and
    // channel count instead of failing.
    ASSERT_EQ(device.Open(request), Result::Ok);
    EXPECT_EQ(device.GetOutputRate(), Device::kPumpedOwnRate);
    EXPECT_EQ(device.GetOutputChannels(), Device::kPumpedOwnChannels);
    EXPECT_EQ(device.GetLevel(), Level::Normal);
    EXPECT_EQ(device.GetDriverName(), "pumped");
    request.faults = {};
    request.faults.refuseOpen = true;
    EXPECT_EQ(device.Open(request), Result::DeviceFailed);
    request.faults = {};
    request.faults.noDriver = true;
    EXPECT_EQ(device.Open(request), Result::NoDriver);
    request.faults = {};
    request.level = Level::Priority;
    request.format = MakePcmFormat(0, 22050, 16);
    // This failed Open also leaves the device closed after it was open, as the NotOpen from Render
    // shows.
    EXPECT_EQ(device.Open(request), Result::FormatRefused);
    std::int16_t sample[2];
    EXPECT_EQ(device.Render(sample, 1), Result::NotOpen);
}

TEST(PumpedDevice, BufferOutlivingItsDeviceStaysSafe) {
    std::unique_ptr<Buffer> buffer;
    {
        Device device;
        OpenRequest request;
        request.backend = Backend::Pumped;
        ASSERT_EQ(device.Open(request), Result::Ok);
        // The buffer is 8 bytes, two stereo frames, and it is still looping when the device is
        // destroyed at the end of the scope.
        ASSERT_EQ(device.CreateBuffer({kAll, 8, MakePcmFormat(2, 22050, 16)}, buffer), Result::Ok);
        buffer->Play(kPlayLooping);
        EXPECT_EQ(device.GetBufferCount(), 1u);
    }
    // The orphaned buffer still answers calls: Stop returns and SetVolume reports Ok without a
    // device behind it.
    buffer->Stop();
    EXPECT_EQ(buffer->SetVolume(-100), Result::Ok);
    buffer.reset();
}

} // namespace
