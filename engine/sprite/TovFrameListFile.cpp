/*
 * Parses frame-list files. Load reads the whole file and passes the bytes to LoadFromMemory. That
 * function checks "FAF " at 0, "FLAM" at 48, a little-endian record count at 52, and 48-byte
 * records from offset 80. Each record holds a NUL-terminated name within its first 16 bytes, then
 * three 32-bit values at 16, 20 and 24. Records are built in a local vector and moved into
 * mRecords only when all of them pass, so a refused file leaves the list empty.
 */
#include "engine/sprite/TovFrameListFile.h"

#include "engine/file/TovFileRead.h"
#include "engine/log/TovLog.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

} // namespace

int TovFrameListFile::Load(const char* name) {
    Clear();
    const char* shown = name ? name : "";
    TovFileRead file;
    if (file.Load(shown) != TovFileRead::kOk) {
        TovLog::Printf("TovFrameListFile: %s cannot be read", shown);
        return kReadFailed;
    }
    return LoadFromMemory(file.GetData(), file.GetSize(), shown);
}

int TovFrameListFile::LoadFromMemory(const unsigned char* data, std::size_t size, const char* name) {
    Clear();
    const char* shown = name ? name : "";
    // Null data is treated as zero bytes, so it fails the tag check without being read.
    if (data == nullptr)
        size = 0;
    if (size < 4 || std::memcmp(data, "FAF ", 4) != 0) {
        TovLog::Printf("TovFrameListFile: %s is not a frame list", shown);
        return kNoFaf;
    }
    if (size < 52 || std::memcmp(data + 48, "FLAM", 4) != 0) {
        TovLog::Printf("TovFrameListFile: %s has no frame block", shown);
        return kNoFlam;
    }
    if (size < 80) {
        TovLog::Printf("TovFrameListFile: %s refused: header cut short", shown);
        return kBadData;
    }
    const std::uint32_t count = U32(data + 52);
    // Dividing instead of multiplying keeps count × 48 from overflowing. Example: a 176-byte file
    // holds at most (176 − 80) / 48 = 2 records.
    if (count > (size - 80) / kRecordSize) {
        TovLog::Printf("TovFrameListFile: %s refused: %u records do not fit the file", shown, count);
        return kBadData;
    }
    std::vector<TovFrameListRecord> records(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned char* p = data + 80 + std::size_t(i) * kRecordSize;
        // The terminator must fall within the 16 name bytes, which bounds the name to 15
        // characters.
        const void* end = std::memchr(p, 0, 16);
        if (end == nullptr) {
            TovLog::Printf("TovFrameListFile: %s refused: name of record %u without its terminator", shown, i);
            return kBadData;
        }
        records[i].name.assign(reinterpret_cast<const char*>(p), static_cast<const unsigned char*>(end) - p);
        records[i].value = int(U32(p + 16));
        records[i].x = int(U32(p + 20));
        records[i].y = int(U32(p + 24));
    }
    mRecords = std::move(records);
    return kOk;
}
