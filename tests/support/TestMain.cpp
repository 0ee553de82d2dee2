// Entry point of every test program: tests run headless unless the caller chose drivers itself, each in a
// fresh folder of its own, and each starts with the program's random generator as a new process has it.
#include "engine/util/TovRandom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder made for this process under the system's temporary folder, removed with everything in it when
// the program ends (also by exit() from inside a test; not by a child a test forked, which shares it).
class ProgramFolder {
public:
    ProgramFolder() : mOwner(getpid()) {
        std::string pattern = (fs::temp_directory_path() / "dw-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            mPath = pattern;
    }
    ~ProgramFolder() {
        std::error_code ignored;
        if (!mPath.empty() && getpid() == mOwner)
            fs::remove_all(mPath, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    const fs::path& Path() const { return mPath; }

private:
    pid_t mOwner;
    fs::path mPath;
};

// Made when the first test starts: a death test's child process, which ends without exit handlers, runs
// no test events and makes none.
const fs::path& ProgramFolderPath() {
    static const ProgramFolder folder;
    if (folder.Path().empty()) {
        std::fprintf(stderr, "no temporary folder could be made under %s\n", fs::temp_directory_path().c_str());
        std::exit(1);
    }
    return folder.Path();
}

// Tests write their fixtures relative to the current folder: each test gets a fresh one, so that nothing
// lands in the build tree, the sample data or the sources, and no test reads what another left behind.
// The generator is reset for the same reason: a test that draws from it sees the same numbers alone or
// after others.
class FreshStartPerTest : public testing::EmptyTestEventListener {
public:
    explicit FreshStartPerTest(fs::path home) : mHome(std::move(home)) {}

    void OnTestStart(const testing::TestInfo&) override {
        TovRandom::Install(nullptr);
        TovRandom::Seed(TovMersenneTwister::kDefaultSeed);
        mFolder = ProgramFolderPath() / std::to_string(++mTests);
        fs::create_directories(mFolder);
        fs::current_path(mFolder);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::error_code ignored;
        fs::current_path(mHome, ignored);
        fs::remove_all(mFolder, ignored);
    }

private:
    fs::path mHome;
    fs::path mFolder;
    int mTests = 0;
};

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStartPerTest(fs::current_path()));
    return RUN_ALL_TESTS();
}
