/*
 * Shows a message box in one of three ways: an installed handler, else the program's own dialog
 * when a display exists, else standard error and the log. The last way ends with the careful
 * answer.
 */
#include "platform/os/MessageBox.h"

#include "platform/dialog/MessageBoxModel.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/Window.h"
#include "platform/text/ShiftJis.h"

#include <cstdio>

namespace platform::os {
namespace {

std::function<MessageBoxAnswer(const MessageBoxRequest&)>& Handler() {
    static std::function<MessageBoxAnswer(const MessageBoxRequest&)> handler;
    return handler;
}

} // namespace

// Ok leaves the switch, so a one-button box, and any value outside the enum, answers Ok.
MessageBoxAnswer UnansweredBoxAnswer(MessageBoxButtons buttons) {
    switch (buttons) {
    case MessageBoxButtons::YesNo:
        return MessageBoxAnswer::No;
    case MessageBoxButtons::OkCancel:
        return MessageBoxAnswer::Cancel;
    case MessageBoxButtons::Ok:
        break;
    }
    return MessageBoxAnswer::Ok;
}

MessageBoxAnswer ShowMessageBox(Window* owner, const std::string& textSjis, const std::string& captionSjis,
                                MessageBoxButtons buttons) {
    if (Handler())
        return Handler()(MessageBoxRequest{textSjis, captionSjis, buttons});

    if (HasDisplay()) {
        const dialog::MessageBoxModel model = dialog::BuildMessageBox(textSjis, captionSjis, buttons);
        // A native handle is passed only for a window that exists and is not destroyed; otherwise
        // the box has no owner.
        void* ownerWindow =
            (owner != nullptr && owner->IsCreated() && !owner->IsDestroyed()) ? owner->NativeHandle() : nullptr;
        std::string error;
        // A nonzero result is taken as the answer value itself; 0 means the box was not shown and
        // error says why.
        if (const int answer = dialog::RunMessageBox(model, ownerWindow, error); answer != 0)
            return static_cast<MessageBoxAnswer>(answer);
        LogError("message box could not be shown: %s", error.c_str());
    }
    // Also reached when a display exists but the dialog failed; the text is converted to UTF-8
    // only for standard error.
    std::fprintf(stderr, "[%s] %s\n", text::SjisToUtf8(captionSjis).c_str(), text::SjisToUtf8(textSjis).c_str());
    // The log keeps the game's own encoding; without a log yet, standard error already has the text.
    if (HasLogSink())
        LogError("message box [%s] %s", captionSjis.c_str(), textSjis.c_str());
    return UnansweredBoxAnswer(buttons);
}

void SetMessageBoxHandler(std::function<MessageBoxAnswer(const MessageBoxRequest&)> handler) {
    Handler() = std::move(handler);
}

} // namespace platform::os
