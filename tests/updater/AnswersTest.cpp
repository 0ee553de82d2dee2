// Only a yes copies; a missing or empty patch folder is a failure, not a completed update.
#include "UpdaterFixture.h"

#include "engine/log/TovLog.h"

TEST_F(UpdaterFolders, AnswersAndPatchFolders) {
    using Boxes = std::vector<std::pair<std::string, std::string>>;
    const std::pair<std::string, std::string> question{kQuestionUtf8, "確認"};
    const std::pair<std::string, std::string> failure{"アップデートに失敗しました\npatch", "エラー"};
    struct AnswerCase {
        const char* what;
        MessageBoxAnswer answer;
        bool patch;      // the patch folder exists
        bool patchFiles; // and holds a file (else only a subfolder)
        int exitCode;
        Boxes boxes;
    };
    const std::vector<AnswerCase> cases = {
        {"no", MessageBoxAnswer::No, true, true, kUpdateDeclined, {question}},
        {"yes",
         MessageBoxAnswer::Yes,
         true,
         true,
         kUpdateApplied,
         {question, {"アップデートが完了しました\nコピーしなかったもの：\nsub", "確認"}}},
        {"missing patch folder", MessageBoxAnswer::Yes, false, false, kUpdateFailed, {question, failure}},
        {"empty patch folder", MessageBoxAnswer::Yes, true, false, kUpdateFailed, {question, failure}},
    };
    WriteInstallEntry(mGame.string());
    const FolderImage installed = Image(mGame);

    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(mProgram / "patch");
        fs::remove(mGame / "new.txt");
        if (c.patch)
            fs::create_directories(mProgram / "patch" / "sub");
        if (c.patchFiles)
            WriteFile(mProgram / "patch" / "new.txt", "patched");
        mDialogs.shown.clear();
        mDialogs.answer = c.answer;

        EXPECT_EQ(Run(), c.exitCode);

        EXPECT_EQ(Shown(), c.boxes);
        EXPECT_EQ(mDialogs.shown[0].buttons, MessageBoxButtons::YesNo);
        if (c.exitCode == kUpdateApplied) {
            EXPECT_EQ(ReadFile(mGame / "new.txt"), "patched");
        } else {
            EXPECT_EQ(Image(mGame), installed);
        }
    }
}

TEST_F(UpdaterFolders, AQuestionNobodyCanSeeCopiesNothing) {
    // Without a display (the tests' offscreen driver) the real box writes to standard error and answers no.
    WriteFile(mProgram / "patch" / "new.txt", "patched");
    WriteInstallEntry(mGame.string());
    const FolderImage installed = Image(mGame);
    SystemUpdateDialogs system;
    UpdateOptions options;
    options.programFolder = mProgram.string();
    UpdateServices services{system, mInstall, mFiles};

    testing::internal::CaptureStderr();
    const int exitCode = RunUpdate(options, services);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(exitCode, kUpdateDeclined);
    EXPECT_NE(err.find("[確認] アップデートパッチを適用しますか？"), std::string::npos) << err;
    EXPECT_EQ(Image(mGame), installed);
}

// A scripted run's text reaches standard error once, readable, whether a log file is open or not (without one the
// log itself is standard error); an open log file keeps the game's own encoding.
TEST_F(UpdaterFolders, AScriptedRunWritesEachTextOnceReadable) {
    const std::string previousLog = TovLog::GetFileName();
    const fs::path logFile = mProgram / "updater_log.txt";
    for (const bool withLogFile : {false, true}) {
        SCOPED_TRACE(withLogFile ? "log file open" : "no log file");
        TovLog::SetFileName(withLogFile ? logFile.c_str() : "", true);
        TextUpdateDialogs texts;

        testing::internal::CaptureStderr();
        EXPECT_EQ(texts.Show(Sjis("アップデートが完了しました"), Sjis("確認"), MessageBoxButtons::Ok),
                  MessageBoxAnswer::Ok);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(err, "[確認] アップデートが完了しました\n");
        if (withLogFile)
            EXPECT_EQ(ReadFile(logFile), "updater: [" + Sjis("確認") + "] " + Sjis("アップデートが完了しました") + "\r\n");
    }
    TovLog::SetFileName(previousLog.c_str(), false);
}
