// The game reads its files while it plays: the update refuses while the game holds its one-instance lock,
// before it asks, and holds that lock itself until it ends, so that no game starts on a half-applied patch.
#include "UpdaterFixture.h"

#include "engine/os/TovMutex.h"

namespace {

// Notes at each staged copy whether a game starting now would get its lock.
class LockWatchingFiles : public HostUpdateFiles {
public:
    Result CopyToNew(const fs::path& source, const fs::path& target, fs::perms mode) override {
        TovMutex game;
        gameCouldStart.push_back(game.Create(kGameInstanceLockName, true) == 0);
        return HostUpdateFiles::CopyToNew(source, target, mode);
    }
    std::vector<bool> gameCouldStart;
};

} // namespace

TEST_F(UpdaterFolders, NothingIsReplacedWhileTheGameRuns) {
    WriteInstallEntry(mGame.string());
    WriteFile(mGame / "std.dat", "the pack the game reads");
    WriteFile(mProgram / "patch" / "std.dat", "re-packed");
    const FolderImage installed = Image(mGame);
    const std::pair<std::string, std::string> running{
        "Duskwillowsが起動しています\nゲームを終了してからアップデートしてください", "エラー"};

    TovMutex game;
    ASSERT_EQ(game.Create(kGameInstanceLockName, true), 0);
    for (const bool assumeYes : {false, true}) {
        SCOPED_TRACE(assumeYes ? "--yes" : "asked");
        mDialogs.shown.clear();
        EXPECT_EQ(Run(assumeYes), kUpdateFailed);
        EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{running})); // never asked
        EXPECT_EQ(Image(mGame), installed);
    }

    game.Close();
    mDialogs.shown.clear();
    EXPECT_EQ(Run(), kUpdateApplied);
    EXPECT_EQ(ReadFile(mGame / "std.dat"), "re-packed");
}

TEST_F(UpdaterFolders, AGameCannotStartWhileTheUpdateRuns) {
    WriteInstallEntry(mGame.string());
    WriteFile(mProgram / "patch" / "std.dat", "re-packed");
    WriteFile(mProgram / "patch" / "event.dat", "re-packed too");
    LockWatchingFiles files;
    UpdateOptions options;
    options.programFolder = mProgram.string() + "/";
    options.assumeYes = true;
    UpdateServices services{mDialogs, mInstall, files};

    EXPECT_EQ(RunUpdate(options, services), kUpdateApplied);

    EXPECT_EQ(files.gameCouldStart, (std::vector<bool>{false, false}));
    TovMutex game; // and the lock is given back at the end
    EXPECT_EQ(game.Create(kGameInstanceLockName, true), 0);
}
