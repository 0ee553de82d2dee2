#pragma once
// The update program's only way of talking to the user: message boxes with Shift-JIS texts, or their texts
// alone for scripted runs. Main thread only.

#include "platform/os/MessageBox.h"

#include <string>

class UpdateDialogs {
public:
    virtual ~UpdateDialogs() = default;
    // The answer chosen; a box that cannot be shown answers no (Ok for a box with one button).
    virtual platform::os::MessageBoxAnswer Show(const std::string& textSjis, const std::string& captionSjis,
                                                platform::os::MessageBoxButtons buttons) = 0;
};

// Boxes without an owner window; without a display the text goes to standard error.
class SystemUpdateDialogs : public UpdateDialogs {
public:
    platform::os::MessageBoxAnswer Show(const std::string& textSjis, const std::string& captionSjis,
                                        platform::os::MessageBoxButtons buttons) override {
        return platform::os::ShowMessageBox(nullptr, textSjis, captionSjis, buttons);
    }
};

// No box even where a display exists, for scripted runs: a box would wait for a click nobody gives. The text
// goes to standard error in UTF-8 (as a box's does without a display) and to the log file, when one is open;
// the answer is the one of a box that cannot be shown.
class TextUpdateDialogs : public UpdateDialogs {
public:
    platform::os::MessageBoxAnswer Show(const std::string& textSjis, const std::string& captionSjis,
                                        platform::os::MessageBoxButtons buttons) override;
};
