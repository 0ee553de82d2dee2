// Without a sound card the SDL backend plays into the silent output: it opens at either level, says why
// in the log, and runs the mixer at real time so that looping buffers, notifications and one-shot
// buffers behave as against a card.
#include "platform/audio/Device.h"
#include "platform/os/PlatformLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace platform::audio;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name))
            mOld = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (mOld)
            setenv(mName, mOld->c_str(), 1);
        else
            unsetenv(mName);
    }

private:
    const char* mName;
    std::optional<std::string> mOld;
};

std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}

void KeepLine(const char* line) {
    LogLines().emplace_back(line);
}

// Waits until done() holds; the limit only guards against a hang.
template <typename Done> bool WaitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void Count(void* context) {
    static_cast<std::atomic<int>*>(context)->fetch_add(1);
}

struct Absence {
    const char* name;
    const char* driver;      // SDL_AUDIODRIVER
    const char* needsDriver; // skipped when SDL was built without it
};

// A driver SDL does not know, and a known one whose device cannot open.
const Absence kAbsences[] = {
    {"no such driver", "nosuchdriver", nullptr},
    {"device refused", "disk", "disk"},
};

class SilentOutput : public testing::Test {
protected:
    void SetUp() override {
        LogLines().clear();
        platform::os::SetLogSink(KeepLine);
    }
    void TearDown() override { platform::os::SetLogSink(nullptr); }
};

TEST_F(SilentOutput, TakesOverAtEitherLevelWhenNoCardOpens) {
    const auto drivers = Device::ListDrivers();
    // The disk driver writes to this file: a folder that does not exist makes its open fail.
    ScopedEnv diskFile("SDL_DISKAUDIOFILE", "/nonexistent-folder/sound.raw");
    for (const Absence& absence : kAbsences) {
        if (absence.needsDriver != nullptr &&
            std::find(drivers.begin(), drivers.end(), absence.needsDriver) == drivers.end())
            continue;
        ScopedEnv driver("SDL_AUDIODRIVER", absence.driver);
        for (const Level level : {Level::Priority, Level::Normal}) {
            LogLines().clear();
            Device device;
            OpenRequest request;
            request.backend = Backend::Sdl;
            request.level = level;
            request.format = MakePcmFormat(1, 22050, 16);
            ASSERT_EQ(device.Open(request), Result::Ok) << absence.name;
            EXPECT_TRUE(device.IsOpen());
            EXPECT_EQ(device.GetBackend(), Backend::Sdl);
            EXPECT_EQ(device.GetLevel(), level);
            EXPECT_EQ(device.GetDriverName(), Device::kSilentDriverName) << absence.name;
            const bool exact = level == Level::Priority;
            EXPECT_EQ(device.GetOutputRate(), exact ? 22050u : Device::kSilentOwnRate) << absence.name;
            EXPECT_EQ(device.GetOutputChannels(), exact ? 1u : Device::kSilentOwnChannels) << absence.name;
            std::int16_t sample[2];
            EXPECT_EQ(device.Render(sample, 1), Result::WrongMode) << "the clock drives it, not the caller";
            ASSERT_EQ(LogLines().size(), 1u) << absence.name;
            EXPECT_NE(LogLines()[0].find("playing silently"), std::string::npos) << LogLines()[0];
            EXPECT_EQ(LogLines()[0].find("()"), std::string::npos) << "SDL's reason is named: " << LogLines()[0];
            device.Close();
            EXPECT_EQ(device.GetDriverName(), "");
            EXPECT_EQ(device.GetOutputRate(), 0u);
        }
    }
    // A malformed exact format is still refused rather than played silently.
    ScopedEnv driver("SDL_AUDIODRIVER", "nosuchdriver");
    Device device;
    OpenRequest request;
    request.format = MakePcmFormat(3, 22050, 16);
    EXPECT_EQ(device.Open(request), Result::FormatRefused);
}

TEST_F(SilentOutput, RunsBuffersAtRealTime) {
    ScopedEnv driver("SDL_AUDIODRIVER", "nosuchdriver");
    Device device;
    OpenRequest request;
    request.format = MakePcmFormat(2, 22050, 16);
    ASSERT_EQ(device.Open(request), Result::Ok);
    ASSERT_EQ(device.GetDriverName(), Device::kSilentDriverName);

    // A looping buffer of a tenth of a second: its cursor moves and wraps, and its notification at the
    // middle fires once a pass.
    std::unique_ptr<Buffer> loop;
    constexpr std::uint32_t kLoopBytes = 2205 * 4;
    ASSERT_EQ(device.CreateBuffer({kBufferCtrlPositionNotify, kLoopBytes, MakePcmFormat(2, 22050, 16)}, loop),
              Result::Ok);
    std::atomic<int> passes{0};
    const Notification middle[] = {{kLoopBytes / 2, Count, &passes}};
    ASSERT_EQ(loop->SetNotificationPositions(middle), Result::Ok);
    loop->Play(kPlayLooping);
    std::uint32_t play = 0, write = 0;
    EXPECT_TRUE(WaitFor([&] {
        loop->GetCurrentPosition(&play, &write);
        return play != 0;
    })) << "the play cursor advances";
    EXPECT_TRUE(WaitFor([&] { return passes.load() >= 3; })) << "the notification fires pass after pass";
    EXPECT_EQ(loop->GetStatus(), kStatusPlaying | kStatusLooping);

    // A one-shot buffer of 0.6 s at another rate plays to its end and stops, at real time rather than as
    // fast as it can: a mix runs ahead of the clock by the time since the previous one at most, and the
    // output never makes up more than a quarter of a second at once.
    std::unique_ptr<Buffer> once;
    ASSERT_EQ(device.CreateBuffer({0, 26460 * 2, MakePcmFormat(1, 44100, 16)}, once), Result::Ok);
    const auto started = std::chrono::steady_clock::now();
    once->Play(0);
    EXPECT_TRUE(WaitFor([&] { return once->GetStatus() == 0; }));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));

    // Closing stops the clock: nothing fires afterwards.
    device.Close();
    const int closedAt = passes.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(passes.load(), closedAt);
}

} // namespace
