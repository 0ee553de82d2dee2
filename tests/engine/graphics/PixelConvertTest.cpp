// The converters against values worked out from their rules.
#include "engine/graphics/TovPixelConvert.h"

#include <gtest/gtest.h>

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
