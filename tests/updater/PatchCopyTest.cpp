// What the patch copies: the regular files at the top of the patch folder, byte for byte, over the files
// already installed (each keeping the mode of the file it replaces); anything else is left alone and named,
// and a failure anywhere leaves the install folder exactly as it was, or says what could not be put back.
#include "UpdaterFixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The failure box: the failure text, then the name of the file the update stopped at, with the
// error caption.
std::pair<std::string, std::string> FailureBox(const std::string& name) {
    return {"アップデートに失敗しました\n" + name, "エラー"};
}

} // namespace

TEST_F(UpdaterFolders, CopiesExactlyTheRegularTopLevelFiles) {
    const fs::path patch = mProgram / "patch";
    // A zero-byte file is still copied.
    WriteFile(patch / "empty.bin", "");
    WriteFile(patch / "run.sh", "#!/bin/sh\necho patched\n", fs::perms(0755));
    // 06750 sets both set-id bits, which the copy must drop.
    WriteFile(patch / "setid.bin", "tool", fs::perms(06750));
    WriteFile(patch / "readme.txt", "new readme", fs::perms(0640));
    // A file in a subfolder makes data a folder entry, which is not copied.
    WriteFile(patch / "data" / "inner.txt", "must stay in the patch");
    WriteFile(mRoot / "outside.txt", "outside");
    fs::create_symlink(mRoot / "outside.txt", patch / "link.txt");
    ASSERT_EQ(mkfifo((patch / "pipe").c_str(), 0644), 0);
    // The installed readme is longer and mode 0600, so the new copy must come out short, not
    // padded with old bytes, and still 0600.
    WriteFile(mGame / "readme.txt", "old readme, longer than the new one", fs::perms(0600));
    WriteFile(mGame / "save.dat", "kept");
    WriteInstallEntry(mGame.string());

    EXPECT_EQ(Run(true), kUpdateApplied);

    // The entries left out are named in the final box.
    EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{
                           {"アップデートが完了しました\nコピーしなかったもの：\ndata\nlink.txt\npipe", "確認"}}));
    // Replaced files keep their mode; new ones are rw-r--r-- with the patch file's x bits.
    const FolderImage expected = {
        {"duskwillows", {'f', "game program", fs::perms(0755)}},
        {"empty.bin", {'f', "", fs::perms(0644)}},
        {"readme.txt", {'f', "new readme", fs::perms(0600)}},
        {"run.sh", {'f', "#!/bin/sh\necho patched\n", fs::perms(0755)}},
        {"save.dat", {'f', "kept", fs::perms(0644)}},
        {"setid.bin", {'f', "tool", fs::perms(0754)}},
    };
    // setid.bin follows the rule: its x bits 0110 added to 0644 give 0754, and run.sh's 0111 gives
    // 0755; save.dat, absent from the patch, is untouched.
    EXPECT_EQ(Image(mGame), expected);
    // The link is not followed: the file it points to keeps its text.
    EXPECT_EQ(ReadFile(mRoot / "outside.txt"), "outside");
}

// One link in the way fails the whole update, and a.txt, which could have been placed, is not kept
// either.
TEST_F(UpdaterFolders, LinkAtAPatchNameInTheInstallFolderFailsTheUpdate) {
    WriteFile(mProgram / "patch" / "a.txt", "new a");
    WriteFile(mProgram / "patch" / "readme.txt", "new readme");
    WriteFile(mRoot / "target.txt", "link target");
    fs::create_symlink(mRoot / "target.txt", mGame / "readme.txt");
    WriteInstallEntry(mGame.string());
    // The image covers the root, so the link's target is checked as well.
    const FolderImage before = Image(mRoot);

    EXPECT_EQ(Run(true), kUpdateFailed);

    EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{FailureBox("readme.txt")}));
    EXPECT_EQ(Image(mRoot), before);
}

// b.txt in the game is a folder with a file in it; the failure names only b.txt, and a.txt,
// already handled, must be back to its old text.
TEST_F(UpdaterFolders, FolderAtAPatchNameInTheInstallFolderFailsTheUpdate) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        WriteFile(mProgram / "patch" / name, std::string("new ") + name);
    WriteFile(mGame / "a.txt", "old a");
    WriteFile(mGame / "b.txt" / "inside.txt", "in the way");
    WriteInstallEntry(mGame.string());
    const FolderImage before = Image(mRoot);

    EXPECT_EQ(Run(true), kUpdateFailed);

    EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{FailureBox("b.txt")}));
    EXPECT_EQ(Image(mRoot), before);
}

