/*
 * Formats platform error lines and hands each to the installed sink, or to standard error when
 * none is set; the sink pointer is atomic.
 */
#include "platform/os/PlatformLog.h"

#include <atomic>
#include <cstdio>

namespace platform::os {
namespace {
std::atomic<LogSink> gSink{nullptr};
} // namespace

void SetLogSink(LogSink sink) {
    gSink.store(sink);
}

bool HasLogSink() {
    return gSink.load() != nullptr;
}

void LogError(const char* format, ...) {
    // vsnprintf truncates to 507 characters and always terminates the string.
    char line[508];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (LogSink sink = gSink.load())
        sink(line);
    else
        std::fprintf(stderr, "%s\n", line);
}

} // namespace platform::os
