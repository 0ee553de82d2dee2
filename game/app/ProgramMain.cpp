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

#include <cstdio>
#include <string>

namespace {

constexpr const char* kLogFile = "debuglog.txt";
constexpr int kExitNoDisplay = 1;
// Exit code of a start that failed (a device or a required pack archive); the player saw why.
constexpr int kStartFailed = 1;

int RunGame() {
    TovLog::SetFileName(kLogFile, true);
    // Temporaries of saves an earlier run could not finish; before anything is saved again.
    static_cast<void>(TovSweepSafeWriteLeftovers("data"));
    smart_ptr<SystemData> settings(new SystemData());
    static_cast<void>(settings->Load());

    switch (platform::os::StartVideo()) {
    case platform::os::VideoStatus::Display:
        if (StartupDialog::Show(*settings) == StartupDialog::kEndQuit)
            return 0;
        break;
    case platform::os::VideoStatus::Headless:
        TovLog::Write("Startup: headless video driver; the dialog is skipped and the stored settings start the game");
        break;
    case platform::os::VideoStatus::None: {
        const std::string why = platform::os::VideoStartError();
        std::fprintf(stderr,
                     "duskwillows: no display could be opened (%s).\n"
                     "Start it on a desktop session (DISPLAY or WAYLAND_DISPLAY set), or set "
                     "SDL_VIDEODRIVER=offscreen to run it without a window.\n",
                     why.c_str());
        TovLog::Printf("Startup: no display could be opened (%s); the game ends", why.c_str());
        return kExitNoDisplay;
    }
    }

    GameApp app(SetUpRoot);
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
    if (const int lock = instance.Create(kGameInstanceLockName, true); lock != 0) {
        // Before the log opens (it belongs to the running game): standard error is the only place to say it.
        // The updater holds the same lock while it applies a patch.
        constexpr const char* kHeld = "duskwillows: the game is already running, or an update is being applied (only "
                                      "one can run at a time); this one ends.\n";
        constexpr const char* kNoLock =
            "duskwillows: the lock that keeps to one running game could not be made; this one ends.\n";
        std::fputs(lock == 1 ? kHeld : kNoLock, stderr);
        return 0;
    }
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
