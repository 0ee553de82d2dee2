#pragma once
// Little-endian fields of the game's binary files, as the writers lay them out.

#include <cstddef>
#include <cstdint>
#include <vector>

// Overwrites the four bytes at `at`, which the caller has already sized `out` for.
inline void WriteU32LeAt(std::vector<unsigned char>& out, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

inline void AppendU32Le(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

inline void AppendU16Le(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}
