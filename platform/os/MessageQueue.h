#pragma once
// The message pump: input from the current event source becomes window messages with the numbers and
// parameters of Messages.h, delivered to the main window's procedure. Peek, Dispatch and Wait are main
// thread only; PostMessage and PostQuitMessage are safe from any thread.

#include "platform/os/EventSource.h"
#include "platform/os/Messages.h"

#include <cstdint>
#include <functional>

namespace platform::os {

// Takes (remove) or looks at the next message of any window. Posted messages and input come first; the
// quit message is returned once nothing else is waiting. False when no message is waiting.
[[nodiscard]] bool PeekMessage(WindowMessage& out, bool remove);
// Kept for the loop's shape: key messages need no translation here.
inline void TranslateMessage(const WindowMessage&) {}
// Calls the target window's procedure; 0 for the quit message or a window that is gone.
std::intptr_t DispatchMessage(const WindowMessage& message);
// Blocks until a message is waiting or a stop is requested (or a scripted source has nothing more).
void WaitMessage();

// Queues a message for window (safe from any thread); false when window is null.
bool PostMessage(Window* window, std::uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
// Asks the loop to end: Message::Quit with exitCode in wParam follows the messages already waiting.
void PostQuitMessage(int exitCode);

// Drops the messages waiting for window (it is being destroyed).
void DropMessagesFor(const Window* window);

// Drops every waiting message and a pending quit (a test starts clean).
void ClearMessageQueue();

// Receives the input method's events (composition and committed text) as the pump meets them; the text
// input box installs it. An empty function drops them.
void SetTextEventSink(std::function<void(const InputEvent&)> sink);

} // namespace platform::os
