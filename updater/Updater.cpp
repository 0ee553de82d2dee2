#include "updater/Updater.h"

#include "engine/os/TovMutex.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/Registry.h"
#include "platform/text/ShiftJis.h"
#include "updater/FileFinder.h"
#include "updater/StagedCopy.h"
#include "updater/UpdateReport.h"

#include <unistd.h>

namespace fs = std::filesystem;
using platform::os::MessageBoxAnswer;
using platform::os::MessageBoxButtons;

namespace {

void ShowError(UpdateDialogs& dialogs, const std::string& text) {
    (void)dialogs.Show(text, UpdateText::kError, MessageBoxButtons::Ok);
}

// The failure box with the name of what failed on a second line, so the user can tell what to look at.
int Failed(UpdateDialogs& dialogs, const std::string& what) {
    ShowError(dialogs, std::string(UpdateText::kFailed) + "\n" + platform::text::Utf8ToSjis(what));
    return kUpdateFailed;
}

const char* KindName(int kind) {
    return kind == kEntryFolder ? "a folder (folders are not entered)"
                                : "a link, pipe, device or unreadable entry (only regular files are copied)";
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += '\n' + platform::text::Utf8ToSjis(line);
    return text;
}

} // namespace

int RunUpdate(const UpdateOptions& options, UpdateServices& services) {
    std::string entry;
    switch (services.install.ReadFolder(entry)) {
    case InstallEntry::Read::Ok:
        break;
    case InstallEntry::Read::NotInstalled:
        ReportUpdateProblem("no install entry in %s", platform::os::RegistryIni::FilePath().c_str());
        ShowError(services.dialogs, UpdateText::kNotInstalled);
        return kUpdateFailed;
    case InstallEntry::Read::NoFolder:
        ReportUpdateProblem("the install entry has no InstDir text");
        ShowError(services.dialogs, UpdateText::kFolderUnknown);
        return kUpdateFailed;
    }
    fs::path installFolder;
    if (std::string why; !CheckInstallFolder(entry, installFolder, why)) {
        ReportUpdateProblem("%s", why.c_str());
        ShowError(services.dialogs, UpdateText::kFolderUnknown);
        return kUpdateFailed;
    }
    // Files written as one user into another's folder would belong to the wrong user.
    if (std::string why; !CheckInstallOwner(installFolder, options.userId.value_or(::geteuid()), why)) {
        ReportUpdateProblem("%s", why.c_str());
        ShowError(services.dialogs, UpdateText::kNotOwner);
        return kUpdateFailed;
    }

    // The game reads its files as it plays (a pack replaced under it would lose its entries), so nothing is
    // replaced while it runs; holding its lock to the end keeps a game from starting on a half-applied patch.
    TovMutex gameLock;
    switch (gameLock.Create(kGameInstanceLockName, true)) {
    case 0:
        break;
    case 1:
        ReportUpdateProblem("the game is running (it holds %s); quit it and run the update again",
                            platform::os::InstanceLock::LockFilePath(kGameInstanceLockName).c_str());
        ShowError(services.dialogs, UpdateText::kGameRunning);
        return kUpdateFailed;
    default:
        // Without the lock file no game of this user can be running either: the game refuses to start.
        ReportUpdateProblem("the game's lock %s cannot be made; the update goes on",
                            platform::os::InstanceLock::LockFilePath(kGameInstanceLockName).c_str());
        break;
    }

    // Only a clear yes goes on: a box nobody saw must not start the copy.
    if (!options.assumeYes && services.dialogs.Show(UpdateText::kQuestion, UpdateText::kConfirm,
                                                    MessageBoxButtons::YesNo) != MessageBoxAnswer::Yes)
        return kUpdateDeclined;

    if (options.programFolder.empty()) {
        ReportUpdateProblem("the update program's own folder is unknown");
        return Failed(services.dialogs, kPatchFolderName);
    }
    const fs::path patchFolder = fs::path(options.programFolder) / kPatchFolderName;
    std::vector<FoundEntry> entries;
    if (FileFinder().Find(patchFolder, entries) != 0) {
        ReportUpdateProblem("cannot read the patch folder %s", patchFolder.c_str());
        return Failed(services.dialogs, kPatchFolderName);
    }
    // Only regular files are copied; whatever else the folder holds is named, never passed over in silence.
    std::vector<std::string> names, skipped;
    for (const FoundEntry& found : entries) {
        if (found.kind == kEntryFile) {
            names.push_back(found.name);
        } else {
            ReportUpdateProblem("skipped %s in the patch folder: %s", found.name.c_str(), KindName(found.kind));
            skipped.push_back(found.name);
        }
    }
    if (names.empty()) {
        ReportUpdateProblem("the patch folder %s holds no file", patchFolder.c_str());
        return Failed(services.dialogs, kPatchFolderName);
    }

    StagedCopy copy(services.files, patchFolder, installFolder);
    if (!copy.Run(names)) {
        if (copy.NotUndone().empty()) {
            ReportUpdateProblem("the update failed at %s; the install folder is unchanged", copy.FailedName().c_str());
            return Failed(services.dialogs, copy.FailedName());
        }
        ReportUpdateProblem("the update failed at %s and could not be undone whole; see the lines above",
                            copy.FailedName().c_str());
        ShowError(services.dialogs, std::string(UpdateText::kFailed) + "\n" +
                                        platform::text::Utf8ToSjis(copy.FailedName()) + "\n" + UpdateText::kNotUndone +
                                        Lines(copy.NotUndone()));
        return kUpdateFailed;
    }
    std::string done = UpdateText::kCompleted;
    if (!skipped.empty())
        done += std::string("\n") + UpdateText::kSkipped + Lines(skipped);
    (void)services.dialogs.Show(done, UpdateText::kConfirm, MessageBoxButtons::Ok);
    return kUpdateApplied;
}
