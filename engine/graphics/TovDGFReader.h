#pragma once
// Decoder of the engine's DGF pictures: a 128-byte header ("DGFFile", width, height, 8/24/32 bits
// per pixel, inflated size) and one zlib stream of rows top to bottom, with a 256-entry B, G, R, A
// palette first at 8 bits. Every size is checked against the data before anything is read.
// No shared state; one reader per thread.

#include "engine/core/auto_array.h"

#include <cstddef>
#include <cstdint>

class TovDGFReader {
public:
    enum Result : int {
        kOk = 0,
        kBadSignature = 1, // short file, or not "DGFFile" up to a NUL within the signature field
        kBadData = 2,      // the zlib stream is damaged or holds less than the stated size
        kBadHeader = 3,    // zero or huge size, an unknown depth, or a stated size too small for the picture
    };

    static constexpr std::size_t kHeaderSize = 128;
    static constexpr std::uint32_t kMaxSide = 4096;

    [[nodiscard]] int Decode(const unsigned char* file, std::size_t size);
    [[nodiscard]] int Inflate(const unsigned char* file, std::size_t size);

    std::uint32_t Width() const { return mWidth; }
    std::uint32_t Height() const { return mHeight; }
    std::uint32_t BitsPerPixel() const { return mBitsPerPixel; }
    // 256 x (B, G, R, A) at 8 bits per pixel, else null.
    const unsigned char* Palette() const { return mPalette; }
    const unsigned char* Pixels() const { return mPixels; }

private:
    auto_array<unsigned char> mOutput;
    std::uint32_t mWidth = 0, mHeight = 0, mBitsPerPixel = 0, mInflatedSize = 0;
    const unsigned char* mPalette = nullptr;
    const unsigned char* mPixels = nullptr;
};
