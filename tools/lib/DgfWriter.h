#pragma once
// Builds DGF pictures for fixtures, tools and tests: the 128-byte header ("DGFFile", width, height,
// bits per pixel, inflated size) and one zlib stream of the palette (8 bits) and rows top-first.

#include <cstdint>
#include <string>
#include <vector>

struct DgfImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitsPerPixel = 32;   // 8, 24 or 32
    std::vector<std::uint8_t> palette; // 8 bits: 256 x (B, G, R, A); else empty
    std::vector<std::uint8_t> pixels;  // rows top-first: indices, B G R, or B G R A
};

// The whole file. The inflated-size field is the palette plus the pixels as given.
std::vector<std::uint8_t> BuildDgf(const DgfImage& image);
// The file written in one go; false when it cannot be written.
bool SaveDgf(const std::string& path, const DgfImage& image);
