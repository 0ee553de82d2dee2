/*
 * Registers PACK archives by path and finds game files in them. AddPackFile checks the header and
 * every directory record against the file's size, then keeps the open file, the records, and an
 * index from stored names to records. FindFile lowers the name, looks it up in each registered
 * archive, and hands back a view of the kept file at the record's offset together with its size.
 * Any failed registration drops an earlier archive of the same path. A single process-wide loader
 * is reached through GetInstance, and SetInstance can swap it.
 */
#include "engine/file/TovPackFileLoader.h"

#include <cstring>
#include <utility>

#include "engine/file/TovFileName.h"
#include "engine/log/TovLog.h"
#include "engine/util/TovBytes.h"

namespace {

TovPackFileLoader gBuiltInLoader;
TovPackFileLoader* gLoader = &gBuiltInLoader;

} // namespace

TovPackFileLoader& TovPackFileLoader::GetInstance() {
    return *gLoader;
}

TovPackFileLoader* TovPackFileLoader::SetInstance(TovPackFileLoader* loader) {
    TovPackFileLoader* previous = gLoader;
    // Passing null puts the built-in loader back; the previous loader is returned so a caller can
    // restore it.
    gLoader = loader != nullptr ? loader : &gBuiltInLoader;
    return previous;
}

int TovPackFileLoader::Refuse(const char* path, const char* why, int result) {
    TovLog::Printf("%s: pack archive refused: %s", path, why);
    // Also removes an earlier registration of the same path.
    mArchives.erase(path);
    return result;
}

int TovPackFileLoader::AddPackFile(const char* path, std::span<const char* const> required) {
    const int added = AddPackFile(path);
    if (added != kAddOk)
        return added;
    // The registration above succeeded, so the path is present and at() does not throw.
    const Archive& archive = mArchives.at(path);
    std::string missing;
    for (const char* name : required) {
        if (archive.index.find(TovFileName::ToLower(name)) == archive.index.end())
            missing += std::string(missing.empty() ? "" : ", ") + name;
    }
    if (missing.empty())
        return kAddOk;
    // The archive that was just added is dropped again.
    return Refuse(path, ("it lacks " + missing + ", which it must hold").c_str(), kAddIncomplete);
}

