#include "updater/UpdateDialogs.h"

#include "engine/log/TovLog.h"
#include "platform/text/ShiftJis.h"

#include <cstdio>

using platform::os::MessageBoxAnswer;
using platform::os::MessageBoxButtons;

MessageBoxAnswer TextUpdateDialogs::Show(const std::string& textSjis, const std::string& captionSjis,
                                         MessageBoxButtons buttons) {
    std::fprintf(stderr, "[%s] %s\n", platform::text::SjisToUtf8(captionSjis).c_str(),
                 platform::text::SjisToUtf8(textSjis).c_str());
    // The log file keeps the game's own encoding, as the boxes' lines there do. Without a file the log is
    // standard error, which already has the text.
    if (!TovLog::GetFileName().empty())
        TovLog::Write(("updater: [" + captionSjis + "] " + textSjis).c_str());
    return platform::os::UnansweredBoxAnswer(buttons);
}
