#include "HeadlessTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The built program copied beside the sample data into a folder of its own, with a private lock folder,
// so that the test never meets a game someone is playing.
class ProgramEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path program = fs::path(DW_BINARY_DIR) / "dist" / "duskwillows";
        if (!HeadlessFolder::HasSampleData() || !fs::exists(program))
            GTEST_SKIP() << "the program or the sample data is not built";
        mProgram = fs::path(mFolder.Path()) / "duskwillows";
        fs::copy_file(program, mProgram);
        mLocks = fs::path(mFolder.Path()) / "run";
        fs::create_directories(mLocks);
    }

    // Starts the program with only the environment given (a headless run by default); its standard error
    // goes to the file errors names, when one is named.
    pid_t Start(std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"},
                const std::string& errors = {}) {
        env.push_back("XDG_RUNTIME_DIR=" + mLocks.string());
        env.push_back("HOME=" + mFolder.Path());
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string path = mProgram.string();
        char* argv[] = {path.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!errors.empty())
            posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Limits at many times what a quiet machine takes, so that only a hang fails on a busy one.
    static int WaitExit(pid_t pid, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        do {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < deadline);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -2;
    }

    fs::path Data(const char* name) const { return fs::path(mFolder.Path()) / name; }

    HeadlessFolder mFolder;
    fs::path mProgram, mLocks;
};

TEST_F(ProgramEntryTest, ASecondInstanceLeavesAtOnceAndTheFirstSavesItsSettingsOnStop) {
    const pid_t first = Start();
    // The first instance is up once its report exists.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(Data("SystemInfo.txt")) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(Data("SystemInfo.txt")));
    EXPECT_FALSE(fs::exists(Data("data/system.dat")));

    const pid_t second = Start({"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, Data("second.txt"));
    EXPECT_EQ(WaitExit(second, 30), 0);
    EXPECT_NE(ReadFile(Data("second.txt")).find("already running"), std::string::npos)
        << "the second instance says why it leaves";

    kill(first, SIGTERM);
    EXPECT_EQ(WaitExit(first, 30), 0);
    ASSERT_TRUE(fs::exists(Data("data/system.dat")));
    EXPECT_EQ(fs::file_size(Data("data/system.dat")), 3052u);
    std::ifstream report(Data("SystemInfo.txt"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    const std::size_t fps = text.rfind("FPS ");
    ASSERT_NE(fps, std::string::npos);
    EXPECT_EQ(text.find('\n', fps), std::string::npos);
}

// Without a display and without a headless driver asked for (an empty driver variable asks for none), the
// program does not wait on an invisible window: it says so and ends with an error, touching no settings.
TEST_F(ProgramEntryTest, WithoutADisplayItSaysSoAndEndsWithAnError) {
    if (fs::exists("/dev/dri"))
        GTEST_SKIP() << "this machine may offer a console display";
    for (const char* driver : {"", "SDL_VIDEODRIVER="}) {
        SCOPED_TRACE(driver);
        std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
        if (driver[0] != '\0')
            env.emplace_back(driver);
        const pid_t pid = Start(env, Data("errors.txt"));
        EXPECT_EQ(WaitExit(pid, 30), 1);
        EXPECT_NE(ReadFile(Data("errors.txt")).find("no display could be opened"), std::string::npos)
            << ReadFile(Data("errors.txt"));
        EXPECT_FALSE(fs::exists(Data("data/system.dat")));
    }
}

TEST_F(ProgramEntryTest, WithoutARequiredPackTheProgramFailsAndSavesNothing) {
    fs::remove(Data("std.dat"));

    EXPECT_EQ(WaitExit(Start(), 60), 1);

    EXPECT_FALSE(fs::exists(Data("data/system.dat")));
    std::ifstream log(Data("debuglog.txt"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("the pack archive \"std.dat\" is missing"), std::string::npos) << text;
}

} // namespace
