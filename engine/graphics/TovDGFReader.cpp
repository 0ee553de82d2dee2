#include "engine/graphics/TovDGFReader.h"

#include "engine/file/TovInflate.h"

#include <cstring>

namespace {

std::uint32_t ReadU32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

} // namespace

int TovDGFReader::Decode(const unsigned char* file, std::size_t size) {
    mPalette = nullptr;
    mPixels = nullptr;
    mOutput.Free();
    if (!file || size < kHeaderSize)
        return kBadSignature;
    // The signature must end in a NUL inside its 8-byte field: a run-on name is another file.
    const void* nul = std::memchr(file, 0, 8);
    if (!nul || static_cast<const unsigned char*>(nul) - file != 7 || std::memcmp(file, "DGFFile", 7) != 0)
        return kBadSignature;
    mWidth = ReadU32(file + 8);
    mHeight = ReadU32(file + 12);
    mBitsPerPixel = ReadU32(file + 16);
    mInflatedSize = ReadU32(file + 24);
    if (mWidth == 0 || mHeight == 0 || mWidth > kMaxSide || mHeight > kMaxSide ||
        (mBitsPerPixel != 8 && mBitsPerPixel != 24 && mBitsPerPixel != 32))
        return kBadHeader;
    const std::size_t needed = std::size_t(mWidth) * mHeight * (mBitsPerPixel / 8) + (mBitsPerPixel == 8 ? 1024 : 0);
    if (mInflatedSize < needed)
        return kBadHeader;
    if (const int r = Inflate(file, size); r != kOk)
        return r;
    mPalette = mBitsPerPixel == 8 ? mOutput.Get() : nullptr;
    mPixels = mOutput.Get() + (mBitsPerPixel == 8 ? 1024 : 0);
    return kOk;
}

int TovDGFReader::Inflate(const unsigned char* file, std::size_t size) {
    if (size < kHeaderSize)
        return kBadSignature;
    const std::size_t packed = size - kHeaderSize;
    if (!TovInflateSizePlausible(packed, mInflatedSize))
        return kBadData;
    if (!mOutput.Allocate(mInflatedSize))
        return kBadHeader;
    if (TovInflate(file + kHeaderSize, packed, mOutput.Get(), mInflatedSize) != kInflateOk) {
        mOutput.Free();
        return kBadData;
    }
    return kOk;
}
