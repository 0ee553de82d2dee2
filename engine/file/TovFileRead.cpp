#include "engine/file/TovFileRead.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/file/TovFileName.h"
#include "engine/file/TovPackFileLoader.h"
#include "engine/log/TovLog.h"

namespace {

// Why the loose entry of this name cannot be read, as "host path: reason", or empty when nothing of that name
// is there (no such entry, or no folder on the way): a save or settings file that is there must not pass for
// an absent one, which the game would replace. `openError` is the errno of a failed open, 0 when none was tried.
std::string WhyUnreadable(const char* name, int openError) {
    std::string host;
    if (TovFileName::ResolveForWrite(name, host) != TovFileName::kOk)
        return {};
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(host, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return {};
    if (ec)
        return host + ": " + ec.message();
    if (std::filesystem::is_directory(status))
        return host + ": a folder, not a file";
    if (!std::filesystem::is_regular_file(status))
        return host + ": not a regular file";
    if (openError != 0 && openError != ENOENT)
        return host + ": " + std::generic_category().message(openError);
    return host + ": cannot be opened";
}

} // namespace

TovFileRead::~TovFileRead() {
    Close();
}

int TovFileRead::Open(const char* name) {
    Close();
    if (name == nullptr)
        return kNotFound;
    std::string host;
    const auto resolved = TovFileName::ResolveForRead(name, host);
    if (resolved == TovFileName::kRefused) {
        TovLog::Printf("%s: refused file name (absolute or outside the game folder)", name);
        return kNotFound;
    }
    int openError = 0;
    if (resolved == TovFileName::kOk) {
        errno = 0;
        if (mHandle.Open(host.c_str(), platform::fs::OpenMode::Read)) {
            const std::int64_t size = mHandle.Size();
            if (size >= 0 && size <= static_cast<std::int64_t>(UINT32_MAX)) {
                mSize = static_cast<std::uint32_t>(size);
                mOpen = true;
                return kOk;
            }
            TovLog::Printf("%s: file too large to read", name);
            mHandle.Close();
            return kUnreadable;
        }
        openError = errno;
    }
    std::uint32_t size = 0;
    if (TovPackFileLoader::GetInstance().FindFile(name, mHandle, size) == TovPackFileLoader::kFound) {
        if (resolved == TovFileName::kOk) {
            if (const std::string why = WhyUnreadable(name, openError); !why.empty())
                TovLog::Printf("%s: the loose file cannot be read (%s); the archive's copy is read", name, why.c_str());
        }
        mSize = size;
        mInPack = true;
        mOpen = true;
        return kOk;
    }
    // Looked for only once the packs have no such entry: the look costs a second walk of the folders.
    if (const std::string why = WhyUnreadable(name, openError); !why.empty()) {
        TovLog::Printf("%s: there but cannot be read (%s)", name, why.c_str());
        return kUnreadable;
    }
    return kNotFound;
}

int TovFileRead::Load(const char* name) {
    Close();
    if (const int opened = Open(name); opened != kOk)
        return opened;
    if (!mData.Allocate(static_cast<std::size_t>(mSize) + 1)) {
        TovLog::Printf("%s: no memory to load %u bytes", name, mSize);
        Close();
        return kShortRead;
    }
    const std::int64_t got = mHandle.Read(mData.Get(), mSize);
    mHandle.Close();
    if (got != static_cast<std::int64_t>(mSize)) {
        Close();
        return kShortRead;
    }
    mData[mSize] = 0;
    mPosition = mSize;
    return kOk;
}

int TovFileRead::Read(void* buffer, std::uint32_t n) {
    if (!mOpen || buffer == nullptr || !mHandle.IsOpen())
        return 0;
    // A loose file may have been sought past its end; nothing is left to read there.
    const std::uint32_t left = mPosition < mSize ? mSize - mPosition : 0;
    if (n > left)
        n = left;
    if (n > static_cast<std::uint32_t>(INT32_MAX))
        n = static_cast<std::uint32_t>(INT32_MAX);
    if (n == 0)
        return 0;
    const std::int64_t got = mHandle.Read(buffer, n);
    if (got <= 0)
        return 0;
    mPosition += static_cast<std::uint32_t>(got);
    return static_cast<int>(got);
}

int TovFileRead::Seek(int distance, int method) {
    if (!mOpen || !mHandle.IsOpen())
        return 0;
    if (method < 0 || method > 2)
        return 0;
    if (!mInPack) {
        const auto from = method == 0   ? platform::fs::SeekFrom::Begin
                          : method == 2 ? platform::fs::SeekFrom::End
                                        : platform::fs::SeekFrom::Current;
        const std::int64_t before = mHandle.Seek(0, platform::fs::SeekFrom::Current);
        const std::int64_t target = mHandle.Seek(distance, from);
        if (target > static_cast<std::int64_t>(UINT32_MAX)) {
            (void)mHandle.Seek(before, platform::fs::SeekFrom::Begin); // positions are 32-bit
            return 0;
        }
        if (target >= 0)
            mPosition = static_cast<std::uint32_t>(target);
        return 0;
    }
    std::int64_t move = 0;
    if (method == 0)
        move = static_cast<std::int64_t>(distance) - mPosition;
    else if (method == 1)
        move = distance; // from the current position, as a loose file does (Rewind relies on it)
    else
        move = static_cast<std::int64_t>(distance) + mSize - mPosition;
    const std::int64_t target = static_cast<std::int64_t>(mPosition) + move;
    if (target < 0 || target > static_cast<std::int64_t>(mSize))
        return 0;
    if (mHandle.Seek(move, platform::fs::SeekFrom::Current) >= 0)
        mPosition = static_cast<std::uint32_t>(target);
    return 0;
}

void TovFileRead::Close() {
    if (!mOpen)
        return;
    mHandle.Close();
    mOpen = false;
    mInPack = false;
    mPosition = 0;
    mSize = 0;
}

void TovFileRead::Rewind() {
    Seek(-static_cast<int>(mPosition), 1);
}
