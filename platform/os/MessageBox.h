#pragma once
// Message boxes with Shift-JIS text. Main thread only. When a display exists the program draws the box
// itself (platform/dialog/MessageBoxModel.h); otherwise (and when a box cannot be shown) the text goes to
// standard error in UTF-8 and to the platform log, and the answer is the careful one (no/cancel). A stop
// request (SIGINT, SIGTERM) ends a shown box with the careful answer too. Tests replace the box with a
// recorder.

#include <cstdint>
#include <functional>
#include <string>

namespace platform::os {

class Window;

enum class MessageBoxButtons : std::uint8_t { Ok, OkCancel, YesNo };

// Answers keep the values the callers compare against.
enum class MessageBoxAnswer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageBoxRequest {
    std::string textSjis;
    std::string captionSjis;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
};

// owner may be null. Returns the button chosen.
MessageBoxAnswer ShowMessageBox(Window* owner, const std::string& textSjis, const std::string& captionSjis,
                                MessageBoxButtons buttons);

// The answer of a box nobody can see: the careful one (No, Cancel, or Ok for a box with one button).
MessageBoxAnswer UnansweredBoxAnswer(MessageBoxButtons buttons);

// Replaces every box by handler (an empty function restores the real boxes).
void SetMessageBoxHandler(std::function<MessageBoxAnswer(const MessageBoxRequest&)> handler);

} // namespace platform::os
