// The built update program run as a new user would: the install entry written by the project's script,
// a game folder, a copy of the program with its patch folder, no display.
#include "UpdaterFixture.h"

#include "engine/os/TovMutex.h"

#include <cstdio>
#include <sys/wait.h>

namespace {

// Result of one shell run. exitCode stays -1 when the shell did not exit normally; err holds
// everything the command wrote to standard error.
struct Output {
    int exitCode = -1;
    std::string err;
};

} // namespace

// Each test gets its own copy of the built program inside mProgram, so the program runs from a
// folder whose sibling is the patch folder the tests fill. Mode 0755 lets the shell execute the
// copy.
class UpdaterProgram : public UpdaterFolders {
protected:
    void SetUp() override {
        UpdaterFolders::SetUp();
        const fs::path built = fs::path(DW_BINARY_DIR) / "updater" / "duskwillows-updater";
        ASSERT_TRUE(fs::exists(built)) << built << " is not built";
        fs::copy_file(built, mProgram / "duskwillows-updater");
        fs::permissions(mProgram / "duskwillows-updater", fs::perms(0755));
    }

    // Runs command in the test root (never the program's folder) with the test's config folder and no display.
    Output Shell(const std::string& command) const {
        const fs::path errFile = mRoot / "stderr.txt";
        // Paths are single-quoted so the shell reads each as one word. The cd makes a relative
        // folder such as "game" resolve against mRoot. The offscreen and dummy SDL drivers give
        // the program no display, and standard output is discarded.
        const std::string line = "cd '" + mRoot.string() + "' && env XDG_CONFIG_HOME='" + mConfig.string() +
                                 "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + command + " >/dev/null 2>'" +
                                 errFile.string() + "'";
        Output out;
        const int status = std::system(line.c_str());
        // A run ended by a signal has no exit status, so it is reported as -1.
        out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        out.err = ReadFile(errFile);
        // The capture file is deleted after reading, so nothing from this run is left in the test
        // root.
        fs::remove(errFile);
        return out;
    }
    Output Updater(const std::string& arguments) const {
        return Shell("'" + (mProgram / "duskwillows-updater").string() + "' " + arguments);
    }
    Output WriteEntry(const std::string& folder) const {
        // The script runs under the same cd and environment as the program, so it writes
        // registry.ini under the test's XDG_CONFIG_HOME.
        return Shell("bash '" + std::string(DW_SOURCE_DIR) + "/scripts/write-install-entry.sh' '" + folder + "'");
    }
    static bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }
};

TEST_F(UpdaterProgram, AppliesThePatchBesideItWithYes) {
    ASSERT_EQ(WriteEntry("game").exitCode, 0); // relative to the current folder; stored absolute
    WriteFile(mProgram / "patch" / "data.pak", "new pack", fs::perms(0644));
    WriteFile(mProgram / "patch" / "duskwillows", "new game program", fs::perms(0755));
    WriteFile(mGame / "data.pak", "old pack");

    const Output out = Updater("--yes");

    EXPECT_EQ(out.exitCode, 0) << out.err;
    EXPECT_EQ(out.err, "[確認] アップデートが完了しました\n");
    EXPECT_EQ(ReadFile(mGame / "data.pak"), "new pack");
    EXPECT_EQ(ReadFile(mGame / "duskwillows"), "new game program");
    // The patch file's 0755 mode must carry over to the replaced game program.
    EXPECT_EQ(fs::status(mGame / "duskwillows").permissions(), fs::perms(0755));
}

