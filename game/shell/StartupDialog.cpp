/*
 * Drives the start-up settings dialog by editing its control model. Show builds the model from the
 * control table and hands it, together with one procedure object, to RunDialog; the procedure's
 * handlers then edit that model. OnInit probes the display formats, enables one radio per usable
 * format, copies the stored settings into the checks and chooses the help texts. OnHover swaps the
 * help line, and OnCommand copies the checks back into the SystemData record, which is held by
 * reference for the procedure's life.
 */
#include "game/shell/StartupDialog.h"

#include "engine/graphics/TovDirect3D.h"
#include "engine/log/TovLog.h"
#include "platform/os/MessageBox.h"

namespace dlg = platform::dialog;

namespace {

using Kind = dlg::ControlKind;

// One control of the table: its id (0 for the group boxes), kind, position and size in dialog
// units, and caption bytes.
struct ControlRow {
    int id;
    Kind kind;
    int x, y, width, height;
    const char* caption;
};

// Resource 101: positions in dialog units, captions in Shift-JIS.
// clang-format off
constexpr ControlRow kControls[] = {
    {1005, Kind::PushButton, 135, 10, 75, 25, "\x82\xb1\x82\xcc\x90\xdd\x92\xe8\x82\xc5\x8bN\x93\xae"}, // この設定で起動
    {1006, Kind::PushButton, 135, 40, 75, 15, "Windows\x82\xc9\x96\xdf\x82\xe9"}, // Windowsに戻る
    {1000, Kind::RadioButton, 9, 17, 104, 12, "\x83t\x83\x8b\x83X\x83N\x83\x8a\x81[\x83\x93\x81i\x91\xac\x93x\x8f" "d\x8e\x8b\x81j"}, // フルスクリーン（速度重視）
    {1001, Kind::RadioButton, 9, 29, 104, 12, "\x83t\x83\x8b\x83X\x83N\x83\x8a\x81[\x83\x93\x81i\x89\xe6\x8e\xbf\x8f" "d\x8e\x8b\x81j"}, // フルスクリーン（画質重視）
    {1002, Kind::RadioButton, 9, 41, 104, 12, "\x83" "E\x83" "B\x83\x93\x83h\x83" "E\x83\x82\x81[\x83h"}, // ウィンドウモード
    {1013, Kind::CheckBox, 10, 80, 90, 10, "BackBuffer\x82\xf0\x95\xa1\x90\x94\x8d\xec\x90\xac\x82\xb7\x82\xe9"}, // BackBufferを複数作成する
    {1014, Kind::CheckBox, 10, 95, 75, 10, "V-Sync\x93\xaf\x8a\xfa\x82\xf0\x8ds\x82\xa4"}, // V-Sync同期を行う
    {1015, Kind::CheckBox, 10, 110, 81, 11, "\x83t\x83\x8c\x81[\x83\x80\x83X\x83L\x83" "b\x83v\x82\xb5\x82\xc8\x82\xa2"}, // フレームスキップしない
    {1003, Kind::CheckBox, 110, 80, 110, 10, "\x89\xc2\x94\x5c\x82\xc8\x82\xe7HardwareT&&L\x82\xf0\x8eg\x97p\x82\xb7\x82\xe9"}, // 可能ならHardwareT&Lを使用する
    {1016, Kind::CheckBox, 110, 95, 76, 11, "\x83n\x83" "C\x83X\x83y\x83" "b\x83N\x83\x82\x81[\x83h"}, // ハイスペックモード
    {1018, Kind::CheckBox, 110, 110, 105, 11, "\x83g\x83\x89\x83\x93\x83W\x83V\x83\x87\x83\x93\x8e\x9e\x82\xcc\x83u\x83\x8c\x91\xce\x8d\xf4"}, // トランジション時のブレ対策
    {0, Kind::GroupBox, 5, 5, 125, 52, "\x89\xe6\x96\xca\x89\xf0\x91\x9c\x93x"}, // 画面解像度
    {0, Kind::GroupBox, 5, 65, 100, 60, "\x83t\x83\x8b\x83X\x83N\x83\x8a\x81[\x83\x93\x90\xdd\x92\xe8"}, // フルスクリーン設定
    {0, Kind::GroupBox, 105, 65, 115, 60, "\x95`\x89\xe6\x90\xdd\x92\xe8"}, // 描画設定
    {1017, Kind::SunkenText, 5, 130, 210, 30, ""}, // 
};

// Help texts in the order the dialog registers them.
constexpr StartupDialog::HelpRow kHelpRows[] = {
    {1000, "\x89\xe6\x96\xca\x89\xf0\x91\x9c\x93x\x82\xf0\x89\xba\x82\xb0\x82\xe9\x82\xb1\x82\xc6\x82\xc9\x82\xe6\x82\xe8\x95`\x89\xe6\x8f\x88\x97\x9d\x82\xf0\x8cy\x8c\xb8\x82\xb3\x82\xb9\x82\xdc\x82\xb7"},
    {1001, "\x8d\x82\x89\xf0\x91\x9c\x93x\x82\xc5\x95`\x89\xe6\x82\xb7\x82\xe9\x82\xb1\x82\xc6\x82\xc9\x82\xe6\x82\xe8\x82\xab\x82\xea\x82\xa2\x82\xc8\x89\xe6\x96\xca\x82\xc5\x83v\x83\x8c\x83" "C\x82\xc5\x82\xab\x82\xdc\x82\xb7"},
    {1002, "\x89\xf0\x91\x9c\x93x\x82\xf0\x95\xcf\x8dX\x82\xb9\x82\xb8\x82\xc9\x83v\x83\x8c\x83" "C\x82\xb5\x82\xdc\x82\xb7"},
    {1003, "\x82\xd9\x82\xc6\x82\xf1\x82\xc7\x82\xcc\x95`\x89\xe6\x8f\x88\x97\x9d\x82\xf0\x83r\x83" "f\x83I\x83J\x81[\x83h\x82\xc9\x8f\x88\x97\x9d\x82\xb3\x82\xb9\x82\xdc\x82\xb7\n\x83r\x83" "f\x83I\x83J\x81[\x83h\x82\xcc\x90\xab\x94\x5c\x82\xaa\x92\xe1\x82\xa2\x8f\xea\x8d\x87\x82\xcd\x83`\x83" "F\x83" "b\x83N\x82\xf0\x8aO\x82\xb7\x82\xb1\x82\xc6\x82\xf0\x90\x84\x8f\xa7\x82\xb5\x82\xdc\x82\xb7"},
    {1013, "\x95\xa1\x90\x94\x82\xcc\x83t\x83\x8c\x81[\x83\x80\x83o\x83" "b\x83t\x83@\x82\xf0\x8eg\x97p\x82\xb7\x82\xe9\x82\xb1\x82\xc6\x82\xc9\x82\xe6\x82\xe8\x95`\x89\xe6\x8f\x88\x97\x9d\x82\xf0\x8c\xfc\x8f\xe3\x82\xb3\x82\xb9\x82\xdc\x82\xb7\n\x83`\x83" "F\x83" "b\x83N\x82\xb5\x82\xbd\x8f\xea\x8d\x87\x83}\x83" "E\x83X\x83J\x81[\x83\x5c\x83\x8b\x82\xcc\x93\xae\x82\xab\x82\xaa\x93\xdd\x82\xad\x82\xc8\x82\xe9\x8f\xea\x8d\x87\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7\n\x83" "E\x83" "B\x83\x93\x83h\x83" "E\x83\x82\x81[\x83h\x82\xc5\x82\xcd\x94\xbd\x89" "f\x82\xb3\x82\xea\x82\xdc\x82\xb9\x82\xf1"},
    {1014, "\x89\xe6\x96\xca\x82\xcc\x82\xbf\x82\xe7\x82\xc2\x82\xab\x82\xf0\x97}\x82\xa6\x82\xdc\x82\xb7\n\x83" "E\x83" "B\x83\x93\x83h\x83" "E\x83\x82\x81[\x83h\x82\xc5\x82\xcd\x94\xbd\x89" "f\x82\xb3\x82\xea\x82\xdc\x82\xb9\x82\xf1"},
    {1015, "\x8f\x88\x97\x9d\x97\x8e\x82\xbf\x82\xaa\x94\xad\x90\xb6\x82\xb5\x82\xc4\x82\xe0\x95`\x89\xe6\x82\xf0\x83X\x83L\x83" "b\x83v\x82\xb3\x82\xb9\x82\xc8\x82\xa2\x82\xe6\x82\xa4\x82\xc9\x82\xb5\x82\xdc\x82\xb7\n\x83}\x83V\x83\x93\x83X\x83y\x83" "b\x83N\x82\xaa\x92\xe1\x82\xa2\x8f\xea\x8d\x87\x93\xae\x8d\xec\x82\xaa\x95s\x88\xc0\x92\xe8\x82\xc9\x82\xc8\x82\xe9\x8f\xea\x8d\x87\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7\n\x83" "E\x83" "B\x83\x93\x83h\x83" "E\x83\x82\x81[\x83h\x82\xc5\x82\xcd\x94\xbd\x89" "f\x82\xb3\x82\xea\x82\xdc\x82\xb9\x82\xf1"},
    {1016, "\x8eg\x97p\x82\xb7\x82\xe9\x89\xe6\x91\x9c\x82\xf0\x8c\xb8\x90" "F\x82\xb3\x82\xb9\x82\xc8\x82\xa2\x82\xe6\x82\xa4\x82\xc9\x82\xb5\x82\xdc\x82\xb7\n\x83r\x83" "f\x83I\x83\x81\x83\x82\x83\x8a\x82\xaa\x8f\xad\x82\xc8\x82\xa2\x8f\xea\x8d\x87(16MB\x88\xc8\x89\xba\x81j\x83`\x83" "F\x83" "b\x83N\x82\xf0\x8aO\x82\xb7\x82\xb1\x82\xc6\x82\xf0\x90\x84\x8f\xa7\x82\xb5\x82\xdc\x82\xb7"},
    {1005, "\x82\xb1\x82\xcc\x90\xdd\x92\xe8\x82\xc5\x8bN\x93\xae\x82\xb5\x82\xdc\x82\xb7"},
    {1006, "\x8fI\x97\xb9\x82\xb5\x82\xdc\x82\xb7"},
    {1018, "\x89\xe6\x96\xca\x90\xd8\x82\xe8\x91\xd6\x82\xa6\x8e\x9e\x82\xc9\x94\xad\x90\xb6\x82\xb7\x82\xe9\x95`\x89\xe6\x82\xcc\x82\xb8\x82\xea\x82\xf0\x89\xf0\x8f\xc1\x82\xb5\x82\xdc\x82\xb7\nMatrox\x8cn\x83r\x83" "f\x83I\x83J\x81[\x83h(MillenniumG400,450,550\x93\x99)\n\x82\xf0\x8eg\x97p\x82\xb5\x82\xc4\x82\xa2\x82\xe9\x8f\xea\x8d\x87\x82\xcd\x83`\x83" "F\x83" "b\x83N\x82\xb7\x82\xe9\x82\xb1\x82\xc6\x82\xf0\x90\x84\x8f\xa7\x82\xb5\x82\xdc\x82\xb7"},
};
// clang-format on

constexpr const char* kCaption = "\x8bN\x93\xae\x90\xdd\x92\xe8"; // 起動設定
// Shown, with the caption below, when mode enumeration fails in OnInit.
constexpr const char* kNoDirectXText = "DirectX8.1\x82\xaa\x83" "C\x83\x93\x83X\x83g\x81[\x83\x8b\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x89\xc2\x94\x5c\x90\xab\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7";
constexpr const char* kNoDirectXCaption = "\x8f\x89\x8a\xfa\x89\xbb\x83G\x83\x89\x81["; // 初期化エラー
// Shown, with the caption below, when Supports1024 reports false; the dialog then goes on to open
// normally.
constexpr const char* kSlowText = "\x82\xb1\x82\xcc\x8a\xc2\x8b\xab\x82\xc5\x82\xcd\x93\xae\x8d\xec\x82\xaa\x92\x98\x82\xb5\x82\xad\x92\xe1\x89\xba\x82\xb7\x82\xe9\x89\xc2\x94\x5c\x90\xab\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7\n\x82\xb2\x97\xb9\x8f\xb3\x82\xad\x82\xbe\x82\xb3\x82\xa2";
constexpr const char* kSlowCaption = "\x92\x8d\x88\xd3"; // 注意

// Radio buttons by screen mode, and the six flag boxes with whether a check means the flag is set.
constexpr int kRadioOfMode[] = {StartupDialog::kRadioFull16, StartupDialog::kRadioFull32, StartupDialog::kRadioWindow};

} // namespace

