// The program's one choice of video driver, made in a child process of its own (the choice is kept for the
// process's life): an empty SDL_VIDEODRIVER is no choice, so that a machine without a display is told so
// instead of running the game in an invisible window, and a message box there answers at once.
#include "platform/os/MessageBox.h"
#include "platform/os/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace platform::os;

namespace {

// In the child: no display of any kind, and the driver variable as given.
[[noreturn]] void ChooseWithoutDisplay(const char* driverVariable) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", driverVariable, 1);
    alarm(60); // a box shown where nobody sees it would wait for ever
    const VideoStatus status = StartVideo();
    const MessageBoxAnswer answer = ShowMessageBox(nullptr, "question", "caption", MessageBoxButtons::YesNo);
    // No exit handlers: the video library stays started, and a leak check would judge it.
    std::_Exit(status == VideoStatus::None && answer == MessageBoxAnswer::No ? 0 : 1);
}

TEST(VideoChoice, AnEmptyDriverVariableIsNoChoiceAndFindsNoDisplayWhereNoneIs) {
    if (std::filesystem::exists("/dev/dri"))
        GTEST_SKIP() << "this machine may offer a console display";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The box nobody can see goes to standard error, with the careful answer.
    EXPECT_EXIT(ChooseWithoutDisplay(""), testing::ExitedWithCode(0), "\\[caption\\] question");
}

} // namespace
