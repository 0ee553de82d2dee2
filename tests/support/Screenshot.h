#pragma once
// Saves the back buffer of the installed graphics device as <build>/screenshots/NAME.png, so a test
// that checks pixels also leaves the picture for a person to look at. DW_BINARY_DIR comes from the
// test program's build.

#include "engine/graphics/TovGraphicsDevice.h"
#include "tools/lib/PngFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace screenshot {

// The back buffer as A8R8G8B8 words, rows top-first; empty without a device.
inline std::vector<std::uint32_t> ReadBackBuffer() {
    std::vector<std::uint32_t> pixels;
    platform::gfx::Device* device = TovGraphicsDevice::Get().GetDevice();
    if (device == nullptr || device->ReadPixels(device->GetBackBuffer(0), pixels) != platform::gfx::Result::Ok)
        pixels.clear();
    return pixels;
}

inline std::string PathOf(const std::string& name) {
    return std::string(DW_BINARY_DIR) + "/screenshots/" + name + ".png";
}

// Writes the back buffer and returns its pixels (empty, with a test failure, when it cannot).
inline std::vector<std::uint32_t> Save(const std::string& name) {
    std::vector<std::uint32_t> pixels = ReadBackBuffer();
    const TovGraphicsDevice& graphics = TovGraphicsDevice::Get();
    const unsigned w = graphics.Width();
    const unsigned h = graphics.Height();
    if (pixels.size() != std::size_t(w) * h) {
        ADD_FAILURE() << "no back buffer to save as " << name;
        return {};
    }
    std::vector<unsigned char> bgra;
    bgra.reserve(pixels.size() * 4);
    for (const std::uint32_t argb : pixels)
        for (int b = 0; b < 4; ++b)
            bgra.push_back(static_cast<unsigned char>(argb >> (8 * b)));
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path(), ec);
    std::string error;
    EXPECT_TRUE(WritePngBgra(PathOf(name), w, h, bgra.data(), error)) << error;
    return pixels;
}

// Channel c (0 blue, 1 green, 2 red, 3 alpha) of an A8R8G8B8 word.
inline int Channel(std::uint32_t argb, int c) {
    return int((argb >> (8 * c)) & 0xFF);
}

} // namespace screenshot
