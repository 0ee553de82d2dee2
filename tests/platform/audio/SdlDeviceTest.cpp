// The SDL backend under the dummy driver (as in CI): it opens at the asked format and plays a buffer to
// its end in real time.
#include "platform/audio/Device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace platform::audio;

TEST(SdlDevice, DummyDriverOpensAndPlaysABufferToItsEnd) {
    // Never a real sound card in a test run: the dummy driver unless the caller chose one.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver == nullptr || std::string(driver) != "dummy")
        GTEST_SKIP() << "runs under SDL_AUDIODRIVER=dummy only";
    Device device;
    OpenRequest request;
    request.backend = Backend::Sdl;
    request.format = MakePcmFormat(2, 22050, 16);
    ASSERT_EQ(device.Open(request), Result::Ok);
    EXPECT_EQ(device.GetDriverName(), "dummy");
    EXPECT_EQ(device.GetOutputRate(), 22050u);
    EXPECT_EQ(device.GetOutputChannels(), 2u);
    EXPECT_FALSE(Device::ListDrivers().empty());
    std::int16_t sample[2];
    EXPECT_EQ(device.Render(sample, 1), Result::WrongMode);

    std::unique_ptr<Buffer> buffer;
    ASSERT_EQ(device.CreateBuffer({kBufferCtrlVolume, 22050 / 10 * 4, MakePcmFormat(2, 22050, 16)}, buffer),
              Result::Ok);
    buffer->Play(0);
    // A tenth of a second of sound; the generous limit only guards against a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((buffer->GetStatus() & kStatusPlaying) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(buffer->GetStatus(), 0u);
    device.Close();
    device.Close();
    EXPECT_FALSE(device.IsOpen());
}
