#pragma once
// Builds "SCR " compiled-script containers for fixtures: a raw record stream (opcode and
// whole length per record, little-endian) is checked, counted and wrapped with its zlib body.

#include <cstdint>
#include <string>
#include <vector>

class ScrWriter {
public:
    // Appends one record: opcode, length (8 + argument bytes), then the arguments.
    static void AppendRecord(std::vector<unsigned char>& stream, std::int32_t opcode,
                             const std::vector<unsigned char>& arguments = {});
    // Appends a little-endian 32-bit word (for building arguments).
    static void AppendWord(std::vector<unsigned char>& bytes, std::int32_t value);

    // Walks a record stream; false (with `error`) when a record is shorter than 8 bytes or
    // runs past the end, or bytes are left over after the last record.
    static bool CountRecords(const std::vector<unsigned char>& stream, std::uint32_t& count, std::string& error);

    // The whole container for `stream` with `recordCount` in its header.
    static std::vector<unsigned char> Build(const std::vector<unsigned char>& stream, std::uint32_t recordCount);
    // As above with the count taken from the stream; false when the stream is malformed.
    static bool Build(const std::vector<unsigned char>& stream, std::vector<unsigned char>& out, std::string& error);
};
