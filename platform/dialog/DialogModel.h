#pragma once
// A dialog as plain data: its caption, size in dialog units and controls (push buttons, auto radio
// buttons, auto check boxes, group boxes, a sunken text line). The dialog procedure above the platform
// layer edits this model; the dialog window draws it and turns input into the procedure's calls.
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::dialog {

enum class ControlKind : std::uint8_t { PushButton, RadioButton, CheckBox, GroupBox, SunkenText };

struct Control {
    int id = 0; // 0: not addressable (group boxes)
    ControlKind kind = ControlKind::PushButton;
    int x = 0, y = 0, width = 0, height = 0; // dialog units
    std::string captionSjis;                 // "&&" shows one "&"
    bool enabled = true;
    bool checked = false;
};

// Command ids the keyboard sends: Enter and Escape.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
// Pixels per dialog unit.
inline constexpr double kPixelsPerUnit = 1.5;

struct DialogModel {
    std::string captionSjis;
    int width = 0, height = 0; // dialog units
    std::vector<Control> controls;
    int focusId = 0;

    Control* Find(int id);
    const Control* Find(int id) const;
    // The addressable control under a point in dialog pixels; 0 for the background.
    int HitTest(int pixelX, int pixelY) const;
    int PixelWidth() const;
    int PixelHeight() const;
};

// The dialog procedure: what the dialog does with its messages. An end code other than 0 closes it.
class DialogProcedure {
public:
    virtual ~DialogProcedure() = default;
    virtual void OnInit(DialogModel& model) = 0;
    // The pointer rests on a control (its id) or on the background (0).
    virtual void OnHover(DialogModel& model, int controlId) = 0;
    // A push button, Enter (kIdOk) or Escape (kIdCancel); returns an end code or 0.
    virtual int OnCommand(DialogModel& model, int id) = 0;
    // The window's close button; returns an end code or 0.
    virtual int OnClose(DialogModel& model) = 0;
};

// Clicks on auto controls: a radio button checks itself and clears the dialog's other radios; a check box
// toggles. Disabled controls take no click. True when the control was an auto control.
bool ClickAutoControl(DialogModel& model, int id);

// Draws the dialog into width x height A8R8G8B8 pixels, rows top first.
std::vector<std::uint32_t> RenderDialog(const DialogModel& model, int& width, int& height);

// Runs the dialog modally in a window of its own, centred on the screen; returns the end code (0 when no
// window could be shown).
int RunDialog(DialogModel& model, DialogProcedure& procedure);

} // namespace platform::dialog
