#pragma once
// The "SCR " compiled-script container: a header, a zlib body of records back to back, each
// starting with its opcode and its whole length (two little-endian 32-bit words). Load checks
// every size and length against the data before indexing; a damaged file is refused and the
// records loaded before stay. What a record means belongs to the adventure player.
// Threading: one container per thread.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class TovScriptFile {
public:
    enum Result : int {
        kOk = 0,
        kCannotRead = 1,
        kNotScript = 2,  // the first four bytes are not "SCR "
        kBadHeader = 3,  // short header, or the body runs past the end of the file
        kBadBody = 4,    // the body does not inflate to exactly the stated size
        kBadRecords = 5, // a record shorter than 8 bytes or running past the body's end
    };

    static constexpr std::size_t kHeaderSize = 36;
    static constexpr std::uint32_t kMinRecordLength = 8;

    [[nodiscard]] int Load(const char* fileName);
    // Indexes a whole file image already in memory; `name` is used in log lines only.
    [[nodiscard]] int LoadFromMemory(const unsigned char* file, std::size_t size, const char* name);

    // The record at the cursor (its opcode word), advancing the cursor; null at the end.
    // Records need not start on a 4-byte boundary: read their words with ReadWord.
    const int* NextRecord();
    bool IsEnd() const { return mRecordPointers.empty() || mCursor >= static_cast<int>(mRecordPointers.size()); }

    int GetCursor() const { return mCursor; }
    // Sets the index of the next record (0 = the first); held within 0..record count.
    void SetCursor(int cursor);
    int GetRecordCount() const { return static_cast<int>(mRecordPointers.size()); }
    const std::vector<unsigned char>& GetBody() const { return mBody; }

    // The 32-bit little-endian word `byteOffset` bytes into a record (0 opcode, 4 length).
    static std::int32_t ReadWord(const void* record, std::size_t byteOffset) {
        const auto* p = static_cast<const unsigned char*>(record) + byteOffset;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                         static_cast<std::uint32_t>(p[2]) << 16 |
                                         static_cast<std::uint32_t>(p[3]) << 24);
    }

private:
    std::vector<const int*> mRecordPointers;
    int mCursor = 0;
    std::vector<unsigned char> mBody;
};
