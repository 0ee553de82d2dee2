// DGF decoding of files made here, and the table of damaged files that must be refused.
#include "engine/graphics/TovDGFReader.h"
#include "tools/lib/DgfWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <zlib.h>

namespace {

DgfImage Picture(std::uint32_t bits, std::uint32_t w, std::uint32_t h) {
    DgfImage img;
    img.width = w;
    img.height = h;
    img.bitsPerPixel = bits;
    if (bits == 8)
        for (int i = 0; i < 256; ++i)
            img.palette.insert(img.palette.end(), {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2),
                                                   std::uint8_t(i & 1 ? 255 : 0)});
    // One byte per pixel at 8 bits, three at 24 and four at 32. For example, 5 x 3 at 24 bits
    // gives 45 bytes.
    img.pixels.resize(std::size_t(w) * h * (bits / 8));
    for (std::size_t i = 0; i < img.pixels.size(); ++i)
        img.pixels[i] = std::uint8_t(i * 7 + 3);
    return img;
}

// Writes v little-endian over the four bytes starting at `at`. operator[] does no bounds check, so
// at + 4 must not pass the end of f.
void PutU32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        f[at + i] = std::uint8_t(v >> (8 * i));
}

} // namespace

TEST(DgfReader, DecodesEachDepthIntoPaletteAndRows) {
    for (std::uint32_t bits : {8u, 24u, 32u}) {
        // Tags any failure in this pass with the depth being tested.
        SCOPED_TRACE(bits);
        const DgfImage img = Picture(bits, 5, 3);
        const auto file = BuildDgf(img);
        TovDGFReader reader;
        // An ASSERT here ends the whole test, so the depths after a failing one are not tried.
        ASSERT_EQ(reader.Decode(file.data(), file.size()), TovDGFReader::kOk);
        EXPECT_EQ(reader.Width(), 5u);
        EXPECT_EQ(reader.Height(), 3u);
        EXPECT_EQ(reader.BitsPerPixel(), bits);
        EXPECT_EQ(std::memcmp(reader.Pixels(), img.pixels.data(), img.pixels.size()), 0);
        // Only the 8-bit file has a palette; the other depths must report none.
        if (bits == 8)
            EXPECT_EQ(std::memcmp(reader.Palette(), img.palette.data(), 1024), 0);
        else
            EXPECT_EQ(reader.Palette(), nullptr);
    }
}

TEST(DgfReader, RefusesDamagedFiles) {
    // A 4 x 4 picture at 32 bits holds 64 pixel bytes, which is why the size cases below use 63
    // and 64 + 100.
    const auto good = BuildDgf(Picture(32, 4, 4));
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        int expected;
    };
    // The cases write width at byte 8, height at 12, depth at 16 and inflated size at 24. The
    // first eight bytes hold the signature, and cutting the file to 128 bytes leaves no stream. A
    // file too short for its header is reported as a bad signature. An inflated size too large to
    // hold is reported as bad data, not as a bad header.
    const Case cases[] = {
        {"shorter than the header", [](auto& f) { f.resize(100); }, TovDGFReader::kBadSignature},
        {"empty", [](auto& f) { f.clear(); }, TovDGFReader::kBadSignature},
        {"signature runs on", [](auto& f) { f[7] = 'X'; }, TovDGFReader::kBadSignature},
        {"signature without terminator anywhere", [](auto& f) { std::memset(f.data(), 'D', 8); },
         TovDGFReader::kBadSignature},
        {"other signature", [](auto& f) { f[0] = 'P'; }, TovDGFReader::kBadSignature},
        {"zero width", [](auto& f) { PutU32(f, 8, 0); }, TovDGFReader::kBadHeader},
        {"zero height", [](auto& f) { PutU32(f, 12, 0); }, TovDGFReader::kBadHeader},
        {"huge width", [](auto& f) { PutU32(f, 8, 0x10000000u); }, TovDGFReader::kBadHeader},
        {"16 bits per pixel", [](auto& f) { PutU32(f, 16, 16); }, TovDGFReader::kBadHeader},
        {"zero inflated size", [](auto& f) { PutU32(f, 24, 0); }, TovDGFReader::kBadHeader},
        {"inflated size too small for the picture", [](auto& f) { PutU32(f, 24, 63); }, TovDGFReader::kBadHeader},
        {"huge inflated size", [](auto& f) { PutU32(f, 24, 0xFFFFFFF0u); }, TovDGFReader::kBadData},
        {"too little data for its size", [](auto& f) { PutU32(f, 24, 64 + 100); }, TovDGFReader::kBadData},
        {"stream cut short", [](auto& f) { f.resize(f.size() - 6); }, TovDGFReader::kBadData},
        {"no stream at all", [](auto& f) { f.resize(128); }, TovDGFReader::kBadData},
        {"damaged stream", [](auto& f) { f[128] ^= 0xFF; }, TovDGFReader::kBadData},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy, so no damage carries over to the next case.
        auto file = good;
        c.damage(file);
        TovDGFReader reader;
        EXPECT_EQ(reader.Decode(file.data(), file.size()), c.expected) << c.name;
        // A refused file must leave the reader without pixels.
        EXPECT_EQ(reader.Pixels(), nullptr) << c.name;
    }
}

// A 4 x 4 indexed picture needs 16 index bytes plus the 1024-byte palette. A declared size of 16
// covers only the indices, so the header is refused.
TEST(DgfReader, AnEightBitFileNeedsRoomForItsPalette) {
    DgfImage img = Picture(8, 4, 4);
    auto file = BuildDgf(img);
    PutU32(file, 24, 16); // room for the indices but not the palette
    TovDGFReader reader;
    EXPECT_EQ(reader.Decode(file.data(), file.size()), TovDGFReader::kBadHeader);
}
