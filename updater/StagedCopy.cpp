/*
 * Carries out the staged copy through the operations of an UpdateFiles, so every create, link,
 * rename and removal goes through that interface. Run drives the phases in order: SweepLeftovers,
 * Stage for every file, then Place for every file. The Pending records hold the staged and backup
 * paths and the placed flag, which RollBack reads to undo just what was done. Temporary names come
 * from NewTemporary, built from the process id and a counter that grows across calls.
 */
#include "updater/StagedCopy.h"

#include "updater/FileFinder.h"
#include "updater/UpdateReport.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// TemporaryOwner parses the names NewTemporary builds on this prefix, so the sweep finds exactly
// those.
constexpr std::string_view kTemporaryPrefix = ".dw-update-";
// Tries this many names before giving up; only entries the sweep leaves (not regular files) clash.
constexpr unsigned kTemporaryTries = 1000;
// 0644; InstalledMode adds the patch file's execute bits to it.
constexpr fs::perms kNewFileMode =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kExecuteBits = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// The process id in a temporary name of this program (".dw-update-PID-N.new" or ".old"); 0 for any other name.
pid_t TemporaryOwner(std::string_view name) {
    // For ".dw-update-4321-7.new", removing the 11-character prefix and the 4-character suffix
    // leaves "4321-7"; pid 4321 and number 7 parse, so 4321 is returned.
    if (!name.starts_with(kTemporaryPrefix) || !(name.ends_with(".new") || name.ends_with(".old")))
        return 0;
    name = name.substr(kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - 4);
    pid_t pid = 0;
    unsigned number = 0;
    const char* end = name.data() + name.size();
    const auto [afterPid, pidError] = std::from_chars(name.data(), end, pid);
    // A name without a "-N" part, such as ".dw-update-4321.new", or a pid of 0 or below gives 0,
    // so the sweep never touches it.
    if (pidError != std::errc() || pid <= 0 || afterPid == end || *afterPid != '-')
        return 0;
    const auto [afterNumber, numberError] = std::from_chars(afterPid + 1, end, number);
    return numberError == std::errc() && afterNumber == end ? pid : 0;
}

bool IsRunning(pid_t pid) {
    // Signal 0 only probes the process: success, or EPERM for another user's process, means it
    // exists; any other error counts as gone.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

StagedCopy::StagedCopy(UpdateFiles& files, fs::path patchFolder, fs::path installFolder)
    : mFiles(files), mPatchFolder(std::move(patchFolder)), mInstallFolder(std::move(installFolder)) {}

template <class Create> fs::path StagedCopy::NewTemporary(const char* suffix, Create create) {
    for (unsigned tries = 0; tries < kTemporaryTries; ++tries) {
        // With process id 4321 the first try yields ".dw-update-4321-0.new", the next
        // ".dw-update-4321-1.new"; the counter is never reset, so no number repeats within one
        // StagedCopy.
        const fs::path candidate = mInstallFolder / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) +
                                                     "-" + std::to_string(mNextTemporary++) + suffix);
        switch (create(candidate)) {
        case UpdateFiles::Result::Ok:
            return candidate;
        case UpdateFiles::Result::Exists:
            continue;
        // Only Exists moves on to the next number; any other failure ends the search at once.
        case UpdateFiles::Result::Failed:
        case UpdateFiles::Result::Unsupported:
            return {};
        }
    }
    ReportUpdateProblem("no free temporary name in %s", mInstallFolder.c_str());
    return {};
}

fs::perms StagedCopy::InstalledMode(const fs::path& patchFile, const fs::path& replaced) {
    std::error_code ec;
    const fs::file_status old = fs::symlink_status(replaced, ec);
    // Masking with perms::all keeps the nine rwx bits and drops set-user-id, set-group-id and
    // sticky.
    if (!ec && fs::is_regular_file(old))
        return old.permissions() & fs::perms::all;
    const fs::file_status patch = fs::symlink_status(patchFile, ec);
    // A patch file of 0755 gives 0644 | 0111 = 0755, one of 0600 gives 0644; when the patch file's
    // status cannot be read no x bits are added.
    return kNewFileMode | (ec ? fs::perms::none : patch.permissions() & kExecuteBits);
}

bool StagedCopy::Run(const std::vector<std::string>& names) {
    // Clearing every record first lets one StagedCopy run more than once.
    mPending.clear();
    mFailedName.clear();
    mNotUndone.clear();
    for (const std::string& name : names)
        mPending.push_back({name, {}, {}, false});
    SweepLeftovers();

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
    // A failed flush is only reported: every file is already in place, so Run still returns true.
    if (!mFiles.SyncFolder(mInstallFolder))
        ReportUpdateProblem("the update is applied but may not be on the disk yet");
    // Backups are removed only after success, since until then RollBack may need them.
    RemoveBackups();
    return true;
}

