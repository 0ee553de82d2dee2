/*
 * Decodes a DGF picture held in memory. Decode checks the signature and header, and checks that
 * the stated inflated size covers width x height x bytes per pixel, plus 1024 palette bytes at 8
 * bits. Inflate then unpacks the zlib stream after the 128-byte header into mOutput, and the
 * palette and pixel pointers are set into that buffer.
 */
#include "engine/graphics/TovDGFReader.h"

#include "engine/file/TovInflate.h"
#include "engine/util/TovBytes.h"

#include <cstring>

// The pointers and the old buffer are cleared first, so a failed decode leaves Palette and Pixels
// null. Example: 640 x 480 at 8 bits needs 640*480*1 + 1024 = 308224 inflated bytes; a larger
// stated size is accepted.
int TovDGFReader::Decode(const unsigned char* file, std::size_t size) {
    mPalette = nullptr;
    mPixels = nullptr;
    mOutput.Free();
    if (!file || size < kHeaderSize)
        return kBadSignature;
    // The signature must end in a NUL inside its 8-byte field: a run-on name is another file.
    const void* nul = std::memchr(file, 0, 8);
    // The first NUL must sit at offset 7, right after the seven signature letters.
    if (!nul || static_cast<const unsigned char*>(nul) - file != 7 || std::memcmp(file, "DGFFile", 7) != 0)
        return kBadSignature;
    mWidth = TovReadU32Le(file + 8);
    mHeight = TovReadU32Le(file + 12);
    mBitsPerPixel = TovReadU32Le(file + 16);
    mInflatedSize = TovReadU32Le(file + 24);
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
    // The stated size is checked against the packed length before anything is allocated.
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