TEST_F(UpdaterProgram, StandardErrorCarriesTheBoxesAndTheCauses) {
    WriteFile(mProgram / "patch" / "data.pak", "new pack");
    // Taken once before the loop: no case may change anything in the game folder.
    const FolderImage installed = Image(mGame);
    struct RunCase {
        const char* what;
        const char* arguments;
        bool entry;
        int exitCode;
        std::vector<std::string> pieces;
    };
    const std::vector<RunCase> cases = {
        {"not installed",
         "--yes",
         false,
         2,
         {"duskwillows-updater: no install entry in", "[エラー] Duskwillowsがインストールされていません\n"}},
        {"no box can be shown",
         "",
         true,
         1,
         {"[確認] アップデートパッチを適用しますか？\n適用すると Ver1.00 のセーブデータはつかえなくなります\n"}},
        {"unknown argument", "--force", true, 2, {"duskwillows-updater: unknown argument \"--force\""}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no entry. Only cases with entry true write one, so "not installed"
        // really has none.
        fs::remove(mConfig / "duskwillows" / "registry.ini");
        if (c.entry) {
            ASSERT_EQ(WriteEntry(mGame.string()).exitCode, 0);
        }

        const Output out = Updater(c.arguments);

        EXPECT_EQ(out.exitCode, c.exitCode);
        for (const std::string& piece : c.pieces)
            EXPECT_TRUE(Has(out.err, piece)) << out.err;
        EXPECT_EQ(Image(mGame), installed);
    }
}

// The lock is held by this test's process, as a running game holds it; the program sees it from its own.
TEST_F(UpdaterProgram, RefusesWhileTheGameRuns) {
    ASSERT_EQ(WriteEntry(mGame.string()).exitCode, 0);
    WriteFile(mProgram / "patch" / "std.dat", "re-packed");
    WriteFile(mGame / "std.dat", "the pack the game reads");
    const FolderImage installed = Image(mGame);
    // mRuntime is set as XDG_RUNTIME_DIR in the fixture, and the spawned shell inherits it. The
    // program therefore looks for the lock in the same folder, and the expected message names
    // mRuntime.
    TovMutex game;
    ASSERT_EQ(game.Create(kGameInstanceLockName, true), 0);

    const Output out = Updater("--yes");

    EXPECT_EQ(out.exitCode, 2);
    EXPECT_TRUE(Has(out.err, "duskwillows-updater: the game is running (it holds " + mRuntime.string() +
                                 "/duskwillows.instance.lock); quit it and run the update again\n"))
        << out.err;
    EXPECT_TRUE(Has(out.err, "[エラー] Duskwillowsが起動しています\nゲームを終了してからアップデートしてください\n"))
        << out.err;
    EXPECT_EQ(Image(mGame), installed);

    // After the lock is released, the same invocation succeeds. This shows the lock alone caused
    // the refusal.
    game.Close();
    EXPECT_EQ(Updater("--yes").exitCode, 0);
    EXPECT_EQ(ReadFile(mGame / "std.dat"), "re-packed");
}

TEST_F(UpdaterProgram, MissingPatchFolderFails) {
    ASSERT_EQ(WriteEntry(mGame.string()).exitCode, 0);
    // With the patch folder gone, the failure box ends with the line "patch" instead of applying
    // anything.
    fs::remove_all(mProgram / "patch");

    const Output out = Updater("--yes");

    EXPECT_EQ(out.exitCode, 2);
    EXPECT_TRUE(Has(out.err, "duskwillows-updater: cannot read the patch folder")) << out.err;
    EXPECT_TRUE(Has(out.err, "[エラー] アップデートに失敗しました\npatch\n")) << out.err;
}

TEST_F(UpdaterProgram, InstallEntryScriptUpdatesTheEntryAndKeepsTheRest) {
    // The existing file has a comment line, another section with its own InstDir, and a
    // Duskwillows header spelled in lower case with forward slashes. The script must find that
    // section, replace only its INSTDIR line with "InstDir=sz:<folder>", and keep every other line
    // exactly.
    WriteRegistry("; written by hand\n[HKEY_CURRENT_USER\\SoftWare\\Halvoric\\Other]\nInstDir=sz:/elsewhere\n"
                  "[hkey_current_user/software/halvoric/duskwillows]\nVolume=dword:3\nINSTDIR=sz:/old\n");
    fs::create_directories(mRoot / "second");
    WriteFile(mRoot / "second" / "duskwillows", "game program");

    ASSERT_EQ(WriteEntry(mGame.string()).exitCode, 0);
    // The folder is given with a trailing separator, yet the expected entry is mRoot/second with
    // none.
    const Output second = WriteEntry(mRoot / "second" / "");

    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(ReadFile(mConfig / "duskwillows" / "registry.ini"),
              "; written by hand\n[HKEY_CURRENT_USER\\SoftWare\\Halvoric\\Other]\nInstDir=sz:/elsewhere\n"
              "[hkey_current_user/software/halvoric/duskwillows]\nVolume=dword:3\nInstDir=sz:" +
                  (mRoot / "second").string() + "\n");

    // With the config folder removed, the script must create it. The new file then holds only the
    // canonical Duskwillows header and the InstDir line.
    fs::remove_all(mConfig);
    EXPECT_EQ(WriteEntry(mGame.string()).exitCode, 0); // creates the config folder
    EXPECT_EQ(ReadFile(mConfig / "duskwillows" / "registry.ini"),
              "[HKEY_CURRENT_USER\\SoftWare\\Halvoric\\Duskwillows]\nInstDir=sz:" + mGame.string() + "\n");
    // A folder that does not exist must make the script exit nonzero.
    EXPECT_NE(WriteEntry((mRoot / "nowhere").string()).exitCode, 0);
}
