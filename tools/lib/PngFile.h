#pragma once
// PNG pictures for the tools and the tests: read into BGR/BGRA rows, written from BGRA rows.

#include <string>
#include <vector>

struct PngPicture {
    unsigned width = 0;
    unsigned height = 0;
    bool alpha = false;                 // BGRA when true, else BGR
    std::vector<unsigned char> pixels;  // rows top to bottom, no padding
};

// Reads `path`; on failure returns false and says why in `error`.
[[nodiscard]] bool ReadPng(const std::string& path, PngPicture& picture, std::string& error);

// Writes `width` x `height` BGRA pixels (rows top to bottom) to `path`.
[[nodiscard]] bool WritePngBgra(const std::string& path, unsigned width, unsigned height, const unsigned char* bgra,
                                std::string& error);
