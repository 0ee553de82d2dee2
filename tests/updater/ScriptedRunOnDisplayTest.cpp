// `--yes` is for scripts, which nobody watches: even where a display exists the program shows no box, since a
// box waits for a click that never comes. The built program runs with the X11 video driver on an Xvfb of the
// test's own (skipped where Xvfb is not installed), as at a desktop; the display is watched over the whole run.
#include "UpdaterFixture.h"

#include "engine/os/TovMutex.h"
#include "tests/support/ChildEnvironment.h"
#include "tests/support/PrivateXServer.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The X11 headers' short macros (None, Bool ...) come after every other header.
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;

struct DisplayRun {
    bool ended = false;      // on its own, before the deadline
    bool windowSeen = false; // the run was stopped there
    int exitCode = -1;
    std::string err;
};

// The windows on the display: the program under test is its only other client, so any child of the root is
// one of its windows, shown or about to be.
unsigned WindowCount(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return 0;
    if (children != nullptr)
        XFree(children);
    return count;
}

} // namespace

class ScriptedUpdateOnDisplay : public UpdaterFolders {
protected:
    void SetUp() override {
        UpdaterFolders::SetUp();
        if (!XvfbInstalled())
            GTEST_SKIP() << "Xvfb is not installed";
        std::string error;
        mDisplayName = mServer.Start(error);
        ASSERT_FALSE(mDisplayName.empty()) << error;
        mDisplay = XOpenDisplay(mDisplayName.c_str());
        ASSERT_NE(mDisplay, nullptr) << "cannot open " << mDisplayName;
        ASSERT_EQ(WindowCount(mDisplay), 0u);
        const fs::path built = fs::path(DW_BINARY_DIR) / "updater" / "duskwillows-updater";
        ASSERT_TRUE(fs::exists(built)) << built << " is not built";
        fs::copy_file(built, mProgram / "duskwillows-updater");
        fs::permissions(mProgram / "duskwillows-updater", fs::perms(0755));
    }
    void TearDown() override {
        if (mDisplay != nullptr)
            XCloseDisplay(mDisplay);
        UpdaterFolders::TearDown();
    }

    // Runs `duskwillows-updater --yes` in the test root on the private display until it ends. A window stops
    // the run at once; so does the deadline, which only catches a hang.
    DisplayRun RunWithYes() const {
        const std::string program = (mProgram / "duskwillows-updater").string();
        const std::string errFile = (mRoot / "stderr.txt").string();
        ChildEnvironment environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                                     {"DISPLAY=" + mDisplayName, "SDL_VIDEODRIVER=x11"});
        char yes[] = "--yes";
        char* argv[] = {const_cast<char*>(program.c_str()), yes, nullptr};

        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int null = open("/dev/null", O_RDWR);
            const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (null < 0 || err < 0 || chdir(mRoot.c_str()) != 0)
                _exit(126);
            dup2(null, 0);
            dup2(null, 1);
            dup2(err, 2);
            execve(program.c_str(), argv, environment.Get());
            _exit(127);
        }
        DisplayRun run;
        if (pid < 0)
            return run;
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        int status = 0;
        while (!run.ended && !run.windowSeen && Clock::now() < deadline) {
            run.ended = waitpid(pid, &status, WNOHANG) == pid;
            run.windowSeen = !run.ended && WindowCount(mDisplay) > 0;
            if (!run.ended && !run.windowSeen)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (run.ended) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        } else {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        run.err = ReadFile(errFile);
        fs::remove(errFile);
        return run;
    }

    PrivateXServer mServer;
    std::string mDisplayName;
    Display* mDisplay = nullptr;
};

TEST_F(ScriptedUpdateOnDisplay, YesShowsNoBoxWhateverTheOutcome) {
    struct RunCase {
        const char* what;
        bool installed;
        bool gameRunning;
        bool patch;
        int exitCode;
        std::string cause; // on standard error
        std::string box;   // the text a box would have shown: on standard error in UTF-8, in the log in Shift-JIS
    };
    const std::string lock = mRuntime.string() + "/duskwillows.instance.lock";
    const std::vector<RunCase> cases = {
        {"the game running", true, true, true, kUpdateFailed,
         "duskwillows-updater: the game is running (it holds " + lock + "); quit it and run the update again\n",
         "[エラー] Duskwillowsが起動しています\nゲームを終了してからアップデートしてください\n"},
        {"not installed", false, false, true, kUpdateFailed, "duskwillows-updater: no install entry in ",
         "[エラー] Duskwillowsがインストールされていません\n"},
        {"no patch file", true, false, false, kUpdateFailed, "duskwillows-updater: the patch folder ",
         "[エラー] アップデートに失敗しました\npatch\n"},
        {"applied", true, false, true, kUpdateApplied, "", "[確認] アップデートが完了しました\n"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(mConfig / "duskwillows" / "registry.ini");
        if (c.installed)
            WriteInstallEntry(mGame.string());
        fs::remove_all(mProgram / "patch");
        fs::create_directories(mProgram / "patch");
        if (c.patch)
            WriteFile(mProgram / "patch" / "data.pak", "new pack");
        WriteFile(mGame / "data.pak", "old pack");
        TovMutex game;
        if (c.gameRunning) {
            ASSERT_EQ(game.Create(kGameInstanceLockName, true), 0);
        }

        const DisplayRun run = RunWithYes();

        EXPECT_FALSE(run.windowSeen) << "a window opened on the display; standard error so far:\n" << run.err;
        EXPECT_TRUE(run.ended || run.windowSeen) << "no end within 60 s; standard error so far:\n" << run.err;
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.cause), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.box), std::string::npos) << run.err;
        // The log ends its lines with CR LF; the box's first line is enough to find it there.
        const std::string firstLine = c.box.substr(0, c.box.find('\n'));
        EXPECT_NE(ReadFile(mProgram / "updater_log.txt").find("updater: " + Sjis(firstLine.c_str())),
                  std::string::npos);
        EXPECT_EQ(ReadFile(mGame / "data.pak"), c.exitCode == kUpdateApplied ? "new pack" : "old pack");
    }
}
