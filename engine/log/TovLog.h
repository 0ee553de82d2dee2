#pragma once
// The engine log: one text file, opened, appended to and closed for every message; each message is one
// CR LF terminated line. Until a file is chosen (and whenever the name is empty) messages go to standard
// error as LF terminated lines, so tools and tests report refusal reasons without leaving files behind.
// Safe from any thread: a message is written whole under a process-wide lock, so lines from different
// threads never interleave.

#include <cstdarg>
#include <string>

class TovLog {
public:
    // Longest formatted message of Printf; longer output is cut.
    static constexpr int kMaxMessage = 507;

    // The game's own log file, kDefaultFileName in the current folder.
    static constexpr const char* kDefaultFileName = "TovSDKlog.txt";

    // Starts the game's log: clears the file (name, or kDefaultFileName when null) and sends every
    // later message to it. The game's start-up calls this once, after making the program folder
    // current; tools never do, so running one leaves a game's log alone.
    static void OpenLogFile(const char* name = nullptr);

    // Stores the file name (empty: standard error); with deleteOld a file of that name is deleted
    // (a missing one is no error).
    static void SetFileName(const char* name, bool deleteOld);
    static std::string GetFileName();

    // Appends text as one line: every LF becomes CR LF and a line end is added when missing.
    static void Write(const char* text);

    // Formats with TovFormat (no floating point) into at most kMaxMessage characters, then Write.
    static void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void VPrintf(const char* format, va_list args);
};
