#pragma once
// A fresh world for the update program per test: a config folder named by XDG_CONFIG_HOME, a runtime folder
// named by XDG_RUNTIME_DIR (where the game's one-instance lock lies), a game folder
// holding the game program, and the update program's own folder with its patch folder. Message boxes are
// recorded; a file layer can fail one chosen step.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/Registry.h"
#include "platform/text/ShiftJis.h"
#include "updater/Updater.h"

namespace fs = std::filesystem;
using platform::os::MessageBoxAnswer;
using platform::os::MessageBoxButtons;
using platform::os::MessageBoxRequest;

// Message boxes as the user would have seen them; the question is answered with `answer`.
class RecordingDialogs : public UpdateDialogs {
public:
    MessageBoxAnswer Show(const std::string& textSjis, const std::string& captionSjis,
                          MessageBoxButtons buttons) override {
        shown.push_back({textSjis, captionSjis, buttons});
        return buttons == MessageBoxButtons::YesNo ? answer : MessageBoxAnswer::Ok;
    }
    MessageBoxAnswer answer = MessageBoxAnswer::Yes;
    std::vector<MessageBoxRequest> shown;
};

// The host file layer with one step made to fail: staging, backing up (linking) or placing the file `name`, or
// removing a backup. `unrestorable` names a file whose original can never be put back from its backup.
// With `stopAfter` set, the program is stopped right after that many steps that change the disk, as a kill
// would stop it: Stopped is thrown and nothing of the update runs any further.
class FailingFiles : public HostUpdateFiles {
public:
    enum class Step { None, Stage, Backup, Place, RemoveBackup };
    struct Stopped {};
    Step step = Step::None;
    std::string name;
    std::string unrestorable;
    int stopAfter = -1;
    bool noLinks = false; // as on a file system without hard links

    Result CopyToNew(const fs::path& source, const fs::path& target, fs::perms mode) override {
        if (Fires(Step::Stage, source.filename() == name))
            return Result::Failed;
        return Counted(HostUpdateFiles::CopyToNew(source, target, mode));
    }
    Result Link(const fs::path& existing, const fs::path& target) override {
        if (Fires(Step::Backup, existing.filename() == name))
            return Result::Failed;
        if (noLinks)
            return Result::Unsupported;
        return Counted(HostUpdateFiles::Link(existing, target));
    }
    bool Rename(const fs::path& from, const fs::path& to) override {
        if (Fires(Step::Place, to.filename() == name))
            return false;
        if (!unrestorable.empty() && from.extension() == ".old" && to.filename() == unrestorable)
            return false;
        return Counted(HostUpdateFiles::Rename(from, to));
    }
    bool Remove(const fs::path& path) override {
        if (Fires(Step::RemoveBackup, path.extension() == ".old"))
            return false;
        return Counted(HostUpdateFiles::Remove(path));
    }

private:
    template <class T> T Counted(T result) {
        if (stopAfter >= 0 && ++mSteps >= stopAfter)
            throw Stopped{};
        return result;
    }
    int mSteps = 0;
    // Only the first matching call fails, so that putting things back works.
    bool Fires(Step at, bool matches) {
        if (mFired || step != at || !matches)
            return false;
        mFired = true;
        return true;
    }
    bool mFired = false;
};

// What a folder holds: per path, its kind, bytes (or link target) and permission bits.
struct FolderEntry {
    char kind = '?'; // f file, d folder, l link, p pipe
    std::string content;
    fs::perms perms = fs::perms::none;
    bool operator==(const FolderEntry&) const = default;
};
using FolderImage = std::map<std::string, FolderEntry>;

inline void PrintTo(const FolderEntry& entry, std::ostream* out) {
    *out << entry.kind << " " << std::oct << static_cast<unsigned>(entry.perms) << std::dec << " \"" << entry.content
         << "\"";
}

inline std::string Sjis(const char* utf8) {
    return platform::text::Utf8ToSjis(utf8);
}

class UpdaterFolders : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        mRoot = fs::temp_directory_path() / ("dw-updater-" + std::to_string(random()) + "-" + std::to_string(random()));
        mConfig = mRoot / "config";
        mGame = mRoot / "game";
        mProgram = mRoot / "program";
        fs::create_directories(mConfig / "duskwillows");
        fs::create_directories(mGame);
        fs::create_directories(mProgram / "patch");
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            mOldConfig = old;
        setenv("XDG_CONFIG_HOME", mConfig.c_str(), 1);
        // The game's one-instance lock is made here, beside the root (whose image the tests compare): a game the
        // user plays meanwhile never meets a test.
        fs::create_directories(mRuntime = mRoot.string() + "-runtime");
        fs::permissions(mRuntime, fs::perms::owner_all);
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            mOldRuntime = old;
        setenv("XDG_RUNTIME_DIR", mRuntime.c_str(), 1);
        platform::os::RegistryIni::SetFilePathOverride("");
        WriteFile(mGame / "duskwillows", "game program", fs::perms(0755));
    }
    void TearDown() override {
        if (mOldConfig)
            setenv("XDG_CONFIG_HOME", mOldConfig->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        if (mOldRuntime)
            setenv("XDG_RUNTIME_DIR", mOldRuntime->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        fs::remove_all(mRoot, ec);
        fs::remove_all(mRuntime, ec);
    }

    static void WriteFile(const fs::path& path, const std::string& bytes, fs::perms perms = fs::perms(0644)) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        fs::permissions(path, perms);
    }
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteRegistry(const std::string& text) const { WriteFile(mConfig / "duskwillows" / "registry.ini", text); }
    void WriteInstallEntry(const std::string& folder) const {
        WriteRegistry("[HKEY_CURRENT_USER\\SoftWare\\Halvoric\\Duskwillows]\nInstDir=sz:" + folder + "\n");
    }

    // Every entry under folder, links not followed.
    static FolderImage Image(const fs::path& folder) {
        FolderImage image;
        for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
            const fs::file_status status = it->symlink_status();
            FolderEntry entry;
            entry.perms = status.permissions();
            if (fs::is_symlink(status)) {
                entry.kind = 'l';
                entry.content = fs::read_symlink(it->path()).string();
            } else if (fs::is_directory(status)) {
                entry.kind = 'd';
            } else if (fs::is_regular_file(status)) {
                entry.kind = 'f';
                entry.content = ReadFile(it->path());
            } else {
                entry.kind = 'p';
            }
            image[it->path().lexically_relative(folder).string()] = entry; // a link is named, not followed
        }
        return image;
    }

    int Run(bool assumeYes = false) {
        UpdateOptions options;
        options.programFolder = mProgram.string() + "/";
        options.assumeYes = assumeYes;
        options.userId = mUserId;
        UpdateServices services{mDialogs, mInstall, mFiles};
        return RunUpdate(options, services);
    }

    // The boxes shown, as (text, caption) in UTF-8 for readable failures.
    std::vector<std::pair<std::string, std::string>> Shown() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const MessageBoxRequest& box : mDialogs.shown)
            out.emplace_back(platform::text::SjisToUtf8(box.textSjis), platform::text::SjisToUtf8(box.captionSjis));
        return out;
    }

    fs::path mRoot, mConfig, mGame, mProgram, mRuntime;
    std::optional<std::string> mOldConfig, mOldRuntime;
    std::optional<unsigned> mUserId; // none: the test's own user
    RecordingDialogs mDialogs;
    RegistryInstallEntry mInstall;
    FailingFiles mFiles;
};

inline constexpr const char* kQuestionUtf8 =
    "アップデートパッチを適用しますか？\n適用すると Ver1.00 のセーブデータはつかえなくなります";
