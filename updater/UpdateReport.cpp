/*
 * Formats one problem message with printf rules, then writes it to standard error and to the
 * engine log, each with its own prefix.
 */
#include "updater/UpdateReport.h"

#include "engine/log/TovLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

void ReportUpdateProblem(const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    // Text longer than 1023 bytes is cut short, and the buffer always stays terminated.
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    std::fprintf(stderr, "duskwillows-updater: %s\n", text);
    TovLog::Write((std::string("updater: ") + text).c_str());
}
