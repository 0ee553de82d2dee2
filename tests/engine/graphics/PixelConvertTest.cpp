// The converters against values worked out from their rules.
#include "engine/graphics/TovPixelConvert.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TovPixelConvert;

TEST(PixelConvert, FourBitChannelsRoundAndClampAtTheTop) {
    struct Case {
        std::uint32_t channel, nibble;
    };
    // (c + 7) >> 4, and 15 from 249 up.
    const Case cases[] = {{0, 0}, {8, 0}, {9, 1}, {24, 1}, {25, 2}, {240, 15}, {248, 15}, {249, 15}, {255, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToA4R4G4B4(c.channel << 24), c.nibble << 12) << c.channel;
        EXPECT_EQ(ToA4R4G4B4(c.channel), c.nibble) << c.channel;
    }
    EXPECT_EQ(ToA4R4G4B4(0x80402010u), (8u << 12) | (4u << 8) | (2u << 4) | 1u);
}

// A row of 32-bit pixels (B, G, R, A bytes) in four-bit channels: every byte value in every channel
// rounds as the rule above says, and each pixel lands in its own two bytes, low byte first. The row's
// length is no multiple of any block size, so its tail counts too.
TEST(PixelConvert, ThirtyTwoBitRowsBecomeFourBitChannels) {
    const auto nibble = [](unsigned c) { return c >= 249 ? 15u : (c + 7) >> 4; };
    constexpr unsigned kWidth = 263;
    std::vector<unsigned char> row(kWidth * 4);
    for (unsigned i = 0; i < kWidth; ++i) {
        row[i * 4] = static_cast<unsigned char>(i);              // B
        row[i * 4 + 1] = static_cast<unsigned char>(255 - i);    // G (wraps past 255)
        row[i * 4 + 2] = static_cast<unsigned char>(i * 7);      // R
        row[i * 4 + 3] = static_cast<unsigned char>(i * 13 + 5); // A
    }
    std::vector<unsigned char> out(kWidth * 2 + 2, 0xEE);
    ConvertRow(row.data(), Format::A8R8G8B8, Format::A4R4G4B4, int(kWidth), 0, out.data());
    for (unsigned i = 0; i < kWidth; ++i) {
        const unsigned expected = nibble((i * 13 + 5) & 255) << 12 | nibble((i * 7) & 255) << 8 |
                                  nibble((255 - i) & 255) << 4 | nibble(i & 255);
        EXPECT_EQ(unsigned(out[i * 2]) | unsigned(out[i * 2 + 1]) << 8, expected) << "pixel " << i;
    }
    EXPECT_EQ(out[kWidth * 2], 0xEE) << "written past the row";
}

TEST(PixelConvert, SixteenBitColoursAreDitheredByPosition) {
    // White at (0,0): dither 0, v = 248: red 31, green 62, blue 31.
    EXPECT_EQ(ToR5G6B5(255, 255, 255, 0, 0), 0xFFDF);
    // At (1,0) the dither adds 4: v = 252, green 63.
    EXPECT_EQ(ToR5G6B5(255, 255, 255, 1, 0), 0xFFFF);
    // Position wraps every 4: (5,4) is (1,0).
    EXPECT_EQ(ToR5G6B5(255, 255, 255, 5, 4), 0xFFFF);
    // Red at (3,1): dither 3, v = 251 -> 31 in bits 10-14; green and blue v = 3 -> 0.
    EXPECT_EQ(ToX1R5G5B5(255, 0, 0, 3, 1), 0x7C00);
    // Black at (0,3): dither 7, v = 7: 0 in 5 bits, 1 in 6 bits.
    EXPECT_EQ(ToR5G6B5(0, 0, 0, 0, 3), 1 << 5);
}

TEST(PixelConvert, PalettesKeepAlphaInThirtyTwoBitsAndBecomeOpaqueInSixteen) {
    unsigned char palette[1024] = {};
    palette[4] = 0x12; // entry 1: B, G, R, A = 12 34 56 00
    palette[5] = 0x34;
    palette[6] = 0x56;
    palette[7] = 0x00;
    PaletteTable t32, t16;
    BuildPaletteTable(palette, Format::A8R8G8B8, t32);
    BuildPaletteTable(palette, Format::A4R4G4B4, t16);
    EXPECT_EQ(t32.entries[1], 0x00563412u);
    EXPECT_EQ(t16.entries[1], 0xF531u);
}
