#pragma once
// Little-endian fields of the game's binary files, read from bytes the caller has checked are there.

#include <cstdint>

inline std::uint32_t TovReadU32Le(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

inline std::int32_t TovReadI32Le(const unsigned char* p) {
    return static_cast<std::int32_t>(TovReadU32Le(p));
}
