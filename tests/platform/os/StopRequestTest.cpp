// A stop request (what SIGINT and SIGTERM send) ends every wait of the program that could otherwise
// block for ever: the message wait of an inactive window, the start-up dialog, and a running process.
#include "platform/os/StopRequest.h"
#include "platform/dialog/DialogModel.h"
#include "platform/os/MessageQueue.h"

#include "tests/support/Sanitized.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace platform::os;
using Clock = std::chrono::steady_clock;

namespace {

class StopRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearStopRequest();
        ClearMessageQueue();
    }
    void TearDown() override {
        if (mStopper.joinable())
            mStopper.join();
        ClearStopRequest();
    }

    // Asks for a stop from another thread, most likely once the wait has begun (a request that comes
    // earlier must end it too).
    void StopSoon() {
        mStopper = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            mRequested = Clock::now();
            RequestStop();
        });
    }

    // The time from the request to now: a wait deaf to the request would block for ever, so only a hang
    // fails, however busy the machine is (it takes milliseconds).
    Clock::duration SinceTheRequest() {
        if (mStopper.joinable())
            mStopper.join();
        return Clock::now() - mRequested; // written before the join
    }

    std::thread mStopper;
    Clock::time_point mRequested;
};

constexpr auto kHang = std::chrono::seconds(10);

class CountingProcedure : public platform::dialog::DialogProcedure {
public:
    void OnInit(platform::dialog::DialogModel&) override {}
    void OnHover(platform::dialog::DialogModel&, int) override {}
    int OnCommand(platform::dialog::DialogModel&, int) override { return 0; }
    int OnClose(platform::dialog::DialogModel&) override {
        ++closes;
        return 16;
    }
    int closes = 0;
};

TEST_F(StopRequestTest, TheSystemMessageWaitEndsOnAStop) {
    SetEventSource(nullptr); // the SDL source waits for real
    StopSoon();
    WaitMessage();
    EXPECT_TRUE(IsStopRequested());
    EXPECT_LT(SinceTheRequest(), kHang);
}

TEST_F(StopRequestTest, TheDialogClosesAsByItsCloseButton) {
    // SDL's offscreen window surface leaks two small blocks from a module the leak checker cannot name.
    if (kSanitized)
        GTEST_SKIP() << "a window of its own under the sanitizers";
    platform::dialog::DialogModel model;
    model.width = 100;
    model.height = 60;
    CountingProcedure procedure;
    StopSoon();
    EXPECT_EQ(platform::dialog::RunDialog(model, procedure), 16);
    EXPECT_EQ(procedure.closes, 1);
    EXPECT_LT(SinceTheRequest(), kHang);
}

TEST_F(StopRequestTest, SignalsAreTurnedIntoTheRequest) {
    InstallStopSignals();
    for (const int signal : {SIGINT, SIGTERM}) {
        ClearStopRequest();
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_TRUE(IsStopRequested()) << "signal " << signal;
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

} // namespace