int TovPackFileLoader::AddPackFile(const char* path) {
    if (path == nullptr)
        return kAddCannotOpen;
    // A failed registration drops the archive: an index of a file that changed is no use.
    std::string host;
    platform::fs::File file;
    // Archive paths are chosen by the program, so they may be absolute or use "..".
    if (TovFileName::ResolveForRead(path, host, true) != TovFileName::kOk ||
        !file.Open(host.c_str(), platform::fs::OpenMode::Read)) {
        mArchives.erase(path);
        return kAddCannotOpen;
    }
    const std::int64_t fileSize = file.Size();
    unsigned char header[kHeaderSize] = {};
    const std::int64_t got = file.Read(header, sizeof(header));
    // A file shorter than 4 bytes, or with any other magic, is not a PACK archive at all.
    if (got < 4 || std::memcmp(header, "PACK", 4) != 0) {
        TovLog::Printf("%s: not a PACK archive", path);
        mArchives.erase(path);
        return kAddNotPack;
    }
    if (got < static_cast<std::int64_t>(kHeaderSize) || fileSize < static_cast<std::int64_t>(kHeaderSize))
        return Refuse(path, "header is short");
    const std::uint32_t count = TovReadU32Le(header + 4);
    const std::uint32_t bucketCount = TovReadU32Le(header + 8);
    // Computed in 64 bits so a huge count cannot wrap; 3 records end the directory at kHeaderSize
    // + 96.
    const std::uint64_t directoryEnd = kHeaderSize + static_cast<std::uint64_t>(count) * sizeof(PACKFILEINFO);
    // The count is later stored as an int, so counts above 0x7FFFFFFF are refused.
    if (directoryEnd > static_cast<std::uint64_t>(fileSize) || count > 0x7FFFFFFFu)
        return Refuse(path, "entry count runs past the end of the file");
    if (bucketCount > kMaxBuckets)
        return Refuse(path, "bucket count too large");

    smart_ptr<PACKFILEINFO> entries;
    if (count > 0) {
        auto* records = new PACKFILEINFO[count]();
        entries.Reset(records, true, static_cast<int>(count), new array_ref_object<PACKFILEINFO>());
        const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(PACKFILEINFO);
        // The directory follows the header directly, and the header read has just left the file
        // position there.
        if (file.Read(records, bytes) != static_cast<std::int64_t>(bytes))
            return Refuse(path, "directory cannot be read");
        for (std::uint32_t i = 0; i < count; ++i) {
            const PACKFILEINFO& r = records[i];
            // Each name needs its terminator within its 16 bytes, so the string_view built from it
            // stays inside the record.
            if (std::memchr(r.name, 0, sizeof(r.name)) == nullptr)
                return Refuse(path, "entry name without a terminator");
            // With a bucket count of 0 every record fails here, so the modulo below never divides
            // by zero.
            if (r.bucket >= bucketCount)
                return Refuse(path, "bucket number out of range");
            // The 64-bit sum keeps a large offset plus size from wrapping, e.g. offset 0xFFFFFFF0
            // with size 0x20.
            if (static_cast<std::uint64_t>(r.offset) + r.size > static_cast<std::uint64_t>(fileSize))
                return Refuse(path, "entry data runs past the end of the file");
        }
    }

    // Every check has passed before the map is touched; an existing registration of this path is
    // overwritten.
    Archive& archive = mArchives[path];
    std::memcpy(archive.header, header, sizeof(header));
    archive.entries = entries;
    archive.count = static_cast<int>(count);
    archive.bucketCount = bucketCount;
    archive.index.clear();
    archive.index.reserve(count);
    const PACKFILEINFO* records = entries.Get();
    for (std::uint32_t i = 0; i < count; ++i) {
        // Only a record in the bucket its name hashes to can be found; the first such one wins.
        const std::string_view name(records[i].name);
        // Example: "ab" hashes to 0x18 = 24, and with 7 buckets 24 % 7 = 3, so only a record
        // marked bucket 3 is indexed.
        if (records[i].bucket == TovFileName::Hash(name) % bucketCount)
            archive.index.try_emplace(name, &records[i]);
    }
    archive.path = path;
    // The file stays open in the archive; FindFile opens its views from this handle.
    archive.file = std::move(file);
    return kAddOk;
}

int TovPackFileLoader::FindFile(const char* name, platform::fs::File& handle, std::uint32_t& size) const {
    if (name == nullptr)
        return kNotFound;
    const std::string lowered = TovFileName::ToLower(name);
    // The first archive in the container's iteration order that holds the name wins.
    for (const auto& [path, archive] : mArchives) {
        const auto found = archive.index.find(lowered);
        if (found == archive.index.end())
            continue;
        const PACKFILEINFO* record = found->second;
        // A view of the registered file: its directory describes that file, not whatever the path names now.
        platform::fs::File view;
        // A failed view ends the search with kNotFound instead of trying the remaining archives.
        if (!view.OpenView(archive.file, record->offset)) {
            TovLog::Printf("%s: %s cannot be opened in the pack archive", name, path.c_str());
            return kNotFound;
        }
        handle = std::move(view);
        size = record->size;
        return kFound;
    }
    return kNotFound;
}

void TovPackFileLoader::RemoveAll() {
    mArchives.clear();
}

const PACKFILEINFO* TovPackFileLoader::GetDirectory(const char* path, int& count) const {
    count = 0;
    // A null path or an unregistered one gives a null directory and a count of 0.
    const auto it = path != nullptr ? mArchives.find(path) : mArchives.end();
    if (it == mArchives.end())
        return nullptr;
    count = it->second.count;
    return it->second.entries.Get();
}

std::uint32_t TovPackFileLoader::GetBucketCount(const char* path) const {
    const auto it = path != nullptr ? mArchives.find(path) : mArchives.end();
    // 0 for a null or unregistered path.
    return it == mArchives.end() ? 0 : it->second.bucketCount;
}
