/*
 * Builds SCR files. A record stream of little-endian opcode and length words with argument bytes
 * is checked by walking its length fields. It is then zlib-compressed behind a 36-byte header
 * holding the magic, the record count, the packed size and the unpacked size.
 */
#include "tools/lib/ScrWriter.h"
#include "tools/lib/LittleEndian.h"

#include <algorithm>
#include <zlib.h>

namespace {

std::uint32_t GetU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace

// Little-endian; negative values go out in two's complement, so -1 becomes FF FF FF FF.
void ScrWriter::AppendWord(std::vector<unsigned char>& bytes, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void ScrWriter::AppendRecord(std::vector<unsigned char>& stream, std::int32_t opcode,
                             const std::vector<unsigned char>& arguments) {
    AppendWord(stream, opcode);
    // The length counts the 8 bytes of opcode and length words too, so 5 argument bytes give 13.
    AppendWord(stream, static_cast<std::int32_t>(8 + arguments.size()));
    stream.insert(stream.end(), arguments.begin(), arguments.end());
}

bool ScrWriter::CountRecords(const std::vector<unsigned char>& stream, std::uint32_t& count, std::string& error) {
    count = 0;
    std::size_t at = 0;
    while (at < stream.size()) {
        if (stream.size() - at < 8) {
            error = "record " + std::to_string(count) + " at offset " + std::to_string(at) + " is cut short";
            return false;
        }
        const std::uint32_t length = GetU32(stream.data() + at + 4);
        // A length below 8 would not move past the record, and one past the end would reach beyond
        // the stream; either stops the walk.
        if (length < 8 || length > stream.size() - at) {
            error = "record " + std::to_string(count) + " at offset " + std::to_string(at) + " has length " +
                    std::to_string(length);
            return false;
        }
        at += length;
        ++count;
    }
    return true;
}

std::vector<unsigned char> ScrWriter::Build(const std::vector<unsigned char>& stream, std::uint32_t recordCount) {
    uLongf packedSize = compressBound(static_cast<uLong>(stream.size()));
    std::vector<unsigned char> packed(packedSize);
    // An empty stream still passes a valid address, with a length of 0.
    static const unsigned char kEmpty = 0;
    compress2(packed.data(), &packedSize, stream.empty() ? &kEmpty : stream.data(), static_cast<uLong>(stream.size()),
              Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    // Header bytes 16 to 35 stay zero.
    std::vector<unsigned char> out(36 + packed.size(), 0);
    out[0] = 'S';
    out[1] = 'C';
    out[2] = 'R';
    out[3] = ' ';
    WriteU32LeAt(out, 4, recordCount);
    WriteU32LeAt(out, 8, static_cast<std::uint32_t>(packed.size()));
    WriteU32LeAt(out, 12, static_cast<std::uint32_t>(stream.size()));
    std::copy(packed.begin(), packed.end(), out.begin() + 36);
    return out;
}

bool ScrWriter::Build(const std::vector<unsigned char>& stream, std::vector<unsigned char>& out, std::string& error) {
    std::uint32_t count = 0;
    // Counting first refuses a malformed stream and keeps the header's record count in step with
    // the stream.
    if (!CountRecords(stream, count, error))
        return false;
    out = Build(stream, count);
    return true;
}
