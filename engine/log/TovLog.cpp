#include "engine/log/TovLog.h"

#include "engine/log/TovFormat.h"

#include <cstdio>
#include <mutex>

namespace {

struct LogState {
    std::mutex lock;
    std::string fileName;
};

// Constructed on first use, so that logging from other static initialisers is safe.
LogState& State() {
    static LogState state;
    return state;
}

} // namespace

void TovLog::OpenLogFile(const char* name) {
    SetFileName(name != nullptr ? name : kDefaultFileName, true);
}

void TovLog::SetFileName(const char* name, bool deleteOld) {
    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.fileName = name != nullptr ? name : "";
    if (deleteOld && !state.fileName.empty())
        std::remove(state.fileName.c_str());
}

std::string TovLog::GetFileName() {
    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.fileName;
}

void TovLog::Write(const char* text) {
    if (text == nullptr)
        text = "";
    // The line is built first so that it reaches the file in one write. A CR LF already in the text
    // stays one line end rather than becoming CR CR LF.
    std::string line;
    std::string plainLine; // LF line ends, for standard error
    char previous = '\0';
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\n' && previous != '\r')
            line += '\r';
        line += *p;
        if (*p != '\r' || p[1] != '\n')
            plainLine += *p;
        previous = *p;
    }
    if (previous != '\n') {
        if (previous != '\r')
            line += '\r';
        line += '\n';
        plainLine += '\n';
    }

    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    if (state.fileName.empty()) {
        std::fwrite(plainLine.data(), 1, plainLine.size(), stderr);
        return;
    }
    std::FILE* file = std::fopen(state.fileName.c_str(), "ab");
    if (file == nullptr)
        return; // an unwritable log swallows the message
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
}

void TovLog::Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    VPrintf(format, args);
    va_end(args);
}

void TovLog::VPrintf(const char* format, va_list args) {
    char buffer[kMaxMessage + 1];
    TovFormatV(buffer, sizeof buffer, format, args);
    Write(buffer);
}
