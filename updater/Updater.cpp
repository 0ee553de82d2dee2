#include "updater/Updater.h"

#include "platform/os/Registry.h"
#include "platform/text/ShiftJis.h"
#include "updater/FileFinder.h"
#include "updater/StagedCopy.h"
#include "updater/UpdateReport.h"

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

// Keeps the regular files only: folders are not entered, and links, pipes and devices are not copied.
class RegularFileFilter : public FindFilter {
public:
    bool Accept(const FoundEntry& entry) override { return entry.kind == kEntryFile; }
};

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
    if (FileFinder(smart_ptr<FindFilter>(new RegularFileFilter)).Find(patchFolder, entries) != 0) {
        ReportUpdateProblem("cannot read the patch folder %s", patchFolder.c_str());
        return Failed(services.dialogs, kPatchFolderName);
    }
    if (entries.empty()) {
        ReportUpdateProblem("the patch folder %s holds no file", patchFolder.c_str());
        return Failed(services.dialogs, kPatchFolderName);
    }

    std::vector<std::string> names;
    for (const FoundEntry& found : entries)
        names.push_back(found.name);
    StagedCopy copy(services.files, patchFolder, installFolder);
    if (!copy.Run(names)) {
        ReportUpdateProblem("the update failed at %s; the install folder is unchanged", copy.FailedName().c_str());
        return Failed(services.dialogs, copy.FailedName());
    }
    (void)services.dialogs.Show(UpdateText::kCompleted, UpdateText::kConfirm, MessageBoxButtons::Ok);
    return kUpdateApplied;
}
