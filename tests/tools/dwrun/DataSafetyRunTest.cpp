// dwrun over damaged sample data folders. With one pack archive missing or damaged: without "event.dat"
// or "std.dat" the game does not start, says which file on standard error and in the log, exits with the
// failed-start code and leaves every save as it was; without "etc.dat" it plays on and logs the name.
// Temporaries that killed saves left are swept at the start, as the program does.
#include "game/app/HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

class DataSafetyRunTest : public ToolRun {
protected:
    void SetUp() override {
        ToolRun::SetUp();
        if (!HeadlessFolder::HasSampleData())
            GTEST_SKIP() << "no sample data built";
    }

    // A save of slot 0, the end-of-game slot and the settings, each with bytes of its own.
    static std::map<std::string, std::string> WriteSaves(const fs::path& data) {
        std::map<std::string, std::string> saves;
        fs::create_directories(data);
        const char* names[] = {"flag00.dat", "chara00.dat", "flag999.dat", "chara999.dat", "system.dat"};
        char fill = 'a';
        for (const char* name : names) {
            saves[name] = std::string(64, fill++);
            WriteHostFile((data / name).string(), std::vector<unsigned char>(saves[name].begin(), saves[name].end()));
        }
        return saves;
    }
    static std::map<std::string, std::string> ReadFolder(const fs::path& data) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(data))
            files[entry.path().filename().string()] = Read(entry.path().string());
        return files;
    }
};

struct PackCase {
    const char* pack;
    bool damaged; // replaced by a file that is not an archive, instead of removed
    const char* problem;
};

TEST_F(DataSafetyRunTest, WithoutARequiredPackTheGameSaysWhichAndTouchesNoSave) {
    const PackCase cases[] = {
        {"event.dat", false, "is missing"},
        {"std.dat", false, "is missing"},
        {"std.dat", true, "is not a pack archive"},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(std::string(c.pack) + (c.damaged ? " damaged" : " missing"));
        HeadlessFolder folder;
        const fs::path root(folder.Path());
        fs::remove(root / c.pack);
        if (c.damaged)
            WriteHostFile((root / c.pack).string(), std::vector<unsigned char>(100, 'x'));
        const auto saves = WriteSaves(root / "data");

        const auto run = Run("dwrun", {"--data-dir", folder.Path(), "--frames", "200"});

        EXPECT_EQ(run.exitCode, HeadlessRunner::kRootFailed);
        const std::string line = std::string("the pack archive \"") + c.pack + "\" " + c.problem;
        EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
        // The message box names the file too, in the terminal's UTF-8 as the game prints a box.
        const std::string caption =
            "\u30B2\u30FC\u30E0\u3092\u8D77\u52D5\u3067\u304D\u307E\u305B\u3093"; // ゲームを起動できません
        const std::string notFound = "\u304C\u898B\u3064\u304B\u3089\u306A\u3044\u304B"; // が見つからないか
        EXPECT_NE(run.err.find("message box " + caption + ": " + c.pack + notFound), std::string::npos) << run.err;
        EXPECT_NE(Read((root / "dwrun-log.txt").string()).find(line), std::string::npos);
        EXPECT_EQ(ReadFolder(root / "data"), saves);
    }
}

TEST_F(DataSafetyRunTest, WithoutTheSoundPackTheGamePlaysOnAndLogsItsName) {
    HeadlessFolder folder;
    const fs::path root(folder.Path());
    fs::remove(root / "etc.dat");

    const auto run = Run("dwrun", {"--data-dir", folder.Path(), "--frames", "30"});

    EXPECT_NE(run.exitCode, HeadlessRunner::kRootFailed) << run.err;
    const std::string log = Read((root / "dwrun-log.txt").string());
    EXPECT_NE(log.find("the pack archive \"etc.dat\" is missing"), std::string::npos);
}

TEST_F(DataSafetyRunTest, TheStartSweepsTheTemporariesOfKilledSaves) {
    HeadlessFolder folder;
    const fs::path data = fs::path(folder.Path()) / "data";
    const auto saves = WriteSaves(data);
    const std::vector<unsigned char> half(40, 'h');
    WriteHostFile((data / "flag00.dat.4242.0.tmp").string(), half);
    WriteHostFile((data / "chara00.dat.next.4242.1.tmp").string(), half);

    const auto run = Run("dwrun", {"--data-dir", folder.Path(), "--frames", "5"});

    EXPECT_NE(run.exitCode, HeadlessRunner::kRootFailed) << run.err;
    EXPECT_EQ(ReadFolder(data), saves);
    EXPECT_NE(Read((fs::path(folder.Path()) / "dwrun-log.txt").string()).find("flag00.dat.4242.0.tmp: removed"),
              std::string::npos);
}

} // namespace