// Each failing step is tried at the first, middle and last file, so the undo is tested with zero,
// one and two files already done.
TEST_F(UpdaterFolders, AFailedStepLeavesTheInstallFolderAsItWas) {
    using Step = FailingFiles::Step;
    struct FailureCase {
        const char* what;
        Step step;
        const char* name;
        bool installed; // the three files are already installed (so each is backed up)
    };
    const std::vector<FailureCase> cases = {
        {"staging the first", Step::Stage, "a.txt", true},
        {"staging the middle", Step::Stage, "b.txt", true},
        {"staging the last", Step::Stage, "c.txt", true},
        {"backing up the first", Step::Backup, "a.txt", true},
        {"backing up the middle", Step::Backup, "b.txt", true},
        {"backing up the last", Step::Backup, "c.txt", true},
        {"placing the first", Step::Place, "a.txt", true},
        {"placing the middle", Step::Place, "b.txt", true},
        {"placing the last", Step::Place, "c.txt", true},
        {"placing the first new file", Step::Place, "a.txt", false},
        {"placing the middle new file", Step::Place, "b.txt", false},
        {"placing the last new file", Step::Place, "c.txt", false},
    };
    // Patch files are 0755 and installed ones 0600, so a file left in the new version would show
    // in its mode too.
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        WriteFile(mProgram / "patch" / name, std::string("new ") + name, fs::perms(0755));
    WriteInstallEntry(mGame.string());

    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The game files are rebuilt for each row: removed, then written again only when the row
        // has them installed.
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            fs::remove(mGame / name);
            if (c.installed)
                WriteFile(mGame / name, std::string("old ") + name, fs::perms(0600));
        }
        const FolderImage before = Image(mGame);
        // A fresh FailingFiles, so no setting from the previous row carries over.
        mFiles = FailingFiles{};
        mFiles.step = c.step;
        mFiles.name = c.name;
        mDialogs.shown.clear();

        EXPECT_EQ(Run(true), kUpdateFailed);

        EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{FailureBox(c.name)}));
        EXPECT_EQ(Image(mGame), before); // every name, byte and permission; no temporary or backup file
    }
}

TEST_F(UpdaterFolders, TemporaryNamesNeverReplaceWhatIsThere) {
    // A link under the first name this run would take (leftover regular files are swept; see
    // InterruptedUpdateTest): neither it nor what it points to is written.
    const std::string taken = ".dw-update-" + std::to_string(getpid()) + "-0.new";
    WriteFile(mRoot / "outside.txt", "not ours");
    fs::create_symlink(mRoot / "outside.txt", mGame / taken);
    WriteFile(mGame / "a.txt", "old a");
    WriteFile(mProgram / "patch" / "a.txt", "new a");
    WriteInstallEntry(mGame.string());

    EXPECT_EQ(Run(true), kUpdateApplied);

    EXPECT_EQ(fs::read_symlink(mGame / taken), mRoot / "outside.txt");
    EXPECT_EQ(ReadFile(mRoot / "outside.txt"), "not ours");
    EXPECT_EQ(ReadFile(mGame / "a.txt"), "new a");
    // Three entries: the game program, a.txt and the untouched link, so the run took another
    // temporary name and left no staged or backup file.
    EXPECT_EQ(Image(mGame).size(), 3u);
}

// When only the removal of the backup fails, the update stands and the completion box says nothing
// of it; the backup remains as the single .old file with the old text.
TEST_F(UpdaterFolders, ABackupThatCannotBeRemovedDoesNotUndoTheUpdate) {
    WriteFile(mGame / "a.txt", "old a");
    WriteFile(mProgram / "patch" / "a.txt", "new a");
    WriteInstallEntry(mGame.string());
    mFiles.step = FailingFiles::Step::RemoveBackup;

    EXPECT_EQ(Run(true), kUpdateApplied);

    EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{{"アップデートが完了しました", "確認"}}));
    EXPECT_EQ(ReadFile(mGame / "a.txt"), "new a");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(mGame)) {
        if (entry.path().extension() == ".old")
            left.push_back(ReadFile(entry.path()));
    }
    EXPECT_EQ(left, std::vector<std::string>{"old a"});
}

