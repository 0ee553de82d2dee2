// The program entry: one instance at a time, the program's own folder as the working folder, the start-up
// dialog, then the game until its window closes; the settings are saved only after a normal end.

#include "engine/file/TovSafeWrite.h"
#include "engine/log/TovLog.h"
#include "engine/os/TovMutex.h"
#include "engine/os/TovPlatformLog.h"
#include "engine/os/TovProgramFolder.h"
#include "game/app/SceneTable.h"
#include "game/shell/GameApp.h"
#include "game/shell/StartupDialog.h"
#include "game/world/SystemData.h"
#include "platform/os/StopRequest.h"
#include "platform/os/Window.h"

namespace {

constexpr const char* kInstanceName = "duskwillows.instance";
constexpr const char* kLogFile = "debuglog.txt";
// Exit code of a start that failed (a device or a required pack archive); the player saw why.
constexpr int kStartFailed = 1;

int RunGame() {
    TovLog::SetFileName(kLogFile, true);
    // Temporaries of saves an earlier run could not finish; before anything is saved again.
    static_cast<void>(TovSweepSafeWriteLeftovers("data"));
    smart_ptr<SystemData> settings(new SystemData());
    static_cast<void>(settings->Load());

    if (platform::os::HasDisplay()) {
        if (StartupDialog::Show(*settings) == StartupDialog::kEndQuit)
            return 0;
    } else {
        TovLog::Write("Startup: no display; the dialog is skipped and the stored settings start the game");
    }

    GameApp app(FillSceneTable);
    if (!app.Init(settings)) {
        // The root has shown why; nothing is saved.
        app.Shutdown();
        return kStartFailed;
    }
    static_cast<void>(app.Run());
    app.Shutdown();
    if (settings->Save() != SystemData::SaveResult::Ok)
        TovLog::Write("Startup: the settings could not be saved");
    return 0;
}

} // namespace

int main() {
    // Before any SDL start, so that SDL keeps these handlers instead of turning the signals into a window
    // close (which would ask the player in window mode).
    platform::os::InstallStopSignals();
    TovMutex instance;
    if (instance.Create(kInstanceName, true) != 0)
        return 0;
    TovConnectPlatformLog();
    const bool inProgramFolder = TovProgramFolder::MakeCurrentDirectory();
    // The log starts in the program's folder, never wherever the program was started from.
    TovLog::OpenLogFile();
    if (!inProgramFolder)
        TovLog::Write("Startup: the program folder could not be made the working folder");
    const int code = RunGame();
    instance.Close();
    return code;
}