// Only a reference is kept, so the settings record must outlive the procedure; OnInit reads it and
// OnCommand writes it.
StartupDialog::StartupDialog(SystemData& settings) : mSettings(settings) {}

// The same table that OnInit walks, in registration order.
std::span<const StartupDialog::HelpRow> StartupDialog::HelpRows() { return kHelpRows; }

dlg::DialogModel StartupDialog::BuildModel() {
    dlg::DialogModel model;
    model.captionSjis = kCaption;
    model.width = kWidth;
    model.height = kHeight;
    // Every control starts enabled and unchecked, in table order, and OnInit adjusts them
    // afterwards.
    for (const ControlRow& row : kControls)
        model.controls.push_back({row.id, row.kind, row.x, row.y, row.width, row.height, row.caption, true, false});
    return model;
}

void StartupDialog::OnInit(dlg::DialogModel& model) {
    TovDirect3D& d3d = TovDirect3D::Get();
    // A nonzero result means the modes could not be enumerated. After the message, the controls
    // stay as built and mHelpTexts is not refilled, so hovering shows no help on a fresh
    // procedure.
    if (d3d.EnumerateModes() != 0) {
        // The controls stay as the resource made them: nothing checked and no help.
        static_cast<void>(platform::os::ShowMessageBox(nullptr, kNoDirectXText, kNoDirectXCaption,
                                                       platform::os::MessageBoxButtons::Ok));
        return;
    }
    // This is only a warning, and the setup below runs the same way afterwards.
    if (!d3d.Supports1024())
        static_cast<void>(
            platform::os::ShowMessageBox(nullptr, kSlowText, kSlowCaption, platform::os::MessageBoxButtons::Ok));
    using Format = TovDirect3D::Format;
    // A radio is enabled only when its format is known; CheckStoredMode relies on these flags.
    model.Find(kRadioFull16)->enabled = d3d.Format16() != Format::Unknown;
    model.Find(kRadioFull32)->enabled = d3d.Format32() != Format::Unknown;
    model.Find(kRadioWindow)->enabled = d3d.DesktopFormat() != Format::Unknown;

    // The load result is ignored, so a failed load leaves whatever values the record already held.
    static_cast<void>(mSettings.Load());
    model.Find(kCheckHardwareTnL)->checked = mSettings.GetUseHardwareTnL();
    model.Find(kCheckMultiBuffer)->checked = mSettings.GetUseMultiBuffering();
    model.Find(kCheckVSync)->checked = mSettings.GetUseVSyncWait();
    // Two boxes are inverted: "no frame skip" is checked when frame skipping is off, and "high
    // spec" when 16-bit textures are off. OnCommand inverts them back.
    model.Find(kCheckNoFrameSkip)->checked = !mSettings.GetUseFrameSkip();
    model.Find(kCheckHighSpec)->checked = !mSettings.GetUse16BitTextuer();
    model.Find(kCheckSpriteOffset)->checked = mSettings.GetUseSpriteOffset();
    CheckStoredMode(model, mSettings.GetScreenMode());
    model.focusId = kStartButton;

    // Help is kept only for controls that exist and are enabled, so hovering over a disabled mode
    // radio shows nothing.
    mHelpTexts.clear();
    for (const HelpRow& row : kHelpRows) {
        if (const dlg::Control* control = model.Find(row.id); control != nullptr && control->enabled)
            mHelpTexts[row.id] = row.text;
    }
}

