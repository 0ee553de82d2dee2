/*
 * Loads a compiled script, checks its header, inflates the body, and indexes the start of every
 * record. The records are then walked with a cursor. Nothing in the object changes until every
 * check has passed, so a refused file leaves the earlier script fully usable.
 */
#include "engine/script/TovScriptFile.h"

#include <utility>

#include "engine/file/TovFileRead.h"
#include "engine/file/TovInflate.h"
#include "engine/log/TovLog.h"

namespace {

// Goes through ReadWord, so the header need not be 4-byte aligned and is read little-endian on any
// host.
std::uint32_t ReadU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(TovScriptFile::ReadWord(p, 0));
}

} // namespace

int TovScriptFile::Load(const char* fileName) {
    TovFileRead reader;
    if (reader.Load(fileName) != TovFileRead::kOk)
        return kCannotRead;
    return LoadFromMemory(reader.GetData(), reader.GetSize(), fileName);
}

int TovScriptFile::LoadFromMemory(const unsigned char* file, std::size_t size, const char* name) {
    if (name == nullptr)
        name = "(script)";
    if (file == nullptr || size < 4 || std::memcmp(file, "SCR ", 4) != 0) {
        TovLog::Printf("%s: not a compiled script", name);
        return kNotScript;
    }
    if (size < kHeaderSize) {
        TovLog::Printf("%s: compiled script refused: header is short", name);
        return kBadHeader;
    }
    const std::uint32_t recordCount = ReadU32(file + 4);
    const std::uint32_t packedSize = ReadU32(file + 8);
    const std::uint32_t bodySize = ReadU32(file + 12);
    // size is at least kHeaderSize here, so the subtraction cannot wrap.
    if (packedSize > size - kHeaderSize) {
        TovLog::Printf("%s: compiled script refused: body runs past the end of the file", name);
        return kBadHeader;
    }
    // Each record takes at least 8 bytes, which bounds the count before anything is allocated.
    if (recordCount > bodySize / kMinRecordLength) {
        TovLog::Printf("%s: compiled script refused: %u records cannot fit in %u bytes", name, recordCount, bodySize);
        return kBadRecords;
    }
    std::vector<unsigned char> body;
    // The inflate must yield exactly bodySize bytes, so the record walk below covers what the
    // header announced.
    if (const auto rc = TovInflate(file + kHeaderSize, packedSize, bodySize, body); rc != kInflateOk) {
        TovLog::Printf("%s: compiled script refused: body does not inflate to %u bytes (%d)", name, bodySize,
                       static_cast<int>(rc));
        return kBadBody;
    }

    // Offsets are collected instead of pointers, because the body is moved into mBody only after
    // every record has passed.
    std::vector<std::size_t> starts;
    starts.reserve(recordCount);
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < recordCount; ++i) {
        // at never exceeds body.size(), so this difference cannot wrap; fewer than 8 bytes left
        // means no room for opcode and length.
        if (body.size() - at < kMinRecordLength) {
            TovLog::Printf("%s: compiled script refused: record %u runs past the end", name, i);
            return kBadRecords;
        }
        const std::uint32_t recordLength = ReadU32(body.data() + at + 4);
        // With 20 bytes left at at, a length of 24 is refused, and so is a length of 4, because it
        // would not cover its own header. Bytes left after the last record are allowed.
        if (recordLength < kMinRecordLength || recordLength > body.size() - at) {
            TovLog::Printf("%s: compiled script refused: record %u has length %u", name, i, recordLength);
            return kBadRecords;
        }
        starts.push_back(at);
        at += recordLength;
    }

    mBody = std::move(body);
    mRecordPointers.clear();
    mRecordPointers.reserve(starts.size());
    // Pointers are taken from mBody after the move, so they point into the buffer the object now
    // owns.
    for (const std::size_t start : starts)
        mRecordPointers.push_back(reinterpret_cast<const int*>(mBody.data() + start));
    mCursor = 0;
    return kOk;
}

const int* TovScriptFile::NextRecord() {
    if (IsEnd())
        return nullptr;
    // Post-increment returns the current record and leaves the cursor on the next one.
    return mRecordPointers[static_cast<std::size_t>(mCursor++)];
}

void TovScriptFile::SetCursor(int cursor) {
    const int count = GetRecordCount();
    // With 5 records, SetCursor(9) gives 5, where IsEnd is true, and SetCursor(-2) gives 0.
    mCursor = cursor < 0 ? 0 : cursor > count ? count : cursor;
}
