#pragma once
// Opens a web page in the user's browser: `xdg-open` started directly (no shell), so the address can
// never become part of a command. Tests replace the launcher with a recorder. Main thread only.

#include <functional>
#include <string>

namespace platform::os {

// Refuses (false, logged) anything but an http or https address of printable characters; otherwise
// starts the browser and returns whether the start succeeded.
[[nodiscard]] bool OpenUrl(const std::string& url);

// True for the addresses OpenUrl accepts.
bool IsOpenableUrl(const std::string& url);

// Replaces the launcher behind OpenUrl (called only with accepted addresses); an empty function
// restores xdg-open.
void SetUrlLauncher(std::function<bool(const std::string& url)> launcher);

} // namespace platform::os
