/*
 * Checks an address and then either passes it to an installed launcher or starts xdg-open with the
 * address as its single argument. The child process is reaped on a detached thread.
 */
#include "platform/os/Browser.h"

#include "platform/os/PlatformLog.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform::os {
namespace {

std::function<bool(const std::string&)>& Launcher() {
    static std::function<bool(const std::string&)> launcher;
    return launcher;
}

bool SpawnXdgOpen(const std::string& url) {
    // posix_spawnp takes non-const argv strings, so writable copies are kept alive until the spawn
    // returns.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error number instead of setting errno.
    const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        LogError("browser start failed: %s", std::strerror(error));
        return false;
    }
    // xdg-open returns quickly; reap it off the main thread so no zombie stays behind.
    std::thread([child]() {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

} // namespace

bool IsOpenableUrl(const std::string& url) {
    const bool http = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!http || url.size() > 2048)
        return false;
    // Refuses spaces, control bytes, DEL and every non-ASCII byte, so any other character must
    // already be percent-encoded.
    for (unsigned char c : url) {
        if (c <= 0x20 || c >= 0x7F)
            return false;
    }
    return true;
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        LogError("browser: address refused: %s", url.c_str());
        return false;
    }
    if (Launcher())
        return Launcher()(url);
    return SpawnXdgOpen(url);
}

void SetUrlLauncher(std::function<bool(const std::string& url)> launcher) {
    Launcher() = std::move(launcher);
}

} // namespace platform::os
