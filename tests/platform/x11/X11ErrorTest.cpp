// The program's X error handling on a real X server (an Xvfb of the test's own; skipped where Xvfb is not
// installed, and under the sanitizers, where the video library's X11 start leaks blocks the leak checker
// cannot name). The video start on the X11 driver installs the handler: a wake-up sent over a second
// connection to a window already destroyed on the first is answered with BadWindow, which the next wait on
// that connection reads; the program goes on. Any other error still ends the process as Xlib's handler does.
#include "platform/os/StopRequest.h"
#include "platform/os/Window.h"
#include "platform/os/X11Errors.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/Sanitized.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <unistd.h>

// The X11 headers' short macros (None, Bool ...) come after every other header.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;

class X11ErrorTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (kSanitized || !XvfbInstalled())
            return;
        server = new PrivateXServer();
        display = server->Start(startError);
        if (display.empty())
            return;
        // The program's one choice of driver is made at its first video start: this program's is X11.
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    void SetUp() override {
        if (kSanitized)
            GTEST_SKIP() << "the video library's X11 start under the sanitizers";
        if (server == nullptr)
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_FALSE(display.empty()) << startError;
        platform::os::ClearStopRequest();
        ASSERT_EQ(platform::os::StartVideo(), platform::os::VideoStatus::Display) << platform::os::VideoStartError();
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        if (!IsSkipped())
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static PrivateXServer* server;
    static std::string display;
    static std::string startError;
};

PrivateXServer* X11ErrorTest::server = nullptr;
std::string X11ErrorTest::display;
std::string X11ErrorTest::startError;

TEST_F(X11ErrorTest, AWakeUpToAWindowAlreadyGoneLeavesTheProgramRunning) {
    SDL_Window* window = SDL_CreateWindow("gone", 0, 0, 64, 48, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(window, &info), SDL_TRUE) << SDL_GetError();
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    Display* first = info.info.x11.display;
    const ::Window gone = info.info.x11.window;
    Display* second = XOpenDisplay(display.c_str());
    ASSERT_NE(second, nullptr);

    // Destroyed on the first connection and known gone to the server before the wake-up is sent.
    SDL_DestroyWindow(window);
    XSync(first, False);
    // Counted before the wake-up is sent: Xlib may read the server's answer while it flushes the request.
    const int before = platform::os::ForgivenX11ErrorCount();
    XEvent wakeUp{};
    wakeUp.xclient.type = ClientMessage;
    wakeUp.xclient.window = gone;
    wakeUp.xclient.format = 32;
    XSendEvent(second, gone, False, NoEventMask, &wakeUp);
    XFlush(second);

    // The next waits: the video library's, and one that reads the second connection, until the server's
    // answer has been read (Xlib's own handler would have ended the process there).
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (platform::os::ForgivenX11ErrorCount() == before && Clock::now() < deadline) {
        SDL_Event event;
        static_cast<void>(SDL_WaitEventTimeout(&event, 50));
        static_cast<void>(XPending(second));
    }
    EXPECT_EQ(platform::os::ForgivenX11ErrorCount(), before + 1);
    XCloseDisplay(second);

    // Still a working program on a working connection.
    SDL_Window* next = SDL_CreateWindow("next", 0, 0, 64, 48, 0);
    EXPECT_NE(next, nullptr) << SDL_GetError();
    SDL_DestroyWindow(next);
}

TEST_F(X11ErrorTest, AnyOtherErrorStillEndsTheProcessAsXlibDoes) {
    EXPECT_EXIT(
        {
            Display* connection = XOpenDisplay(display.c_str());
            if (connection == nullptr)
                std::_Exit(3);
            // No atom has this number: BadAtom.
            static_cast<void>(XGetAtomName(connection, 0x3FFFFFFF));
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), "BadAtom");
}

} // namespace
