// The install entry decides where the patch goes: every entry that is missing, unreadable or names a
// folder that is not a game installation ends with its message and writes nothing.
#include "UpdaterFixture.h"

namespace {

// The section the updater looks up; any other section counts as no entry.
constexpr char kSection[] = "[HKEY_CURRENT_USER\\SoftWare\\Halvoric\\Duskwillows]\n";

// One row of the table: the registry text to write, the last box it must show and the exit code.
struct EntryCase {
    const char* what;
    std::optional<std::string> registry; // nullopt: no registry file; "$GAME" and "$ROOT" are filled in
    const char* message;                 // UTF-8
    const char* caption;
    int exitCode;
};

// Each placeholder is replaced wherever it occurs: $GAME by root/game, then $ROOT by root itself.
std::string Fill(std::string text, const fs::path& root) {
    for (const auto& [key, value] :
         {std::pair<std::string, std::string>{"$GAME", (root / "game").string()}, {"$ROOT", root.string()}}) {
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key))
            text.replace(at, key.size(), value);
    }
    return text;
}

} // namespace

// Only an absolute path without .. to an existing folder holding a regular file named duskwillows
// is accepted, with or without a trailing slash and with the value name in any case; a missing
// file or section is "not installed" and every other case "folder unknown", both exit 2.
TEST_F(UpdaterFolders, InstallEntryTable) {
    const char* notInstalled = "Duskwillowsがインストールされていません";
    const char* folderUnknown = "Duskwillowsがインストールされているフォルダが不明です";
    const std::string section = kSection;
    const std::vector<EntryCase> cases = {
        {"no registry file", std::nullopt, notInstalled, "エラー", 2},
        {"no section", "[HKEY_CURRENT_USER\\SoftWare\\Halvoric\\Other]\nInstDir=sz:$GAME\n", notInstalled, "エラー", 2},
        {"no value", section + "Other=sz:$GAME\n", folderUnknown, "エラー", 2},
        {"a dword value", section + "InstDir=dword:5\n", folderUnknown, "エラー", 2},
        {"an empty value", section + "InstDir=sz:\n", folderUnknown, "エラー", 2},
        {"a relative folder", section + "InstDir=sz:game\n", folderUnknown, "エラー", 2},
        {"a folder climbing with ..", section + "InstDir=sz:$ROOT/program/../game\n", folderUnknown, "エラー", 2},
        {"not a folder", section + "InstDir=sz:$GAME/duskwillows\n", folderUnknown, "エラー", 2},
        {"a missing folder", section + "InstDir=sz:$ROOT/nowhere\n", folderUnknown, "エラー", 2},
        {"a folder without the game", section + "InstDir=sz:$ROOT/program\n", folderUnknown, "エラー", 2},
        {"the game program is a folder", section + "InstDir=sz:$ROOT/fake\n", folderUnknown, "エラー", 2},
        {"a valid folder", section + "InstDir=sz:$GAME\n", "アップデートが完了しました", "確認", 0},
        {"a valid folder with a trailing /", section + "instdir=sz:$GAME/\n", "アップデートが完了しました", "確認", 0},
    };
    // Here duskwillows is a folder, so the game program must be a file, not just a name.
    fs::create_directories(mRoot / "fake" / "duskwillows");
    WriteFile(mProgram / "patch" / "new.txt", "patched");

    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The registry file and the patched file from the previous row go first, so every row
        // starts from the same folders.
        fs::remove(mConfig / "duskwillows" / "registry.ini");
        fs::remove(mGame / "new.txt");
        if (c.registry)
            WriteRegistry(Fill(*c.registry, mRoot));
        // The image covers the whole root, so a patch written anywhere at all would show up.
        const FolderImage before = Image(mRoot);
        mDialogs.shown.clear();

        EXPECT_EQ(Run(), c.exitCode);

        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().back(), std::make_pair(std::string(c.message), std::string(c.caption)));
        if (c.exitCode == 0) {
            EXPECT_EQ(Shown().size(), 2u); // the question, then the completion
            EXPECT_EQ(ReadFile(mGame / "new.txt"), "patched");
            // With a trailing slash the patch must still land in game, never in a doubled
            // game/game.
            EXPECT_FALSE(fs::exists(mRoot / "game" / "game" / "new.txt"));
        } else {
            EXPECT_EQ(Shown().size(), 1u); // nothing is asked about a folder that is not the game's
            EXPECT_EQ(mDialogs.shown[0].buttons, MessageBoxButtons::Ok);
            EXPECT_EQ(Image(mRoot), before);
        }
    }
}

// Each text constant must equal the Sjis form of its UTF-8 text, so every box text is held in that
// encoding.
TEST_F(UpdaterFolders, TextsAreTheShiftJisForms) {
    EXPECT_EQ(std::string(UpdateText::kNotInstalled), Sjis("Duskwillowsがインストールされていません"));
    EXPECT_EQ(std::string(UpdateText::kFolderUnknown), Sjis("Duskwillowsがインストールされているフォルダが不明です"));
    EXPECT_EQ(std::string(UpdateText::kQuestion), Sjis(kQuestionUtf8));
    EXPECT_EQ(std::string(UpdateText::kFailed), Sjis("アップデートに失敗しました"));
    EXPECT_EQ(std::string(UpdateText::kCompleted), Sjis("アップデートが完了しました"));
    EXPECT_EQ(std::string(UpdateText::kError), Sjis("エラー"));
    EXPECT_EQ(std::string(UpdateText::kConfirm), Sjis("確認"));
    EXPECT_EQ(std::string(UpdateText::kGameRunning),
              Sjis("Duskwillowsが起動しています\nゲームを終了してからアップデートしてください"));
}
