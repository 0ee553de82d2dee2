/*
 * Converts rows of decoded pictures into the byte layouts of texture formats. ConvertRow handles
 * 24-bit and 32-bit rows, choosing a per-pixel path by source and target. 8-bit rows go through
 * BuildPaletteTable once per picture, then ConvertIndexedRow per row, which looks each index up in
 * the prebuilt table. CanConvert lists the pairings the row functions write; for any other pairing
 * they write nothing. 16-bit outputs are stored low byte first whatever the host byte order.
 */
#include "engine/graphics/TovPixelConvert.h"

#include <bit>
#include <cstring>

namespace TovPixelConvert {

namespace {

// Rounds a channel byte to four bits as (c + 7) >> 4: 8 gives 0, 9 gives 1, 248 gives 15. From 249
// the sum reaches 256, which would give 16, so those bytes clamp to 15.
inline std::uint32_t Nibble(std::uint32_t c) {
    return c >= 249 ? 15 : (c + 7) >> 4;
}
// Scales c by 249/256 before adding the dither offset so the sum stays within a byte: 255 gives
// 248, which leaves room for any offset below 8.
inline int Dithered(int c, int d) {
    return ((c * 249) >> 8) + d;
}
// Nibble() of the four bytes of a little-endian B, G, R, A texel at once, packed as A4R4G4B4: a
// per-byte saturating add of 7, then the top four bits. No branches, so the rows of a text texture
// (tens of thousands of texels, edges mixed with ink) convert at a steady pace.
inline std::uint32_t PackNibbles(std::uint32_t bytes) {
    // On a big-endian host the bytes are reversed so that B sits in the lowest byte, as on
    // little-endian.
    if constexpr (std::endian::native != std::endian::little)
        bytes = bytes >> 24 | (bytes >> 8 & 0xFF00u) | (bytes << 8 & 0xFF0000u) | bytes << 24;
    const std::uint32_t top = bytes & 0x80808080u;
    const std::uint32_t low = (bytes & 0x7F7F7F7Fu) + 0x07070707u; // no carry out of a byte
    // A byte with its top bit set whose low part reached 128 after the add was 249 or more: for
    // 250 the low part is 122 + 7 = 129.
    const std::uint32_t overflow = (low & top) >> 7;               // bytes of 249 and up
    // The XOR puts the top bit back into each sum, and the overflow bit times 0xFF forces a
    // saturated byte to 0xFF, so its nibble becomes 15 as in Nibble.
    const std::uint32_t sums = (low ^ top) | overflow * 0xFFu;
    const std::uint32_t nibbles = sums >> 4 & 0x0F0F0F0Fu;
    const std::uint32_t pairs = nibbles | nibbles >> 4; // B + G in byte 0, R + A in byte 2
    // Keeps byte 0 as the low eight bits and moves byte 2 down to bits 8 to 15, giving A << 12 | R
    // << 8 | G << 4 | B.
    return (pairs & 0xFFu) | (pairs >> 8 & 0xFF00u);
}

// Writes the low 16 bits low byte first, whatever the host order.
inline void Store16(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

} // namespace

bool CanConvert(Format source, Format target) {
    switch (source) {
    case Format::A8R8G8B8:
    case Format::P8:
        // P8 pairs with the same targets as 32-bit, but its rows are written by ConvertIndexedRow,
        // not ConvertRow.
        return target == Format::A8R8G8B8 || target == Format::A4R4G4B4;
    case Format::R8G8B8:
        return target == Format::R8G8B8 || target == Format::X8R8G8B8 || target == Format::R5G6B5 ||
               target == Format::X1R5G5B5;
    default:
        return false;
    }
}

std::uint16_t ToA4R4G4B4(std::uint32_t argb) {
    return std::uint16_t(Nibble(argb >> 24) << 12 | Nibble((argb >> 16) & 255) << 8 | Nibble((argb >> 8) & 255) << 4 |
                         Nibble(argb & 255));
}

std::uint16_t ToR5G6B5(int red, int green, int blue, int x, int y) {
    // The dither offset comes from the pixel's place in a repeating 4x4 tile: x = 5, y = 2 gives
    // index 2 * 4 + 1 = 9.
    const int d = kDither[(y & 3) * 4 + (x & 3)];
    // Green keeps six bits (shifted right by 2), red and blue keep five.
    return std::uint16_t((Dithered(red, d) >> 3) << 11 | (Dithered(green, d) >> 2) << 5 | (Dithered(blue, d) >> 3));
}

std::uint16_t ToX1R5G5B5(int red, int green, int blue, int x, int y) {
    const int d = kDither[(y & 3) * 4 + (x & 3)];
    return std::uint16_t((Dithered(red, d) >> 3) << 10 | (Dithered(green, d) >> 3) << 5 | (Dithered(blue, d) >> 3));
}

void ConvertRow(const unsigned char* source, Format sourceFormat, Format target, int width, int row,
                unsigned char* out) {
    if (sourceFormat == Format::A8R8G8B8) {
        if (target == Format::A8R8G8B8) {
            std::memcpy(out, source, std::size_t(width) * 4);
        } else if (target == Format::A4R4G4B4) {
            // Blocks of a fixed count, which the compiler turns into vector code.
            constexpr int kBlock = 8;
            int x = 0;
            // Whole blocks of eight texels go first; the loop after it handles the remaining width
            // % 8 texels.
            for (; x + kBlock <= width; x += kBlock) {
                std::uint32_t texels[kBlock];
                std::uint16_t packed[kBlock];
                // Copying into a local array reads the texels without assuming the source is
                // aligned.
                std::memcpy(texels, source + x * 4, sizeof texels);
                for (int k = 0; k < kBlock; ++k)
                    packed[k] = static_cast<std::uint16_t>(PackNibbles(texels[k]));
                if constexpr (std::endian::native == std::endian::little) {
                    std::memcpy(out + x * 2, packed, sizeof packed);
                } else {
                    for (int k = 0; k < kBlock; ++k)
                        Store16(out + (x + k) * 2, packed[k]);
                }
            }
            for (; x < width; ++x) {
                std::uint32_t texel;
                std::memcpy(&texel, source + x * 4, 4);
                Store16(out + x * 2, PackNibbles(texel));
            }
        }
        return;
    }
    // P8 and any other source write nothing here.
    if (sourceFormat != Format::R8G8B8)
        return;
    switch (target) {
    case Format::R8G8B8:
        std::memcpy(out, source, std::size_t(width) * 3);
        break;
    case Format::X8R8G8B8:
        for (int x = 0; x < width; ++x) {
            out[x * 4] = source[x * 3];
            out[x * 4 + 1] = source[x * 3 + 1];
            out[x * 4 + 2] = source[x * 3 + 2];
            // The fourth byte of each output texel is written as zero.
            out[x * 4 + 3] = 0;
        }
        break;
    case Format::R5G6B5:
        for (int x = 0; x < width; ++x)
            Store16(out + x * 2, ToR5G6B5(source[x * 3 + 2], source[x * 3 + 1], source[x * 3], x, row));
        break;
    case Format::X1R5G5B5:
        for (int x = 0; x < width; ++x)
            Store16(out + x * 2, ToX1R5G5B5(source[x * 3 + 2], source[x * 3 + 1], source[x * 3], x, row));
        break;
    default:
        break;
    }
}

void BuildPaletteTable(const unsigned char* palette, Format target, PaletteTable& table) {
    for (int i = 0; i < 256; ++i) {
        const unsigned char* e = palette + i * 4;
        // The 16-bit entry takes full alpha and truncates each colour to its top four bits, unlike
        // the rounding in Nibble, and the palette's alpha byte is not used; any other target gets
        // A << 24 | R << 16 | G << 8 | B.
        if (target == Format::A4R4G4B4)
            table.entries[i] = 0xF000u | std::uint32_t(e[2] >> 4) << 8 | std::uint32_t(e[1] >> 4) << 4 | (e[0] >> 4u);
        else
            table.entries[i] = std::uint32_t(e[3]) << 24 | std::uint32_t(e[2]) << 16 | std::uint32_t(e[1]) << 8 | e[0];
    }
}

void ConvertIndexedRow(const unsigned char* indices, const PaletteTable& table, Format target, int width,
                       unsigned char* out) {
    // Only the low 16 bits of an entry are stored for A4R4G4B4; targets other than these two write
    // nothing.
    if (target == Format::A4R4G4B4) {
        for (int x = 0; x < width; ++x)
            Store16(out + x * 2, table.entries[indices[x]]);
    } else if (target == Format::A8R8G8B8) {
        // The entry's four bytes are copied in host order.
        for (int x = 0; x < width; ++x)
            std::memcpy(out + x * 4, &table.entries[indices[x]], 4);
    }
}

} // namespace TovPixelConvert
