/*
 * Opens one loose file for writing after ResolveForWrite has mapped its name. The game's creation
 * rule becomes a platform open mode, and writes and seeks go straight to the handle. mOpen records
 * whether Open succeeded; every other call checks it first, and Open closes any earlier file
 * before it starts.
 */
#include "engine/file/TovFileWrite.h"

#include <string>

#include "engine/file/TovFileName.h"
#include "engine/log/TovLog.h"

namespace {

platform::fs::OpenMode ModeOf(TovCreationDisposition disposition) {
    switch (disposition) {
    case TovCreationDisposition::CreateNew:
        return platform::fs::OpenMode::WriteCreateNew;
    case TovCreationDisposition::CreateAlways:
        return platform::fs::OpenMode::WriteCreateAlways;
    case TovCreationDisposition::OpenExisting:
        return platform::fs::OpenMode::WriteOpenExisting;
    case TovCreationDisposition::OpenAlways:
        return platform::fs::OpenMode::WriteOpenAlways;
    case TovCreationDisposition::TruncateExisting:
        return platform::fs::OpenMode::WriteTruncateExisting;
    }
    // A value outside the enumeration falls back to opening an existing file only.
    return platform::fs::OpenMode::WriteOpenExisting;
}

} // namespace

TovFileWrite::~TovFileWrite() {
    Close();
}

int TovFileWrite::Open(const char* name, TovCreationDisposition disposition) {
    Close();
    if (name == nullptr)
        return kFailed;
    std::string host;
    const auto resolved = TovFileName::ResolveForWrite(name, host);
    if (resolved == TovFileName::kRefused) {
        TovLog::Printf("%s: refused file name for writing (absolute or outside the game folder)", name);
        return kFailed;
    }
    // A missing folder on the way (kNotFound) also gives kFailed, and nothing is created.
    if (resolved != TovFileName::kOk || !mHandle.Open(host.c_str(), ModeOf(disposition)))
        return kFailed;
    mOpen = true;
    return kOk;
}

int TovFileWrite::Write(const void* buffer, std::uint32_t n) {
    if (!mOpen)
        return kFailed;
    // A zero-length write succeeds even with a null buffer.
    if (n == 0)
        return kOk;
    if (buffer == nullptr)
        return kShortWrite;
    return mHandle.Write(buffer, n) == static_cast<std::int64_t>(n) ? kOk : kShortWrite;
}

int TovFileWrite::Seek(int distance, int method) {
    if (!mOpen)
        return kFailed;
    // An unknown method is ignored with kOk, and the handle's own seek result is dropped as well.
    if (method < 0 || method > 2)
        return kOk;
    const auto from = method == 0   ? platform::fs::SeekFrom::Begin
                      : method == 2 ? platform::fs::SeekFrom::End
                                    : platform::fs::SeekFrom::Current;
    (void)mHandle.Seek(distance, from);
    return kOk;
}

bool TovFileWrite::Close() {
    if (!mOpen)
        return false;
    // mOpen is cleared first, so a failed close still leaves the writer closed.
    mOpen = false;
    return mHandle.Close();
}
