#include "updater/StagedCopy.h"

#include "updater/FileFinder.h"
#include "updater/UpdateReport.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Tries this many names before giving up; only leftovers of earlier runs with the same process id clash.
constexpr unsigned kTemporaryTries = 1000;

} // namespace

StagedCopy::StagedCopy(UpdateFiles& files, fs::path patchFolder, fs::path installFolder)
    : mFiles(files), mPatchFolder(std::move(patchFolder)), mInstallFolder(std::move(installFolder)) {}

template <class Create> fs::path StagedCopy::NewTemporary(const char* suffix, Create create) {
    for (unsigned tries = 0; tries < kTemporaryTries; ++tries) {
        const fs::path candidate = mInstallFolder / (".dw-update-" + std::to_string(::getpid()) + "-" +
                                                     std::to_string(mNextTemporary++) + suffix);
        switch (create(candidate)) {
        case UpdateFiles::Result::Ok:
            return candidate;
        case UpdateFiles::Result::Exists:
            continue;
        case UpdateFiles::Result::Failed:
            return {};
        }
    }
    ReportUpdateProblem("no free temporary name in %s", mInstallFolder.c_str());
    return {};
}

bool StagedCopy::Run(const std::vector<std::string>& names) {
    mPending.clear();
    mFailedName.clear();
    for (const std::string& name : names)
        mPending.push_back({name, {}, {}, false});

    // Every file is staged before any is placed: a patch that cannot be copied whole changes nothing,
    // and the time in which the folder is half updated is only that of the renames.
    for (Pending& file : mPending) {
        if (!Stage(file))
            return Fail(file);
    }
    for (Pending& file : mPending) {
        if (!Place(file))
            return Fail(file);
    }
    if (!mFiles.SyncFolder(mInstallFolder))
        ReportUpdateProblem("the update is applied but may not be on the disk yet");
    RemoveBackups();
    return true;
}

bool StagedCopy::Stage(Pending& file) {
    const fs::path destination = Destination(file);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(destination, ec)) && EntryKindAt(destination) != kEntryFile) {
        ReportUpdateProblem("%s is in the way: it is not a regular file", destination.c_str());
        return false;
    }
    const fs::path source = mPatchFolder / file.name;
    file.staged = NewTemporary(".new", [&](const fs::path& target) { return mFiles.CopyToNew(source, target); });
    if (file.staged.empty()) {
        ReportUpdateProblem("cannot copy %s into %s", source.c_str(), mInstallFolder.c_str());
        return false;
    }
    return true;
}

bool StagedCopy::Place(Pending& file) {
    const fs::path destination = Destination(file);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(destination, ec))) {
        if (EntryKindAt(destination) != kEntryFile) {
            ReportUpdateProblem("%s is in the way: it is not a regular file", destination.c_str());
            return false;
        }
        // The backup name is reserved with an empty file, so the rename below replaces only that.
        const fs::path backup =
            NewTemporary(".old", [&](const fs::path& target) { return mFiles.CreateEmpty(target); });
        if (backup.empty())
            return false;
        if (!mFiles.Rename(destination, backup)) {
            (void)mFiles.Remove(backup);
            return false;
        }
        file.backup = backup;
    }
    if (!mFiles.Rename(file.staged, destination))
        return false;
    file.staged.clear();
    file.placed = true;
    return true;
}

bool StagedCopy::Fail(const Pending& file) {
    mFailedName = file.name;
    RollBack();
    return false;
}

void StagedCopy::RollBack() {
    for (auto it = mPending.rbegin(); it != mPending.rend(); ++it) {
        const fs::path destination = Destination(*it);
        if (!it->backup.empty()) {
            if (!mFiles.Rename(it->backup, destination))
                ReportUpdateProblem("the original %s is kept as %s", destination.c_str(), it->backup.c_str());
        } else if (it->placed) {
            (void)mFiles.Remove(destination);
        }
        if (!it->staged.empty())
            (void)mFiles.Remove(it->staged);
        *it = Pending{it->name, {}, {}, false};
    }
    (void)mFiles.SyncFolder(mInstallFolder);
}

void StagedCopy::RemoveBackups() {
    // The update has happened by now; a backup that stays behind only costs space.
    for (Pending& file : mPending) {
        if (!file.backup.empty() && !mFiles.Remove(file.backup))
            ReportUpdateProblem("the replaced %s is left as %s", file.name.c_str(), file.backup.c_str());
        file.backup.clear();
    }
}
