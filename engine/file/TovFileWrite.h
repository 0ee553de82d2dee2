#pragma once
// Writing of one loose file with the creation rule the caller names. The name follows the
// loose-file rules ("\" separates folders, an existing case variant is reused, absolute and
// climbing names are refused). Saves and settings use TovSafeWriter instead, which never
// leaves a half-written file behind.
// Threading: one writer per thread.

#include <cstdint>

#include "platform/fs/File.h"

// How Open treats an existing or missing file (values as the game passes them).
enum class TovCreationDisposition : int {
    CreateNew = 1,        // fails when the file exists
    CreateAlways = 2,     // creates, or empties an existing file
    OpenExisting = 3,     // fails when the file is missing
    OpenAlways = 4,       // opens, or creates a missing file
    TruncateExisting = 5, // empties an existing file; fails when it is missing
};

class TovFileWrite {
public:
    enum Result : int { kOk = 0, kFailed = 1, kShortWrite = 2 };

    TovFileWrite() = default;
    virtual ~TovFileWrite();
    TovFileWrite(const TovFileWrite&) = delete;
    TovFileWrite& operator=(const TovFileWrite&) = delete;

    [[nodiscard]] virtual int Open(const char* name, TovCreationDisposition disposition);
    // 1 when not open, 2 when fewer than n bytes were written, else 0.
    [[nodiscard]] virtual int Write(const void* buffer, std::uint32_t n);
    // Method 0 from the start, 1 from the current position, 2 from the end; 1 when not open.
    virtual int Seek(int distance, int method);
    // Closes the file; false when nothing was open or the close failed.
    virtual bool Close();

    bool IsOpen() const { return mOpen; }

private:
    platform::fs::File mHandle;
    bool mOpen = false;
};
