#pragma once
// The pixel converters that write DGF pictures into textures: 32-bit to A8R8G8B8 or A4R4G4B4,
// 24-bit to R8G8B8, X8R8G8B8 or (dithered) R5G6B5 and X1R5G5B5, 8-bit palettes to A8R8G8B8 or
// A4R4G4B4. Integer arithmetic and a 4x4 table only. Pure functions, safe from any thread.

#include "platform/gfx/GfxTypes.h"

#include <cstdint>

namespace TovPixelConvert {

using Format = platform::gfx::Format;

// The ordered-dither matrix of the 16-bit conversions, row by row.
inline constexpr int kDither[16] = {0, 4, 1, 5, 6, 2, 7, 3, 1, 5, 0, 4, 7, 3, 6, 2};

struct PaletteTable {
    std::uint32_t entries[256];
};

bool CanConvert(Format source, Format target);
// One row of a 24-bit (B, G, R) or 32-bit (B, G, R, A) picture; row picks the dither row.
void ConvertRow(const unsigned char* source, Format sourceFormat, Format target, int width, int row,
                unsigned char* out);
// palette: 256 entries of B, G, R, A.
void BuildPaletteTable(const unsigned char* palette, Format target, PaletteTable& table);
void ConvertIndexedRow(const unsigned char* indices, const PaletteTable& table, Format target, int width,
                       unsigned char* out);

// Single-pixel forms, also used by tests.
std::uint16_t ToA4R4G4B4(std::uint32_t argb);
std::uint16_t ToR5G6B5(int red, int green, int blue, int x, int y);
std::uint16_t ToX1R5G5B5(int red, int green, int blue, int x, int y);

} // namespace TovPixelConvert
