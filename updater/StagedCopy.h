#pragma once
// Copies the patch files into the install folder all or nothing. Every file is first staged beside its
// destination under a temporary name, then each existing destination gets a second name (a hard link, or a
// copy where the file system has no links) and the staged file is renamed over it. A rename inside one
// folder is atomic, so every game file stays under its name, whole, old or new, even when the program is
// killed, and a failure at any step can put every original back. Temporary names are created exclusively and
// never replace what is there; the temporary files a stopped run left behind are swept by the next run.
// Main thread only.

#include "updater/UpdateFiles.h"

#include <filesystem>
#include <string>
#include <vector>

class StagedCopy {
public:
    StagedCopy(UpdateFiles& files, std::filesystem::path patchFolder, std::filesystem::path installFolder);

    // Copies the named files of the patch folder over their namesakes in the install folder. Each installed
    // file gets the permission bits of the file it replaces (a read-only file is replaced and stays
    // read-only); a new file is rw for its owner and r for others, with the patch file's x bits. False when
    // anything failed: FailedName() names the file, and the install folder is as before unless
    // NotUndone() lists what could not be put back.
    [[nodiscard]] bool Run(const std::vector<std::string>& names);
    const std::string& FailedName() const { return mFailedName; }
    // After a failed Run: one line per file left other than before ("NAME: ..."); empty when all was undone.
    const std::vector<std::string>& NotUndone() const { return mNotUndone; }

    // The permission bits of an installed file: those of `replaced` when it is there, else the new-file mode
    // with the x bits of `patchFile`.
    static std::filesystem::perms InstalledMode(const std::filesystem::path& patchFile,
                                                const std::filesystem::path& replaced);

private:
    struct Pending {
        std::string name;
        std::filesystem::path staged; // empty until staged
        std::filesystem::path backup; // empty until the original has its second name
        bool placed = false;
    };

    // Removes the staged copies and backups of runs that ended without finishing (killed, or the machine
    // stopped); those of a run that may still be going are left alone.
    void SweepLeftovers();
    [[nodiscard]] bool Stage(Pending& file);
    // Gives the original at `destination` the backup name `target`.
    [[nodiscard]] UpdateFiles::Result KeepOriginal(const std::filesystem::path& destination,
                                                   const std::filesystem::path& target);
    [[nodiscard]] bool Place(Pending& file);
    // Creates a fresh temporary name in the install folder with create(); empty when none could be made.
    template <class Create> std::filesystem::path NewTemporary(const char* suffix, Create create);
    // Records the failed file and undoes everything done so far; returns false.
    bool Fail(const Pending& file);
    void RollBack();
    void NotUndone(const std::string& line);
    void RemoveBackups();
    std::filesystem::path Destination(const Pending& file) const { return mInstallFolder / file.name; }

    UpdateFiles& mFiles;
    std::filesystem::path mPatchFolder;
    std::filesystem::path mInstallFolder;
    std::vector<Pending> mPending;
    std::string mFailedName;
    std::vector<std::string> mNotUndone;
    unsigned mNextTemporary = 0;
};