// Replaced files keep their installed mode whatever the patch has; new files get 0644 plus the
// patch's x bits, so 0700 gives 0744, 0777 gives 0755 and 0600 gives 0644.
TEST_F(UpdaterFolders, InstalledFilesTakeTheModeOfWhatTheyReplace) {
    struct ModeCase {
        const char* name;
        std::optional<fs::perms> installed; // the file already there, if any
        fs::perms patch;
        fs::perms expected;
    };
    std::vector<ModeCase> cases = {
        {"kept.bin", fs::perms(0600), fs::perms(0755), fs::perms(0600)},
        {"readonly.bin", fs::perms(0444), fs::perms(0644), fs::perms(0444)},
        {"tool.sh", fs::perms(0755), fs::perms(0600), fs::perms(0755)},
        {"new.txt", std::nullopt, fs::perms(0600), fs::perms(0644)},
        {"new.sh", std::nullopt, fs::perms(0700), fs::perms(0744)},
        {"new-all.sh", std::nullopt, fs::perms(0777), fs::perms(0755)},
    };
    // Only root can read a patch file of mode 000 at all.
    if (geteuid() == 0)
        cases.push_back({"locked.bin", std::nullopt, fs::perms::none, fs::perms(0644)});
    // Every row is written first, so one run covers the whole table.
    for (const ModeCase& c : cases) {
        WriteFile(mProgram / "patch" / c.name, std::string("new ") + c.name, c.patch);
        if (c.installed)
            WriteFile(mGame / c.name, "old", *c.installed);
    }
    WriteInstallEntry(mGame.string());

    EXPECT_EQ(Run(true), kUpdateApplied);

    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadFile(mGame / c.name), std::string("new ") + c.name);
        EXPECT_EQ(fs::status(mGame / c.name).permissions(), c.expected);
    }
}

// b.txt fails to be placed after a.txt was, and a.txt cannot be put back: a.txt keeps the new
// text, b.txt its old one, and the box adds a line for a.txt saying where its original is kept.
TEST_F(UpdaterFolders, AnOriginalThatCannotBePutBackIsNamedWithWhereItIs) {
    for (const char* name : {"a.txt", "b.txt"}) {
        WriteFile(mProgram / "patch" / name, std::string("new ") + name);
        WriteFile(mGame / name, std::string("old ") + name);
    }
    WriteInstallEntry(mGame.string());
    mFiles.step = FailingFiles::Step::Place;
    mFiles.name = "b.txt";
    mFiles.unrestorable = "a.txt";

    EXPECT_EQ(Run(true), kUpdateFailed);

    // The backup is found by its .old extension, since the rest of its name is made by the run.
    std::string backup;
    for (const auto& entry : fs::directory_iterator(mGame)) {
        if (entry.path().extension() == ".old")
            backup = entry.path().filename().string();
    }
    ASSERT_FALSE(backup.empty());
    EXPECT_EQ(ReadFile(mGame / backup), "old a.txt");
    EXPECT_EQ(ReadFile(mGame / "a.txt"), "new a.txt");
    EXPECT_EQ(ReadFile(mGame / "b.txt"), "old b.txt");
    EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{
                           {"アップデートに失敗しました\nb.txt\n元に戻せなかったファイル：\na.txt: a.txt holds the new "
                            "version, the original is kept as " +
                                backup,
                            "エラー"}}));
}

TEST_F(UpdaterFolders, AnInstallFolderOfAnotherUserIsRefused) {
    WriteFile(mProgram / "patch" / "a.txt", "new a");
    WriteInstallEntry(mGame.string());
    // stat gives the owner of the game folder.
    struct stat info {};
    ASSERT_EQ(::stat(mGame.c_str(), &info), 0);
    const FolderImage before = Image(mGame);
    // Whoever runs it, root included, a folder owned by someone else is refused.
    mUserId = info.st_uid + 1;

    // The refusal comes before any file is written, so the folder image is unchanged.
    EXPECT_EQ(Run(true), kUpdateFailed);

    EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{
                           {"インストールフォルダの所有者が実行中のユーザーではありません", "エラー"}}));
    EXPECT_EQ(Image(mGame), before);
}