void StagedCopy::SweepLeftovers() {
    std::error_code ec;
    std::vector<fs::path> leftovers;
    // An error from the iterator or from the status checks, which write the same ec, ends the
    // scan; the sweep never fails Run.
    for (fs::directory_iterator it(mInstallFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = TemporaryOwner(it->path().filename().string());
        // Only regular files are ever made under these names; the run that gave this process id its name
        // has ended when it is this one.
        if (owner != 0 && it->is_regular_file(ec) && !it->is_symlink(ec) && (owner == ::getpid() || !IsRunning(owner)))
            leftovers.push_back(it->path());
    }
    // Paths are collected first and removed after the scan, so the folder is not changed while it
    // is iterated.
    for (const fs::path& leftover : leftovers) {
        if (mFiles.Remove(leftover))
            ReportUpdateProblem("removed %s, left by an update that was stopped", leftover.c_str());
    }
}

bool StagedCopy::Stage(Pending& file) {
    const fs::path destination = Destination(file);
    std::error_code ec;
    // A folder or link at a destination fails the run here, in the stage phase, before anything
    // has been placed.
    if (fs::exists(fs::symlink_status(destination, ec)) && EntryKindAt(destination) != kEntryFile) {
        ReportUpdateProblem("%s is in the way: it is not a regular file", destination.c_str());
        return false;
    }
    const fs::path source = mPatchFolder / file.name;
    // The staged copy gets its final bits now, so the rename in Place needs no permission change.
    const fs::perms mode = InstalledMode(source, destination);
    if (fs::exists(fs::symlink_status(destination, ec)) && (mode & kWriteBits) == fs::perms::none)
        ReportUpdateProblem("%s is read-only: it is replaced and stays read-only", destination.c_str());
    file.staged = NewTemporary(".new", [&](const fs::path& target) { return mFiles.CopyToNew(source, target, mode); });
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
        // The original keeps its name until the rename below replaces it in one step.
        file.backup =
            NewTemporary(".old", [&](const fs::path& target) { return KeepOriginal(destination, target); });
        if (file.backup.empty())
            return false;
    }
    // If the rename fails, the backup exists but placed stays false, so RollBack removes only the
    // backup and the staged copy.
    if (!mFiles.Rename(file.staged, destination))
        return false;
    // Cleared because the rename has used up the staged name; RollBack must not remove it.
    file.staged.clear();
    file.placed = true;
    return true;
}

UpdateFiles::Result StagedCopy::KeepOriginal(const fs::path& destination, const fs::path& target) {
    const UpdateFiles::Result linked = mFiles.Link(destination, target);
    // Ok, Failed and Exists are passed on (Exists lets NewTemporary try the next name); only
    // Unsupported falls back to a copy.
    if (linked != UpdateFiles::Result::Unsupported)
        return linked;
    ReportUpdateProblem("%s has no hard links: the original is copied", mInstallFolder.c_str());
    // Passing destination twice gives the original's own bits, since it is a regular file here.
    return mFiles.CopyToNew(destination, target, InstalledMode(destination, destination));
}

bool StagedCopy::Fail(const Pending& file) {
    mFailedName = file.name;
    RollBack();
    return false;
}

void StagedCopy::RollBack() {
    // Files are undone in reverse order; each record is then reset, so a second RollBack finds
    // nothing to do.
    for (auto it = mPending.rbegin(); it != mPending.rend(); ++it) {
        const fs::path destination = Destination(*it);
        // Placed with a backup: renaming the backup over the destination brings the original back
        // in one step.
        if (!it->backup.empty() && it->placed) {
            if (!mFiles.Rename(it->backup, destination))
                NotUndone(it->name + ": " + it->name + " holds the new version, the original is kept as " +
                          it->backup.filename().string());
        } else if (!it->backup.empty()) {
            // The original was never replaced: its second name only goes.
            if (!mFiles.Remove(it->backup))
                NotUndone(it->name + ": a copy of the original is left as " + it->backup.filename().string());
        } else if (it->placed && !mFiles.Remove(destination)) {
            // Placed without a backup means the file is new to the folder, so removing it restores
            // the folder.
            NotUndone(it->name + ": the new file is left in place (it was not there before)");
        }
        // A staged copy remains only for a file whose rename in Place never happened.
        if (!it->staged.empty() && !mFiles.Remove(it->staged))
            NotUndone(it->name + ": its copy is left as " + it->staged.filename().string());
        *it = Pending{it->name, {}, {}, false};
    }
    (void)mFiles.SyncFolder(mInstallFolder);
}

void StagedCopy::NotUndone(const std::string& line) {
    ReportUpdateProblem("not undone: %s", line.c_str());
    // The same line goes to the report at once and into the list that NotUndone() returns.
    mNotUndone.push_back(line);
}

void StagedCopy::RemoveBackups() {
    // The update has happened by now; a backup that stays behind only costs space.
    for (Pending& file : mPending) {
        // A backup that cannot be removed is reported but does not change Run's result.
        if (!file.backup.empty() && !mFiles.Remove(file.backup))
            ReportUpdateProblem("the replaced %s is left as %s", file.name.c_str(), file.backup.c_str());
        file.backup.clear();
    }
}
