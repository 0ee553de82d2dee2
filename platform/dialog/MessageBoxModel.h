#pragma once
// A message box drawn by the program itself, with the start-up dialog's look and our own Japanese font:
// the text, wrapped, above a row of push buttons. The buttons are a DialogModel whose control ids are the
// answers; the window that runs it is RunMessageBox. Main thread only.

#include "platform/dialog/DialogModel.h"
#include "platform/os/MessageBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::dialog {

struct MessageBoxModel {
    DialogModel dialog;                 // caption, size, buttons (id: the answer), focus on the default
    std::vector<std::string> linesSjis; // the text as wrapped
    int textX = 0, textY = 0;           // pixels
    int lineHeight = 0;
    int enterAnswer = 0;   // Enter: the default button
    int carefulAnswer = 0; // Escape, the close button and a stop request
};

// Lays the box out: explicit line breaks ("\n", "\r\n") are kept and long lines wrap between characters.
MessageBoxModel BuildMessageBox(const std::string& textSjis, const std::string& captionSjis,
                                os::MessageBoxButtons buttons);

// Draws the box into width x height A8R8G8B8 pixels, rows top first.
std::vector<std::uint32_t> RenderMessageBox(const MessageBoxModel& model, int& width, int& height);

// Shows the box in a window of its own, modal for ownerWindow (an SDL window, may be null), until a button,
// Enter, Escape, the close button or a stop request answers it. Returns the answer; 0 when no window could
// be shown (error says why).
int RunMessageBox(const MessageBoxModel& model, void* ownerWindow, std::string& error);

} // namespace platform::dialog
