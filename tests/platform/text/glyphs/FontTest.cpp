/*
 * Checks that fonts made by Font::Create from a cell width, cell height and face name report
 * metrics in proportion to the cell, and render glyphs whose ink fits their cell with coverage
 * from 0 to 64. Codes are Shift-JIS values: one byte for single-byte characters, and lead byte
 * times 256 plus trail byte for pairs. A path set with SetGothicFontPath affects only fonts
 * created after it. The FontFileTest fixture resets the path after each test so later tests load
 * their fonts as before.
 */
#include "platform/text/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace platform::text {
namespace {

// One cell size, with the ascent in whole pixels that the font must report for it.
struct CellCase {
    int width;
    int height;
    int ascent; // IPA Gothic's ascender is 1802 of its 2048-unit em: 28.2, 21.1, 14.1, 10.6 pixels
};

// The ascents are the fractions in the comment above rounded to the nearest pixel: 28.2 gives 28,
// 21.1 gives 21, 14.1 gives 14, 10.6 gives 11.
constexpr CellCase kCells[] = {{16, 32, 28}, {12, 24, 21}, {8, 16, 14}, {6, 12, 11}};

class FontCellTest : public ::testing::TestWithParam<CellCase> {};

// The descent is what the cell leaves below the ascent, e.g. 32 - 28 = 4. Single-byte codes,
// including half-width katakana, advance one cell width, and two-byte codes advance two.
TEST_P(FontCellTest, MetricsFollowTheCell) {
    const CellCase cell = GetParam();
    auto font = Font::Create(cell.width, cell.height, "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e");
    ASSERT_NE(font, nullptr);
    const TextMetrics& metrics = font->Metrics();
    EXPECT_EQ(metrics.height, cell.height);
    EXPECT_EQ(metrics.ascent, cell.ascent);
    EXPECT_EQ(metrics.descent, cell.height - cell.ascent);
    EXPECT_EQ(metrics.averageCharWidth, cell.width);
    EXPECT_EQ(metrics.maxCharWidth, cell.width * 2);
    EXPECT_EQ(font->Advance('A'), cell.width);
    EXPECT_EQ(font->Advance(' '), cell.width);
    EXPECT_EQ(font->Advance(0xB1), cell.width);       // half-width katakana
    EXPECT_EQ(font->Advance(0x8352), cell.width * 2); // full-width katakana
    EXPECT_EQ(font->Advance(0x8140), cell.width * 2); // full-width space
}

// Placed as the text texture places it (top row ascent - origin y - 1, never above the cell), every
// glyph's ink stays inside its own cell.
TEST_P(FontCellTest, InkStaysInsideTheCell) {
    const CellCase cell = GetParam();
    auto font = Font::Create(cell.width, cell.height, "Gothic");
    ASSERT_NE(font, nullptr);
    std::vector<unsigned> codes;
    // Printable ASCII starts at 0x21 because the space has no ink, and its zero width would fail
    // the width assertion below.
    for (unsigned c = 0x21; c < 0x7F; ++c)
        codes.push_back(c);
    // メールが3通きました, あ, 漢字, ■, ｱ
    for (unsigned c : {0x8381u, 0x815Bu, 0x838Bu, 0x82AAu, 0x82C6u, 0x92CAu, 0x82ABu, 0x82DCu, 0x82B5u, 0x82BDu,
                       0x82A0u, 0x8ABFu, 0x8E9Au, 0x81A1u, 0xB1u})
        codes.push_back(c);
    for (unsigned code : codes) {
        SCOPED_TRACE(code);
        GlyphBitmap glyph;
        ASSERT_TRUE(font->RenderGlyph(code, glyph));
        ASSERT_GT(glyph.width, 0);
        ASSERT_EQ(glyph.levels.size(), static_cast<std::size_t>(glyph.width * glyph.height));
        // For example, an ascent of 28 and an originY of 27 put the top row at 0. A larger originY
        // would give a negative row, which is clamped to 0.
        const int top = std::max(font->Metrics().ascent - glyph.originY - 1, 0);
        EXPECT_GE(glyph.originX, 0);
        // Ink must stay within the glyph's own advance so that neighbouring glyphs never overlap.
        EXPECT_LE(glyph.originX + glyph.width, font->Advance(code));
        EXPECT_LE(top + glyph.height, cell.height);
        EXPECT_TRUE(std::all_of(glyph.levels.begin(), glyph.levels.end(), [](std::uint8_t v) { return v <= 64; }));
    }
}

// Each instance is named from its cell size, e.g. "16x32".
INSTANTIATE_TEST_SUITE_P(Cells, FontCellTest, ::testing::ValuesIn(kCells), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

TEST(FontTest, CoverageUsesSixtyFiveLevels) {
    auto font = Font::Create(16, 32, "Gothic");
    ASSERT_NE(font, nullptr);
    GlyphBitmap square; // ■: solid ink inside, anti-aliased only at its edges
    ASSERT_TRUE(font->RenderGlyph(0x81A1, square));
    const auto full = std::count(square.levels.begin(), square.levels.end(), 64);
    // full * 2 > size means more than half the square's pixels are fully covered.
    EXPECT_GT(full * 2, static_cast<long>(square.levels.size()));
    GlyphBitmap letter; // an oblique stroke has partial coverage between 0 and 64
    ASSERT_TRUE(font->RenderGlyph('/', letter));
    EXPECT_TRUE(
        std::any_of(letter.levels.begin(), letter.levels.end(), [](std::uint8_t v) { return v > 0 && v < 64; }));
    // A zero is also required, so the bitmap is not simply partial coverage everywhere.
    EXPECT_TRUE(std::any_of(letter.levels.begin(), letter.levels.end(), [](std::uint8_t v) { return v == 0; }));
}

// The face name is kept for FaceName but picks no other glyphs. The non-ASCII name, "Arial" and an
// empty name all render the same levels and origins.
TEST(FontTest, EveryFaceNameGivesTheSameGlyphs) {
    auto gothic = Font::Create(12, 24, "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e");
    auto other = Font::Create(12, 24, "Arial");
    auto empty = Font::Create(12, 24, "");
    ASSERT_TRUE(gothic && other && empty);
    EXPECT_EQ(other->FaceName(), "Arial");
    for (unsigned code : {0x41u, 0x8352u}) {
        GlyphBitmap a, b, c;
        ASSERT_TRUE(gothic->RenderGlyph(code, a));
        ASSERT_TRUE(other->RenderGlyph(code, b));
        ASSERT_TRUE(empty->RenderGlyph(code, c));
        EXPECT_EQ(a.levels, b.levels);
        EXPECT_EQ(a.levels, c.levels);
        EXPECT_EQ(a.originY, b.originY);
    }
}

TEST(FontTest, CodesWithoutInkGiveEmptyGlyphs) {
    auto font = Font::Create(16, 32, "Gothic");
    ASSERT_NE(font, nullptr);
    // space, full-width space, a lone lead byte, a bad trail byte, a control byte, beyond two bytes
    for (unsigned code : {0x20u, 0x8140u, 0x82u, 0x8120u, 0x0Au, 0x18141u}) {
        SCOPED_TRACE(code);
        GlyphBitmap glyph;
        // The width is preset to 5 to show that RenderGlyph resets it to 0 and not just leaves it
        // alone. An inkless code still returns true.
        glyph.width = 5;
        ASSERT_TRUE(font->RenderGlyph(code, glyph));
        EXPECT_EQ(glyph.width, 0);
        EXPECT_TRUE(glyph.levels.empty());
    }
}

TEST(FontTest, SjisCodesMapToUnicode) {
    // Codes that are no character map to 0: a lone lead byte, a trail byte below the trail range
    // (0x20), 0x7F, and 0x1234, whose high byte is no lead byte.
    const std::pair<unsigned, char32_t> cases[] = {
        {0x41, U'A'},        {0x7E, U'~'},        {0xB1, U'\uFF71'},   {0x82A0, U'\u3042'},
        {0x8381, U'\u30E1'}, {0x8140, U'\u3000'}, {0x92CA, U'\u901A'}, {0x82, 0},
        {0x8120, 0},         {0x7F, 0},           {0x1234, 0},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(SjisCodeToUnicode(code), expected) << std::hex << code;
}

// A height of zero or less, or either size above kMaxCellSize, gives no font. A width of 0 alone
// is accepted and gets a default, here 16 for a height of 32.
TEST(FontTest, BadSizesAreRefused) {
    EXPECT_EQ(Font::Create(16, 0, "Gothic"), nullptr);
    EXPECT_EQ(Font::Create(16, -32, "Gothic"), nullptr);
    EXPECT_EQ(Font::Create(16, Font::kMaxCellSize + 1, "Gothic"), nullptr);
    EXPECT_EQ(Font::Create(Font::kMaxCellSize + 1, 32, "Gothic"), nullptr);
    auto defaultWidth = Font::Create(0, 32, "Gothic");
    ASSERT_NE(defaultWidth, nullptr);
    EXPECT_EQ(defaultWidth->CellWidth(), 16);
}

class FontFileTest : public ::testing::Test {
protected:
    // The reset runs even when a test fails partway, so a bad path never carries over to later
    // tests.
    void TearDown() override { SetGothicFontPath(""); }
};

TEST_F(FontFileTest, MissingOrDamagedFontFileGivesNoFont) {
    SetGothicFontPath("/nonexistent/ipag.ttf");
    EXPECT_EQ(Font::Create(16, 32, "Gothic"), nullptr);

    // mkstemp writes a unique name over the XXXXXX and opens the file, so the path must be a
    // writable array and not a literal.
    char path[] = "/tmp/dw_font_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Fifteen bytes that are no font: Create must refuse a file it cannot parse, as well as a
    // missing one.
    ASSERT_EQ(write(fd, "not a font file", 15), 15);
    close(fd);
    SetGothicFontPath(path);
    EXPECT_EQ(Font::Create(16, 32, "Gothic"), nullptr);
    unlink(path);

    SetGothicFontPath("");
    EXPECT_NE(Font::Create(16, 32, "Gothic"), nullptr);
}

// The font was created before the path changed, so it keeps rendering from its own file.
TEST_F(FontFileTest, FontOutlivesAChangeOfFile) {
    auto font = Font::Create(16, 32, "Gothic");
    ASSERT_NE(font, nullptr);
    SetGothicFontPath("/nonexistent/ipag.ttf");
    GlyphBitmap glyph;
    ASSERT_TRUE(font->RenderGlyph('A', glyph));
    EXPECT_GT(glyph.width, 0);
}

} // namespace
} // namespace platform::text
