#pragma once
// StartupDialog: the procedure of the start-up settings dialog. It opens with the display modes this
// machine offers (a mode it cannot show is disabled), the stored settings checked and a help line that
// follows the pointer; "start" stores the choices in the settings record, "quit", Escape and the close
// button end the program without touching it. The window and its drawing belong to the platform layer;
// this class only edits the dialog's control model, so tests drive it without a window. Main thread only.

#include "game/world/SystemData.h"
#include "platform/dialog/DialogModel.h"

#include <map>
#include <span>

class StartupDialog : public platform::dialog::DialogProcedure {
public:
    // End codes of Show.
    static constexpr int kEndQuit = 16;
    static constexpr int kEndStart = 273;
    static constexpr int kWidth = 223;
    static constexpr int kHeight = 165;
    // Control ids of the dialog.
    static constexpr int kStartButton = 1005;
    static constexpr int kQuitButton = 1006;
    static constexpr int kRadioFull16 = 1000;
    static constexpr int kRadioFull32 = 1001;
    static constexpr int kRadioWindow = 1002;
    static constexpr int kCheckHardwareTnL = 1003;
    static constexpr int kCheckMultiBuffer = 1013;
    static constexpr int kCheckVSync = 1014;
    static constexpr int kCheckNoFrameSkip = 1015;
    static constexpr int kCheckHighSpec = 1016;
    static constexpr int kHelpLine = 1017;
    static constexpr int kCheckSpriteOffset = 1018;

    struct HelpRow {
        int id;
        const char* text;
    };

    explicit StartupDialog(SystemData& settings);

    // The dialog as the resource defines it (nothing checked, everything enabled, no help).
    static platform::dialog::DialogModel BuildModel();
    static std::span<const HelpRow> HelpRows();
    // Runs the dialog in a window; kEndStart or kEndQuit. Without a window it starts with the stored
    // settings (logged).
    static int Show(SystemData& settings);

    void OnInit(platform::dialog::DialogModel& model) override;
    void OnHover(platform::dialog::DialogModel& model, int controlId) override;
    int OnCommand(platform::dialog::DialogModel& model, int id) override;
    int OnClose(platform::dialog::DialogModel& model) override;

    const std::map<int, const char*>& GetHelpTexts() const { return mHelpTexts; }
    int GetLastHelpControl() const { return mLastHelpControl; }

private:
    static void CheckStoredMode(platform::dialog::DialogModel& model, int mode);

    SystemData& mSettings;
    std::map<int, const char*> mHelpTexts;
    int mLastHelpControl = 0;
};
