/*
 * Converts rows of texels between the stored formats and A8R8G8B8 words. ExpandRow widens each
 * channel to 8 bits by repeating its top bits, and PackRow keeps only the top bits, so packing an
 * expanded row gives back the original texels. 16-bit texels are read and written byte by byte,
 * low byte first, whatever the host's byte order. R8G8B8 keeps blue in the first byte.
 */
#include "platform/gfx/TexelConvert.h"

#include <cstring>

namespace platform::gfx {

namespace {

// Copies the top 3 of 5 bits into the low bits: 31 becomes 255, and 16 becomes 128 | 4 = 132.
inline std::uint32_t Expand5(std::uint32_t v) {
    return (v << 3) | (v >> 2);
}
// The same for 6 bits: 63 becomes 255, and 32 becomes 128 | 2 = 130.
inline std::uint32_t Expand6(std::uint32_t v) {
    return (v << 2) | (v >> 4);
}
// Each channel must already lie in 0..255, since nothing is masked.
inline std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}
inline std::uint16_t Load16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
inline void Store16(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

} // namespace

// The formats that carry alpha, A8R8G8B8 and A4R4G4B4, are not listed.
bool IsOpaqueFormat(Format f) {
    return f == Format::R8G8B8 || f == Format::X8R8G8B8 || f == Format::R5G6B5 || f == Format::X1R5G5B5;
}

// src holds exactly width texels with no padding; callers step rows by pitch.
bool ExpandRow(Format f, const std::uint8_t* src, std::uint32_t width, std::uint32_t* dst) {
    switch (f) {
    case Format::A8R8G8B8:
        std::memcpy(dst, src, std::size_t(width) * 4);
        return true;
    case Format::X8R8G8B8:
        for (std::uint32_t i = 0; i < width; ++i) {
            std::uint32_t w;
            std::memcpy(&w, src + i * 4, 4);
            dst[i] = w | 0xFF000000u;
        }
        return true;
    case Format::R8G8B8:
        for (std::uint32_t i = 0; i < width; ++i)
            dst[i] = Argb(255, src[i * 3 + 2], src[i * 3 + 1], src[i * 3]);
        return true;
    case Format::R5G6B5:
        for (std::uint32_t i = 0; i < width; ++i) {
            const std::uint32_t v = Load16(src + i * 2);
            dst[i] = Argb(255, Expand5(v >> 11), Expand6((v >> 5) & 63), Expand5(v & 31));
        }
        return true;
    case Format::X1R5G5B5:
        for (std::uint32_t i = 0; i < width; ++i) {
            const std::uint32_t v = Load16(src + i * 2);
            dst[i] = Argb(255, Expand5((v >> 10) & 31), Expand5((v >> 5) & 31), Expand5(v & 31));
        }
        return true;
    case Format::A4R4G4B4:
        for (std::uint32_t i = 0; i < width; ++i) {
            const std::uint32_t v = Load16(src + i * 2);
            // Multiplying by 17 repeats the nibble, so 15 becomes 255 and 8 becomes 136.
            dst[i] = Argb(((v >> 12) & 15) * 17, ((v >> 8) & 15) * 17, ((v >> 4) & 15) * 17, (v & 15) * 17);
        }
        return true;
    default:
        return false;
    }
}

// X8R8G8B8 stores the alpha byte as given rather than clearing it.
bool PackRow(Format f, const std::uint32_t* src, std::uint32_t width, std::uint8_t* dst) {
    switch (f) {
    case Format::A8R8G8B8:
    case Format::X8R8G8B8:
        std::memcpy(dst, src, std::size_t(width) * 4);
        return true;
    case Format::R8G8B8:
        for (std::uint32_t i = 0; i < width; ++i) {
            dst[i * 3] = std::uint8_t(src[i]);
            dst[i * 3 + 1] = std::uint8_t(src[i] >> 8);
            dst[i * 3 + 2] = std::uint8_t(src[i] >> 16);
        }
        return true;
    case Format::R5G6B5:
        for (std::uint32_t i = 0; i < width; ++i) {
            const std::uint32_t c = src[i];
            // Takes the top 5, 6 and 5 bits of red, green and blue: 0xFFFF8040 packs to (31 << 11)
            // | (32 << 5) | 8 = 0xFC08.
            Store16(dst + i * 2, ((c >> 19) & 31) << 11 | ((c >> 10) & 63) << 5 | ((c >> 3) & 31));
        }
        return true;
    case Format::X1R5G5B5:
        for (std::uint32_t i = 0; i < width; ++i) {
            const std::uint32_t c = src[i];
            // The top bit of the 16-bit word stays 0.
            Store16(dst + i * 2, ((c >> 19) & 31) << 10 | ((c >> 11) & 31) << 5 | ((c >> 3) & 31));
        }
        return true;
    case Format::A4R4G4B4:
        for (std::uint32_t i = 0; i < width; ++i) {
            const std::uint32_t c = src[i];
            // Keeps the high nibble of each channel, alpha included.
            Store16(dst + i * 2, (c >> 28) << 12 | ((c >> 20) & 15) << 8 | ((c >> 12) & 15) << 4 | ((c >> 4) & 15));
        }
        return true;
    default:
        return false;
    }
}

} // namespace platform::gfx
