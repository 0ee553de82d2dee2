/*
 * Collects named entries and lays them out as a PACK archive: a 32-byte header, one 32-byte
 * directory record per entry, then each entry's data in the order it was added. Add checks and
 * lowers names, BucketCount settles the hash table size, and Build fills every record with its
 * name, size, data offset and bucket.
 */
#include "tools/lib/PackWriter.h"

#include "tools/lib/HostFile.h"

#include "engine/file/TovFileName.h"
#include "tools/lib/LittleEndian.h"

namespace {

// Trial division up to the square root; 0 and 1 are not prime.
bool IsPrime(std::uint32_t n) {
    if (n < 2)
        return false;
    for (std::uint32_t d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

} // namespace

PackWriter::Result PackWriter::Add(const std::string& name, std::vector<unsigned char> data) {
    const std::string lowered = TovFileName::ToLower(name);
    if (lowered.empty() || lowered.find('\0') != std::string::npos) {
        mError = "empty entry name";
        return kBadName;
    }
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        const auto c = static_cast<unsigned char>(lowered[i]);
        // The byte after a Shift-JIS lead is a trail byte that may have the value of a backslash,
        // so it is skipped rather than tested as a separator.
        if (TovFileName::IsShiftJisLead(c)) {
            ++i;
            continue;
        }
        if (c == '/' || c == '\\') {
            mError = "entry name holds a folder: " + name;
            return kBadName;
        }
    }
    if (lowered.size() > kMaxNameLength) {
        mError = "entry name longer than 15 bytes: " + name;
        return kBadName;
    }
    for (const Entry& entry : mEntries) {
        if (entry.name == lowered) {
            mError = "duplicate entry name: " + name;
            return kDuplicate;
        }
    }
    mEntries.push_back({lowered, std::move(data)});
    return kOk;
}

// With no count set, the entry count is raised to the next prime: 4 entries give 5 buckets, 7 give
// 7, and 0 or 1 give 1.
std::uint32_t PackWriter::BucketCount() const {
    if (mBucketCount != 0)
        return mBucketCount;
    auto n = static_cast<std::uint32_t>(mEntries.size());
    if (n < 2)
        return 1;
    while (!IsPrime(n))
        ++n;
    return n;
}

PackWriter::Result PackWriter::Build(std::vector<unsigned char>& out) const {
    out.clear();
    const std::uint32_t buckets = BucketCount();
    const std::uint64_t directoryEnd = 32 + 32ull * mEntries.size();
    std::uint64_t total = directoryEnd;
    for (const Entry& entry : mEntries)
        total += entry.data.size();
    // Offsets and sizes are stored as 32-bit values, so the whole archive, directory included,
    // must fit in them.
    if (total > 0xFFFFFFFFull) {
        mError = "archive would exceed 4 GiB";
        return kTooLarge;
    }
    out.assign(static_cast<std::size_t>(directoryEnd), 0);
    out[0] = 'P';
    out[1] = 'A';
    out[2] = 'C';
    out[3] = 'K';
    WriteU32LeAt(out, 4, static_cast<std::uint32_t>(mEntries.size()));
    WriteU32LeAt(out, 8, buckets);
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        const Entry& entry = mEntries[i];
        const std::size_t record = 32 + 32 * i;
        for (std::size_t k = 0; k < entry.name.size(); ++k)
            out[record + k] = static_cast<unsigned char>(entry.name[k]);
        WriteU32LeAt(out, record + 16, static_cast<std::uint32_t>(entry.data.size()));
        // The data offset is the archive's size before this entry's data is appended; with 3
        // entries the first data starts at 32 + 3 * 32 = 128.
        WriteU32LeAt(out, record + 20, static_cast<std::uint32_t>(out.size()));
        WriteU32LeAt(out, record + 24, TovFileName::Hash(entry.name) % buckets);
        out.insert(out.end(), entry.data.begin(), entry.data.end());
    }
    return kOk;
}

PackWriter::Result PackWriter::WriteFile(const std::string& path) const {
    std::vector<unsigned char> bytes;
    if (const Result rc = Build(bytes); rc != kOk)
        return rc;
    if (!WriteHostFile(path, bytes)) {
        mError = "cannot write " + path;
        return kCannotWrite;
    }
    return kOk;
}
