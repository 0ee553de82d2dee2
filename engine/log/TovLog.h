#pragma once
// The engine log: one text file, opened, appended to and closed for every message; each message is one
// CR LF terminated line. Safe from any thread: a message is written whole under a process-wide lock, so
// lines from different threads never interleave.

#include <cstdarg>
#include <string>

class TovLog {
public:
    // Longest formatted message of Printf; longer output is cut.
    static constexpr int kMaxMessage = 507;

    // Stores the file name; with deleteOld a file of that name is deleted (a missing one is no error).
    static void SetFileName(const char* name, bool deleteOld);
    static std::string GetFileName();

    // Appends text as one line: every LF becomes CR LF and a line end is added when missing.
    static void Write(const char* text);

    // Formats with TovFormat (no floating point) into at most kMaxMessage characters, then Write.
    static void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void VPrintf(const char* format, va_list args);
};
