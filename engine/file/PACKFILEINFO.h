#pragma once
// One 32-byte directory record of a PACK archive, laid out as in the file (little-endian
// host assumed, as the archive's integers are little-endian).

#include <bit>
#include <cstdint>

struct PACKFILEINFO {
    char name[16];          // NUL-terminated, ASCII letters in lower case
    std::uint32_t size;     // bytes of the entry's data
    std::uint32_t offset;   // from the start of the archive file
    std::uint32_t bucket;   // name hash modulo the archive's bucket count
    std::uint32_t reserved; // written as 0
};
static_assert(sizeof(PACKFILEINFO) == 32, "PACKFILEINFO is a 32-byte file record");
static_assert(std::endian::native == std::endian::little, "archive records are read as they lie in the file");