void StartupDialog::CheckStoredMode(dlg::DialogModel& model, int mode) {
    // A stored mode outside 0..2 leaves every radio unchecked.
    if (mode < 0 || mode > 2)
        return;
    int radio = kRadioOfMode[mode];
    // Suppose the stored mode is 0, the 16-bit radio is disabled and the 32-bit one is enabled:
    // the 32-bit radio gets checked. A radio value of 0 marks "none found", since no radio id is
    // 0, so with all three disabled nothing is checked.
    if (!model.Find(radio)->enabled) {
        // The first mode this machine can show, rather than one that is disabled as well.
        radio = 0;
        for (const int candidate : kRadioOfMode) {
            if (model.Find(candidate)->enabled) {
                radio = candidate;
                break;
            }
        }
        if (radio == 0)
            return;
    }
    // The chosen radio is checked and the other two are unchecked.
    for (const int candidate : kRadioOfMode)
        model.Find(candidate)->checked = candidate == radio;
}

void StartupDialog::OnHover(dlg::DialogModel& model, int controlId) {
    dlg::Control* help = model.Find(kHelpLine);
    const auto found = mHelpTexts.find(controlId);
    // A control without help clears the line and forgets the last control, so coming back to a
    // control writes its text again.
    if (found == mHelpTexts.end()) {
        help->captionSjis.clear();
        mLastHelpControl = 0;
        return;
    }
    // Staying on the same control leaves the line untouched.
    if (found->first == mLastHelpControl)
        return;
    help->captionSjis = found->second;
    mLastHelpControl = found->first;
}

