// Entry of the update program: wires the real message boxes (none for --yes), install entry and file
// operations.
#include "engine/log/TovLog.h"
#include "engine/os/TovPlatformLog.h"
#include "engine/os/TovProgramFolder.h"
#include "updater/UpdateReport.h"
#include "updater/Updater.h"

#include <cstring>
#include <string>

int main(int argc, char** argv) {
    TovConnectPlatformLog();
    UpdateOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--yes") == 0) {
            options.assumeYes = true;
        } else {
            ReportUpdateProblem("unknown argument \"%s\" (usage: duskwillows-updater [--yes])", argv[i]);
            return kUpdateFailed;
        }
    }
    // The patch lies beside the program, whatever folder it was started from.
    options.programFolder = TovProgramFolder::GetFolder();
    if (!options.programFolder.empty())
        TovLog::SetFileName((options.programFolder + "updater_log.txt").c_str(), true);

    // A scripted run shows no box even beside a display: nobody would click it, and the script would wait.
    SystemUpdateDialogs boxes;
    TextUpdateDialogs texts;
    UpdateDialogs& dialogs = options.assumeYes ? static_cast<UpdateDialogs&>(texts) : boxes;
    RegistryInstallEntry install;
    HostUpdateFiles files;
    UpdateServices services{dialogs, install, files};
    return RunUpdate(options, services);
}
