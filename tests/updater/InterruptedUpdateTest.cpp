// An update stopped part way, as by a kill or a power loss: every game file is still there, each whole in
// its old or its new version, and the next run clears away what the stopped one left and applies the patch.
#include "UpdaterFixture.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kInstalled[] = {"a.txt", "b.txt", "c.txt"}; // in the game before the update
const char* const kAdded = "d.txt";                            // new with the update

std::string Old(const std::string& name) {
    return "old " + name;
}
std::string New(const std::string& name) {
    return "new " + name + ", longer than the old one";
}

// The process id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

std::string Temporary(pid_t pid, int n, const char* suffix) {
    return ".dw-update-" + std::to_string(pid) + "-" + std::to_string(n) + suffix;
}

class InterruptedUpdate : public UpdaterFolders {
protected:
    void SetUp() override {
        UpdaterFolders::SetUp();
        for (const char* name : kInstalled)
            WriteFile(mProgram / "patch" / name, New(name));
        WriteFile(mProgram / "patch" / kAdded, New(kAdded));
        WriteInstallEntry(mGame.string());
    }
    void InstallOld() {
        fs::remove_all(mGame);
        WriteFile(mGame / "duskwillows", "game program", fs::perms(0755));
        for (const char* name : kInstalled)
            WriteFile(mGame / name, Old(name), fs::perms(0640));
    }
    FolderImage Updated() const {
        FolderImage image = {{"duskwillows", {'f', "game program", fs::perms(0755)}},
                             {kAdded, {'f', New(kAdded), fs::perms(0644)}}};
        for (const char* name : kInstalled)
            image[name] = {'f', New(name), fs::perms(0640)};
        return image;
    }
    // Every file of the game whole: the installed ones old or new, the added one new or not there yet.
    void ExpectEveryFileWhole() const {
        for (const char* name : kInstalled) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(fs::is_regular_file(mGame / name));
            const std::string content = ReadFile(mGame / name);
            EXPECT_TRUE(content == Old(name) || content == New(name)) << content;
            EXPECT_EQ(fs::status(mGame / name).permissions(), fs::perms(0640));
        }
        if (fs::exists(mGame / kAdded)) {
            EXPECT_EQ(ReadFile(mGame / kAdded), New(kAdded));
        }
        EXPECT_EQ(ReadFile(mGame / "duskwillows"), "game program");
    }
};

TEST_F(InterruptedUpdate, AStopAfterAnyStepLeavesEveryFileWholeAndTheNextRunFinishes) {
    struct StopCase {
        const char* what;
        FailingFiles::Step step; // a step that fails, so that the stop may also fall in the undoing
        const char* name;
        bool noLinks; // the originals are kept by copies
    };
    const StopCase cases[] = {
        {"while applying", FailingFiles::Step::None, "", false},
        {"while undoing a failed placement", FailingFiles::Step::Place, kAdded, false},
        {"while applying without links", FailingFiles::Step::None, "", true},
        {"while undoing without links", FailingFiles::Step::Place, kAdded, true},
    };
    for (const StopCase& c : cases) {
        for (int stopAfter = 1;; ++stopAfter) {
            SCOPED_TRACE(std::string(c.what) + ", stopped after step " + std::to_string(stopAfter));
            InstallOld();
            mFiles = FailingFiles{};
            mFiles.step = c.step;
            mFiles.name = c.name;
            mFiles.stopAfter = stopAfter;
            mFiles.noLinks = c.noLinks;
            bool stopped = false;
            try {
                (void)Run(true);
            } catch (const FailingFiles::Stopped&) {
                stopped = true;
            }
            ExpectEveryFileWhole();
            if (!stopped)
                break;

            mFiles = FailingFiles{};
            EXPECT_EQ(Run(true), kUpdateApplied);
            EXPECT_EQ(Image(mGame), Updated()); // no temporary file left
            ASSERT_LT(stopAfter, 100) << "the update never ended";
        }
    }
}

TEST_F(InterruptedUpdate, TheNextRunSweepsOnlyWhatEndedRunsLeft) {
    InstallOld();
    const pid_t ended = EndedProcess();
    const pid_t running = getppid(); // a process that is still there
    struct Leftover {
        std::string name;
        bool swept;
    };
    const std::vector<Leftover> leftovers = {
        {Temporary(ended, 0, ".new"), true},          // a staged copy of an ended run
        {Temporary(ended, 1, ".old"), true},          // a backup of an ended run
        {Temporary(getpid(), 7, ".new"), true},       // an earlier run of this same process id
        {Temporary(running, 0, ".new"), false},       // a run that may still be going
        {".dw-update-notes.txt", false},              // not a name the updater gives
        {".dw-update-" + std::to_string(ended), false}, // nor is this
    };
    for (const Leftover& leftover : leftovers)
        WriteFile(mGame / leftover.name, "left over");
    // Only regular files are ever made under these names: a link is no leftover.
    const std::string link = Temporary(ended, 2, ".new");
    fs::create_symlink(mRoot / "outside.txt", mGame / link);
    WriteFile(mRoot / "outside.txt", "outside");

    EXPECT_EQ(Run(true), kUpdateApplied);

    FolderImage expected = Updated();
    for (const Leftover& leftover : leftovers) {
        if (!leftover.swept)
            expected[leftover.name] = {'f', "left over", fs::perms(0644)};
    }
    expected[link] = {'l', (mRoot / "outside.txt").string(), fs::symlink_status(mGame / link).permissions()};
    EXPECT_EQ(Image(mGame), expected);
    EXPECT_EQ(ReadFile(mRoot / "outside.txt"), "outside");
}

TEST_F(InterruptedUpdate, ADeclinedUpdateLeavesTheLeftoversAlone) {
    InstallOld();
    const std::string leftover = Temporary(EndedProcess(), 0, ".old");
    WriteFile(mGame / leftover, "left over");
    const FolderImage before = Image(mGame);
    mDialogs.answer = MessageBoxAnswer::No;

    EXPECT_EQ(Run(), kUpdateDeclined);

    EXPECT_EQ(Image(mGame), before);
}

} // namespace
