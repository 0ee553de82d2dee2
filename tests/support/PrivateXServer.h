#pragma once
// An Xvfb of the test's own, on a display number it chooses itself (-displayfd), so that runs beside each
// other never meet; it ends with the test program, also when an X error ends that at once, and keeps none of
// its output streams open.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

inline bool XvfbInstalled() {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string dir = rest.substr(0, colon);
        if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0)
            return true;
        rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
    }
    return false;
}

class PrivateXServer {
public:
    PrivateXServer() = default;
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    ~PrivateXServer() {
        if (mPid <= 0)
            return;
        kill(mPid, SIGTERM);
        int status = 0;
        waitpid(mPid, &status, 0);
    }

    // The display name (":N"), or empty when the server did not start (why in error).
    std::string Start(std::string& error) {
        int fds[2];
        if (pipe(fds) != 0) {
            error = "no pipe";
            return {};
        }
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",       "-displayfd", fd.c_str(), "-screen", "0",
                              "800x600x24", "-nolisten",  "tcp",      nullptr};
        mPid = fork();
        if (mPid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execvp("Xvfb", const_cast<char* const*>(argv));
            _exit(127);
        }
        close(fds[1]);
        if (mPid < 0) {
            close(fds[0]);
            mPid = 0;
            error = "Xvfb could not be started";
            return {};
        }
        // The number arrives once the server listens; the deadline only catches a hang.
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 200) <= 0)
                continue;
            char c = 0;
            if (read(fds[0], &c, 1) <= 0 || c == '\n')
                break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            error = "Xvfb named no display within 30 s";
            return {};
        }
        return ":" + number;
    }

private:
    pid_t mPid = 0;
};
