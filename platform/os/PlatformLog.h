#pragma once
// Error lines of the platform layer. The layer sits below the engine log, so the engine installs a sink
// that forwards to it; until then lines go to standard error. Safe from any thread.

#include <cstdarg>

namespace platform::os {

using LogSink = void (*)(const char* line);

// Installs the sink (nullptr restores standard error). Install it before other threads start.
void SetLogSink(LogSink sink);
// True once a sink is installed (lines no longer go to standard error).
bool HasLogSink();

// printf-style; the line is cut at 507 characters.
void LogError(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace platform::os