int StartupDialog::OnCommand(dlg::DialogModel& model, int id) {
    // The start button and the dialog's OK id both store the choices.
    if (id == kStartButton || id == dlg::kIdOk) {
        // The mode of each checked radio is stored in turn; with none checked, the stored screen
        // mode is kept.
        for (int mode = 0; mode < 3; ++mode) {
            if (model.Find(kRadioOfMode[mode])->checked)
                mSettings.SetScreenMode(mode);
        }
        mSettings.SetUseHardwareTnL(model.Find(kCheckHardwareTnL)->checked);
        mSettings.SetUseMultiBuffering(model.Find(kCheckMultiBuffer)->checked);
        mSettings.SetUseVSyncWait(model.Find(kCheckVSync)->checked);
        // These two are inverted back, matching OnInit.
        mSettings.SetUseFrameSkip(!model.Find(kCheckNoFrameSkip)->checked);
        mSettings.SetUse16BitTextuer(!model.Find(kCheckHighSpec)->checked);
        mSettings.SetUseSpriteOffset(model.Find(kCheckSpriteOffset)->checked);
        // Only the record in memory changes here; no save call is made.
        return kEndStart;
    }
    // Quit and cancel both go through OnClose, so the settings are not written.
    if (id == kQuitButton || id == dlg::kIdCancel)
        return OnClose(model);
    // Any other command id returns 0.
    return 0;
}

int StartupDialog::OnClose(dlg::DialogModel&) {
    // Quitting releases the Direct3D object before kEndQuit is returned.
    TovDirect3D::Get().Unload();
    return kEndQuit;
}

int StartupDialog::Show(SystemData& settings) {
    StartupDialog procedure(settings);
    dlg::DialogModel model = BuildModel();
    // The procedure lives on the stack for the whole run, and RunDialog's result is used as the
    // end code.
    const int endCode = dlg::RunDialog(model, procedure);
    // A result of 0 means the dialog could not be shown, and start is returned so that the game
    // runs with the stored settings.
    if (endCode == 0) {
        TovLog::Write("StartupDialog: the dialog could not be shown; the stored settings start the game");
        return kEndStart;
    }
    return endCode;
}
