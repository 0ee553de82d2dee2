/*
 * Carries out the crash-safe replacement. Begin resolves the game name to a host path and creates
 * a uniquely named temporary file beside it. Write appends bytes to that file. Commit flushes it,
 * closes it, renames it over the target and then flushes the folder. Each failure path goes
 * through Abort, which closes the file and deletes the temporary one, so mTemp holds a path only
 * while a temporary file of this writer may exist. TovSweepSafeWriteLeftovers deletes temporaries
 * that interrupted writes left behind.
 */
#include "engine/file/TovSafeWrite.h"

#include "engine/file/TovFileName.h"
#include "engine/log/TovLog.h"

#include <filesystem>
#include <system_error>

namespace {

// Gives the folder part of a host path for SyncFolder: "data/save.bin" gives "data", "/x" gives
// "/", and a name without a slash gives an empty string.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace

// An uncommitted writer's temporary file is deleted here; after a successful Commit, mTemp is
// already empty and only the closed file is touched.
TovSafeWriter::~TovSafeWriter() {
    Abort();
}

// Aborts first, so a writer begun again mid-write deletes its previous temporary file; mFailed is
// reset because it belongs to the old write.
TovSafeWriter::Result TovSafeWriter::Begin(const char* name) {
    Abort();
    mFailed = false;
    mName = name != nullptr ? name : "";
    if (TovFileName::ResolveForWrite(mName, mTarget) != TovFileName::kOk) {
        TovLog::Printf("%s: refused file name for writing", mName.c_str());
        mTarget.clear();
        return kRefusedName;
    }
    // CreateUnique fills mTemp with the temporary path beside mTarget; on failure mTemp is cleared
    // so a later Abort removes nothing.
    if (!mFile.CreateUnique(mTarget, mTemp)) {
        TovLog::Printf("%s: cannot create a temporary file beside it; nothing was written", mName.c_str());
        mTemp.clear();
        return kCannotCreate;
    }
    return kOk;
}

// Once a write fails, mFailed stays set until the next Begin, so a partial file can never be
// committed. Zero bytes succeed without touching the file or checking data.
TovSafeWriter::Result TovSafeWriter::Write(const void* data, std::size_t size) {
    if (!mFile.IsOpen() || mFailed)
        return kWriteFailed;
    if (size == 0)
        return kOk;
    if (data == nullptr || mFile.Write(data, size) != static_cast<std::int64_t>(size)) {
        TovLog::Printf("%s: write failed; the old file is kept", mName.c_str());
        mFailed = true;
        return kWriteFailed;
    }
    return kOk;
}

// A failed or never-begun write is abandoned here too, so its temporary file is removed. Sync and
// Close both run even when Sync fails, so the descriptor is released before Abort.
TovSafeWriter::Result TovSafeWriter::Commit() {
    if (!mFile.IsOpen() || mFailed) {
        Abort();
        return kWriteFailed;
    }
    const bool synced = mFile.Sync();
    const bool closed = mFile.Close();
    if (!synced || !closed) {
        TovLog::Printf("%s: flushing the new content failed; the old file is kept", mName.c_str());
        Abort();
        return kSyncFailed;
    }
    // The rename happens only after the data is flushed and closed; until then the old target is
    // untouched.
    if (!platform::fs::RenameReplace(mTemp.c_str(), mTarget.c_str())) {
        TovLog::Printf("%s: cannot replace the file; the old file is kept", mName.c_str());
        Abort();
        return kRenameFailed;
    }
    // Cleared right after the rename: the temporary path now names the target, so a later Abort
    // must not delete it.
    mTemp.clear();
    // The rename itself is durable only once the folder is flushed; the data already is.
    if (!platform::fs::SyncFolder(FolderOf(mTarget).c_str()))
        TovLog::Printf("%s: written, but flushing its folder failed", mName.c_str());
    // A failed folder flush is only logged and still returns kOk, because the target already holds
    // the new content.
    return kOk;
}

void TovSafeWriter::Abort() {
    mFile.Close();
    if (!mTemp.empty()) {
        platform::fs::RemoveFile(mTemp.c_str());
        mTemp.clear();
    }
}

// Runs Begin, one Write and Commit, and returns the first result that is not kOk. On any early
// return the writer's destructor removes the temporary file.
TovSafeWriter::Result TovWriteFileSafely(const char* name, const void* data, std::size_t size) {
    TovSafeWriter writer;
    if (const auto rc = writer.Begin(name); rc != TovSafeWriter::kOk)
        return rc;
    if (const auto rc = writer.Write(data, size); rc != TovSafeWriter::kOk)
        return rc;
    return writer.Commit();
}

// Deletes only regular, non-link entries directly in folder whose names IsUniqueName accepts. A
// folder that cannot be opened gives 0. An error while checking whether an entry is a regular file
// makes that entry skipped.
int TovSweepSafeWriteLeftovers(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator entries(folder, ec);
    if (ec)
        return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // Symbolic links and folders are never the writer's.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || !platform::fs::IsUniqueName(name))
            continue;
        if (platform::fs::RemoveFile(entry.path().c_str())) {
            TovLog::Printf("%s: removed a temporary file an interrupted write left", entry.path().c_str());
            ++removed;
        } else {
            TovLog::Printf("%s: a temporary file an interrupted write left cannot be removed", entry.path().c_str());
        }
    }
    return removed;
}
