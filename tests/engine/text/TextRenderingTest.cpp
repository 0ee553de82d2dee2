// Text textures and the font drawer on the null backend: layout by cell, ink inside each cell, the
// coverage-to-alpha steps, colour tags, reveal, shadow and when the texture is rendered again.
#include "tests/support/GraphicsFixture.h"

#include "engine/graphics/TovTextuer.h"
#include "engine/text/TovFontDrawer.h"
#include "engine/text/TovTextuerText.h"
#include "platform/gfx/GfxMath.h"
#include "platform/gfx/NullDevice.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphCache.h"

#include <algorithm>
#include <string>

namespace gfx = platform::gfx;

namespace {

// メールが3通\nきました
const std::string kMail = "\x83\x81\x81\x5B\x83\x8B\x82\xAA"
                          "3"
                          "\x92\xCA\n\x82\xAB\x82\xDC\x82\xB5\x82\xBD";
// Lv.5 山田太郎
const std::string kMixed = "Lv.5 \x8E\x52\x93\x63\x91\xBE\x98\x59";
// The face every test draws with unless it names another.
const std::string kGothic = TovFontDrawer::kDefaultFaceName;

// A glyph's box in texture pixels, its character code and its colour.
struct Cell {
    int left, top, right, bottom; // right and bottom exclusive
    int code;
    std::uint32_t rgb; // the colour in force for it
};

// The cells the glyphs occupy: advances along each line, one line height per line.
std::vector<Cell> Cells(const TovTextuerText& text, std::uint32_t color) {
    std::vector<Cell> cells;
    // Starts with the text's colour without alpha. A colour tag then changes it for every later
    // glyph, across line breaks too.
    std::uint32_t rgb = color & 0xFFFFFF;
    const int lh = text.GetLineHeight();
    for (std::size_t i = 0; i < text.GetLines().size(); ++i) {
        int x = 0;
        for (const auto& glyph : text.GetLines()[i]) {
            // A colour tag takes no room: its advance holds the tag's RGB, so it sets rgb and adds
            // no cell.
            if (glyph.code == TovTextuerText::kColorTag) {
                rgb = std::uint32_t(glyph.advance);
                continue;
            }
            cells.push_back(Cell{x, lh * int(i), x + glyph.advance, lh * int(i + 1), glyph.code, rgb});
            x += glyph.advance;
        }
    }
    return cells;
}

// One 32-bit pixel per texel, GetMaxWidth pixels a row, with alpha in the top byte.
std::vector<std::uint32_t> Raster(const TovTextuerText& text) {
    std::vector<std::uint32_t> pixels;
    TovTextuerText::RasterizeGlyphs(*text.GetFont(), text.GetLines(), text.GetMaxWidth(), text.GetColor(), pixels);
    return pixels;
}

// The half-width space and 0x8140, the double-byte space that FullWidthSpaceAdvancesWithoutInk
// relies on.
bool IsBlank(int code) {
    return code == ' ' || code == 0x8140;
}

// Every inked pixel lies in the cell of a printable character and has that cell's colour; every printable
// character has ink.
void ExpectInkInsideCells(const TovTextuerText& text) {
    const auto cells = Cells(text, text.GetColor());
    const auto pixels = Raster(text);
    const int width = text.GetMaxWidth();
    std::vector<int> inkPerCell(cells.size(), 0);
    for (int y = 0; y < text.GetTextHeight(); ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[std::size_t(y) * width + x];
            // Alpha 0 means no ink.
            if ((p >> 24) == 0)
                continue;
            // Cells do not overlap, so the first cell holding the pixel is its only one.
            const auto cell = std::find_if(cells.begin(), cells.end(), [&](const Cell& c) {
                return x >= c.left && x < c.right && y >= c.top && y < c.bottom;
            });
            // ASSERT_NE returns from this helper alone, so a stray pixel ends the scan but not the
            // calling test.
            ASSERT_NE(cell, cells.end()) << "ink outside every cell at " << x << "," << y;
            EXPECT_FALSE(IsBlank(cell->code)) << "ink in a blank cell at " << x << "," << y;
            EXPECT_EQ(p & 0xFFFFFF, cell->rgb) << "at " << x << "," << y;
            ++inkPerCell[std::size_t(cell - cells.begin())];
        }
    }
    // Checked both ways: a blank cell has no ink and every printable cell has some.
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(inkPerCell[i] > 0, !IsBlank(cells[i].code)) << "cell " << i;
}

class TextRenderingTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(gfx::Backend::Null);
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
    }
    // The reference dynamic_cast throws if the device is not the null backend.
    gfx::NullDevice& Null() { return dynamic_cast<gfx::NullDevice&>(*mDevice.GetDevice()); }
};

struct Size {
    // w is a half-width advance; double-byte characters take 2w.
    int w, h;
};

class TextLayoutTest : public TextRenderingTest, public ::testing::WithParamInterface<Size> {};

TEST_P(TextLayoutTest, MailLinesAdvanceByCell) {
    const auto [w, h] = GetParam();
    TovTextuerText text;
    ASSERT_EQ(text.SetText(w, h, kGothic, kMail, 0xFFFFFFFF, false), 0);
    ASSERT_TRUE(text.HasText());
    ASSERT_EQ(text.GetLines().size(), 2u);
    // Ten glyphs, since the line break is not one.
    EXPECT_EQ(text.GetGlyphCount(), 10);
    EXPECT_EQ(text.GetLineHeight(), h);
    // line 1: five double-byte characters and "3"; line 2: four double-byte characters
    EXPECT_EQ(text.GetMaxWidth(), 11 * w);
    EXPECT_EQ(text.GetTextHeight(), 2 * h);
    const auto cells = Cells(text, 0xFFFFFF);
    const int expectedLeft[] = {0, 2 * w, 4 * w, 6 * w, 8 * w, 9 * w, 0, 2 * w, 4 * w, 6 * w};
    const int expectedTop[] = {0, 0, 0, 0, 0, 0, h, h, h, h};
    ASSERT_EQ(cells.size(), 10u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].left, expectedLeft[i]) << i;
        EXPECT_EQ(cells[i].top, expectedTop[i]) << i;
    }
    EXPECT_EQ(cells[4].code, '3');
    EXPECT_EQ(cells[4].right - cells[4].left, w);
    // the texture is the text's size, in the 16-bit alpha format
    EXPECT_EQ(text.GetWidth(), 11 * w);
    EXPECT_EQ(text.GetHeight(), 2 * h);
    EXPECT_EQ(text.GetDesc().format, gfx::Format::A4R4G4B4);
    ExpectInkInsideCells(text);
}

TEST_P(TextLayoutTest, MixedLineAdvancesByCell) {
    const auto [w, h] = GetParam();
    TovTextuerText text;
    ASSERT_EQ(text.SetText(w, h, kGothic, kMixed, 0xFF204060, false), 0);
    ASSERT_EQ(text.GetLines().size(), 1u);
    EXPECT_EQ(text.GetGlyphCount(), 9); // the space counts
    // Five half-width characters, counting the space, then four double-byte ones at 2w each: 13w.
    EXPECT_EQ(text.GetMaxWidth(), 5 * w + 4 * 2 * w);
    const auto cells = Cells(text, text.GetColor());
    EXPECT_EQ(cells[5].left, 5 * w); // 山
    EXPECT_EQ(cells[8].right, 13 * w);
    ExpectInkInsideCells(text);
}

TEST_P(TextLayoutTest, QuadsCoverTheCellsOnScreen) {
    const auto [w, h] = GetParam();
    TovFontDrawer drawer;
    ASSERT_EQ(drawer.SetTextAndFont(kMail, w, h, kGothic, 0x80FFFFFF), 0);
    const auto& vertices = drawer.GetVertices();
    // Six vertices per glyph: 10 glyphs give 60.
    ASSERT_EQ(vertices.size(), 60u);
    const float tw = float(drawer.GetTextuer().GetDesc().width);
    const float th = float(drawer.GetTextuer().GetDesc().height);
    // glyph 4 ("3"): line 1, from 8w to 9w
    const auto* three = &vertices[4 * 6];
    // x is shifted by −0.5 so quad edges fall on pixel edges, and lower rows have more negative y.
    // The quad for "3" spans x from 8w−0.5 to 9w−0.5 and y from 0.5 to −(h−0.5).
    EXPECT_FLOAT_EQ(three[0].x, 8 * w - 0.5f);
    EXPECT_FLOAT_EQ(three[0].y, 0.5f);
    EXPECT_FLOAT_EQ(three[5].x, 9 * w - 0.5f);
    EXPECT_FLOAT_EQ(three[5].y, -(h - 0.5f));
    // Texture coordinates are the cell's pixel edges divided by the texture's size.
    EXPECT_FLOAT_EQ(three[0].u, 8 * w / tw);
    EXPECT_FLOAT_EQ(three[5].u, 9 * w / tw);
    EXPECT_FLOAT_EQ(three[5].v, h / th);
    EXPECT_EQ(three[0].diffuse, 0x80FFFFFFu); // the vertex gives the alpha, the texture the colour
    // glyph 6 (き) starts line 2
    const auto* ki = &vertices[6 * 6];
    EXPECT_FLOAT_EQ(ki[0].x, -0.5f);
    EXPECT_FLOAT_EQ(ki[0].y, -(h - 0.5f));
    EXPECT_FLOAT_EQ(ki[5].y, -(2 * h - 0.5f));
    EXPECT_FLOAT_EQ(ki[0].v, h / th);
    EXPECT_FLOAT_EQ(ki[5].v, 2 * h / th);

    Null().ClearRecords();
    drawer.Draw(100, 50, 0);
    ASSERT_EQ(Null().Draws().size(), 1u);
    const auto& draw = Null().Draws()[0];
    // Two triangles for each of the 10 glyphs.
    EXPECT_EQ(draw.primitiveCount, 20u);
    EXPECT_EQ(draw.fvf, 0x142u);
    EXPECT_EQ(draw.texture, drawer.GetTextuer().GetTexture().get());
    // the first character's top-left corner is the top-left corner of pixel (100, 50)
    EXPECT_NEAR(draw.vertices[0].x, 99.5f, 1e-3);
    EXPECT_NEAR(draw.vertices[0].y, 49.5f, 1e-3);
    // the second line's first character starts one line height lower
    EXPECT_NEAR(draw.vertices[36].x, 99.5f, 1e-3);
    EXPECT_NEAR(draw.vertices[36].y, 49.5f + h, 1e-3);
}

// The two cell sizes are named 12x24 and 16x32.
INSTANTIATE_TEST_SUITE_P(Cells, TextLayoutTest, ::testing::Values(Size{12, 24}, Size{16, 32}), [](const auto& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
});

TEST_F(TextRenderingTest, AlphaFollowsTheCoverageSteps) {
    TovTextuerText text;
    ASSERT_EQ(text.SetText(16, 32, kGothic, kMixed, 0xFF0080FF, false), 0);
    const auto pixels = Raster(text);
    bool full = false;
    bool partial = false;
    for (std::uint32_t p : pixels) {
        const std::uint32_t alpha = p >> 24;
        EXPECT_TRUE(alpha == 255 || alpha % 4 == 0) << alpha; // 4 x level, level 64 giving 255
        full = full || alpha == 255;
        partial = partial || (alpha > 0 && alpha < 255);
    }
    EXPECT_TRUE(full);
    EXPECT_TRUE(partial);

    // the texture holds each word as the 16-bit alpha format keeps it
    gfx::LockedRect locked{};
    ASSERT_EQ(text.GetTexture()->Lock(locked), gfx::Result::Ok);
    // Rounds an 8-bit value to 4 bits: 128 gives (135)>>4 = 8. Values 249 and up give 15, because
    // (249+7)>>4 would already be 16.
    const auto nibble = [](std::uint32_t c) { return c >= 249 ? 15u : (c + 7) >> 4; };
    for (int y = 0; y < text.GetHeight(); ++y) {
        // Rows are found by the lock's pitch rather than by width.
        const auto* row = reinterpret_cast<const std::uint16_t*>(static_cast<const char*>(locked.bits) +
                                                                 std::ptrdiff_t(y) * locked.pitch);
        for (int x = 0; x < text.GetWidth(); ++x) {
            const std::uint32_t p = pixels[std::size_t(y) * text.GetWidth() + x];
            // Packs the alpha, red, green and blue nibbles from the top down, as A4R4G4B4.
            const std::uint16_t expected = std::uint16_t(nibble(p >> 24) << 12 | nibble((p >> 16) & 0xFF) << 8 |
                                                         nibble((p >> 8) & 0xFF) << 4 | nibble(p & 0xFF));
            ASSERT_EQ(row[x], expected) << x << "," << y;
        }
    }
    text.GetTexture()->Unlock();
}

// The texels of a text texture, row by row.
std::vector<std::uint8_t> Texels(const TovTextuerText& text) {
    std::vector<std::uint8_t> out;
    const gfx::TexturePtr& texture = text.GetTexture();
    gfx::LockedRect locked{};
    // A missing texture, or one that cannot be locked, gives an empty vector, which the caller
    // checks.
    if (!texture || texture->Lock(locked) != gfx::Result::Ok)
        return out;
    const auto* bytes = static_cast<const std::uint8_t*>(locked.bits);
    // Copies whole rows at the lock's pitch, so two textures compare equal only if their pitches
    // match as well.
    out.assign(bytes, bytes + std::size_t(locked.pitch) * texture->Desc().height);
    texture->Unlock();
    return out;
}

// Glyphs kept from earlier text give the texture that freshly rendered glyphs give, also when text of
// other cell sizes and colours ran in between.
TEST_F(TextRenderingTest, KeptGlyphsGiveTheSameTextureAsFreshOnes) {
    // Two lines with a colour tag opening the second, so kept glyphs are checked across lines and
    // colours.
    const std::string text = kMixed + "\n<FF8000>" + kMail;
    // Clearing the shared cache makes the first render draw every glyph afresh.
    platform::text::GlyphCache::Shared().Clear();
    TovTextuerText fresh;
    ASSERT_EQ(fresh.SetText(12, 24, kGothic, text, 0xFF336699u, false), 0);
    const auto expected = Texels(fresh);
    ASSERT_FALSE(expected.empty());
    // Other sizes, and white in place of the text's colour, fill the cache with other entries in
    // between.
    for (const Size size : {Size{8, 16}, Size{12, 24}, Size{16, 32}}) {
        TovTextuerText other;
        ASSERT_EQ(other.SetText(size.w, size.h, kGothic, text, 0xFFFFFFFFu, false), 0);
    }
    const std::uint64_t hits = platform::text::GlyphCache::Shared().Hits();
    TovTextuerText kept;
    ASSERT_EQ(kept.SetText(12, 24, kGothic, text, 0xFF336699u, false), 0);
    // A rise in Hits shows that the second 12 x 24 render reused cached glyphs.
    EXPECT_GT(platform::text::GlyphCache::Shared().Hits(), hits);
    EXPECT_EQ(Texels(kept), expected);
    ExpectInkInsideCells(kept);
}

TEST_F(TextRenderingTest, ColourTagsColourWhatFollows) {
    struct Case {
        const char* name;
        std::string text;
        int glyphs;
        std::vector<std::uint32_t> rgb; // per printable character
    };
    // The text's own colour is 0x123456. A tag is '<', six hex digits of either case and '>', and
    // a non-hex character counts as 0. Without its closing bracket, or with fewer digits, the text
    // prints as six plain characters.
    const Case cases[] = {
        {"tag at the start", "<FF0000>AB", 2, {0xFF0000, 0xFF0000}},
        {"two tags, lower case", "A<00ff00>B<0000Ff>C", 3, {0x123456, 0x00FF00, 0x0000FF}},
        {"kept over a line break", "<FF8000>A\nB", 2, {0xFF8000, 0xFF8000}},
        {"other characters count as 0", "<GG00zz>A", 1, {0x000000}},
        {"no closing bracket: plain text", "<FF00A", 6, {0x123456, 0x123456, 0x123456, 0x123456, 0x123456, 0x123456}},
        {"short tag: plain text", "<FF00>", 6, {0x123456, 0x123456, 0x123456, 0x123456, 0x123456, 0x123456}},
        {"a tag ending the text", "A<00FF00>", 1, {0x123456}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TovTextuerText text;
        ASSERT_EQ(text.SetText(12, 24, kGothic, c.text, 0xFF123456, false), 0);
        EXPECT_EQ(text.GetGlyphCount(), c.glyphs);
        const auto cells = Cells(text, text.GetColor());
        ASSERT_EQ(cells.size(), c.rgb.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i].rgb, c.rgb[i]) << i;
        ExpectInkInsideCells(text); // checks each inked pixel against its cell's colour
    }
}

TEST_F(TextRenderingTest, StringEndsAreNotReadPast) {
    struct Case {
        const char* name;
        std::string text;
        int glyphs;
        int width; // in 12-pixel cells
    };
    // GetMaxWidth is compared with width times 6, the half-width advance at SetText(6, 12); a
    // double-byte character counts 2. With no '>', "<0000000" prints all eight characters.
    const Case cases[] = {
        {"lead byte at the end", std::string("\x82\xA0\x82", 3), 1, 2},
        {"lone lead byte", std::string("\x82", 1), 0, 0},
        {"tag start at the end", "AB<", 3, 3},
        {"seven bytes after the bracket", "<0000000", 8, 8},
        {"NUL ends the text", std::string("AB\0CD", 5), 2, 2},
        {"carriage returns are ignored", "A\r\nB\r", 2, 1},
        {"a final line break makes an empty line", "A\n", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TovTextuerText text;
        ASSERT_EQ(text.SetText(6, 12, kGothic, c.text, 0xFFFFFFFF, false), 0);
        EXPECT_EQ(text.GetGlyphCount(), c.glyphs);
        EXPECT_EQ(text.GetMaxWidth(), c.width * 6);
    }
    TovTextuerText twoLines;
    // "A\n" has two lines, the second empty, so the height is two line heights of 12.
    ASSERT_EQ(twoLines.SetText(6, 12, kGothic, "A\n", 0xFFFFFFFF, false), 0);
    EXPECT_EQ(twoLines.GetTextHeight(), 24);
}

TEST_F(TextRenderingTest, FullWidthSpaceAdvancesWithoutInk) {
    TovTextuerText text;
    ASSERT_EQ(text.SetText(16, 32, kGothic, "\x82\xA0\x81\x40\x82\xA2", 0xFFFFFFFF, false), 0); // あ　い
    EXPECT_EQ(text.GetGlyphCount(), 3);
    // Three full-width cells of 32 pixels, the blank one included.
    EXPECT_EQ(text.GetMaxWidth(), 96);
    ExpectInkInsideCells(text);
}

TEST_F(TextRenderingTest, RevealShowsTheFirstCharacters) {
    TovFontDrawer drawer;
    ASSERT_EQ(drawer.SetTextAndFont(kMail, 12, 24, kGothic, 0xFFFFFFFF), 0);
    // Each pair is a visible length and its triangle count, two per shown glyph. The count is
    // clamped to 20 above 10 glyphs and to 0 below zero.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {4, 8}, {10, 20}, {11, 20}, {1000, 20}, {-3, 0}};
    for (const auto& [visible, primitives] : cases) {
        SCOPED_TRACE(visible);
        drawer.SetVisibleLength(visible);
        EXPECT_EQ(drawer.GetPrimitiveCount(), primitives);
        Null().ClearRecords();
        drawer.Draw(0, 0, 0);
        if (primitives == 0) {
            EXPECT_TRUE(Null().Draws().empty());
        } else {
            ASSERT_EQ(Null().Draws().size(), 1u);
            EXPECT_EQ(Null().Draws()[0].primitiveCount, std::uint32_t(primitives));
            // the drawn quads are the first ones: the last drawn vertex ends character k's quad
            EXPECT_NEAR(Null().Draws()[0].vertices.front().x, -0.5f, 1e-3);
        }
    }
    // building the text again shows all of it
    ASSERT_EQ(drawer.SetText("AB"), 0);
    // Two glyphs give four triangles.
    EXPECT_EQ(drawer.GetPrimitiveCount(), 4);
}

TEST_F(TextRenderingTest, ShadowIsDrawnFirstAtItsOffset) {
    TovFontDrawer drawer;
    ASSERT_EQ(drawer.SetTextAndFont("AB", 16, 32, kGothic, 0xC0FF0000), 0);
    drawer.SetShadow(true);
    Null().ClearRecords();
    drawer.Draw(10, 20, 0);
    ASSERT_EQ(Null().Draws().size(), 2u);
    const auto& shadow = Null().Draws()[0];
    const auto& front = Null().Draws()[1];
    // The shadow offset is (2, 2) by default, and the world matrix negates y: drawing at (10, 20)
    // translates by (10, −20) and the shadow by (12, −22).
    EXPECT_EQ(shadow.world, gfx::MatrixTranslation(12, -22, 0));
    EXPECT_EQ(front.world, gfx::MatrixTranslation(10, -20, 0));
    EXPECT_NEAR(shadow.vertices[0].x - front.vertices[0].x, 2.0f, 1e-3);
    EXPECT_NEAR(shadow.vertices[0].y - front.vertices[0].y, 2.0f, 1e-3);
    for (const auto& v : shadow.vertices)
        EXPECT_EQ(v.color, 0xFF000000u);
    for (const auto& v : front.vertices)
        EXPECT_EQ(v.color, 0xC0FFFFFFu);
    EXPECT_EQ(drawer.GetVertices()[0].diffuse, 0xC0FFFFFFu); // restored after the shadow pass

    drawer.SetShadowOffset(-1, 3);
    drawer.SetShadowColor(0x80000000);
    Null().ClearRecords();
    drawer.Draw(0, 0, 0);
    ASSERT_EQ(Null().Draws().size(), 2u);
    // Offset (−1, 3) drawn at the origin translates by (−1, −3).
    EXPECT_EQ(Null().Draws()[0].world, gfx::MatrixTranslation(-1, -3, 0));
    EXPECT_EQ(Null().Draws()[0].vertices[0].color, 0x80000000u);
}

TEST_F(TextRenderingTest, EmptyTextDrawsNothingAndMakesNoTexture) {
    TovFontDrawer drawer;
    // Empty text is a success (0) but makes no texture.
    ASSERT_EQ(drawer.SetText(""), 0);
    EXPECT_FALSE(drawer.HasText());
    EXPECT_EQ(drawer.GetTextuer().GetTexture(), nullptr);
    Null().ClearRecords();
    drawer.Draw(0, 0, 0);
    EXPECT_TRUE(Null().Draws().empty());

    ASSERT_EQ(drawer.SetText("A"), 0);
    // Clearing text that was drawn leaves nothing to draw.
    ASSERT_EQ(drawer.SetText(""), 0);
    Null().ClearRecords();
    drawer.Draw(0, 0, 0);
    EXPECT_TRUE(Null().Draws().empty());

    ASSERT_EQ(drawer.SetText("\n"), 0); // lines without characters: nothing to draw either
    Null().ClearRecords();
    drawer.Draw(0, 0, 0);
    EXPECT_TRUE(Null().Draws().empty());
}

TEST_F(TextRenderingTest, RenderedAgainOnlyWhenSomethingChanged) {
    TovTextuerText text;
    ASSERT_EQ(text.SetText(12, 24, kGothic, "AB", 0xFFFFFFFF, false), 0);
    // each old texture is held here so that a new one cannot take its address
    const auto first = text.GetTexture();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(text.SetText(12, 24, kGothic, "AB", 0xFFFFFFFF, false), 0);
    EXPECT_EQ(text.GetTexture(), first); // same text, colour and font: kept

    // A new font size renders again: 2 cells of 16 make the texture 32 wide, and it is 32 tall.
    ASSERT_EQ(text.SetText(16, 32, kGothic, "AB", 0xFFFFFFFF, false), 0); // only the font changes
    EXPECT_EQ(text.GetHeight(), 32);
    EXPECT_EQ(text.GetWidth(), 32);
    EXPECT_EQ(text.GetLineHeight(), 32);

    const auto second = text.GetTexture();
    ASSERT_EQ(text.SetText(16, 32, "Other face", "AB", 0xFFFFFFFF, false), 0); // only the face changes
    EXPECT_NE(text.GetTexture(), second);
    EXPECT_EQ(text.GetFaceName(), "Other face");

    const auto third = text.GetTexture();
    ASSERT_EQ(text.SetText(16, 32, "Other face", "AB", 0xFF00FF00, false), 0); // only the colour
    EXPECT_NE(text.GetTexture(), third);
    EXPECT_EQ(Raster(text)[0] & 0xFFFFFF, 0u); // the buffer outside the ink is clear
    const auto fourth = text.GetTexture();
    ASSERT_EQ(text.SetText(16, 32, "Other face", "AB", 0xFF00FF00, true), 0); // forced
    EXPECT_NE(text.GetTexture(), fourth);
}

TEST_F(TextRenderingTest, RestoreRendersTheKeptTextAgain) {
    TovTextuerText text;
    ASSERT_EQ(text.SetText(12, 24, kGothic, kMail, 0xFFFFFFFF, false), 0);
    TovTextuerText empty;
    // ReleaseAll drops the textures, and RestoreAll rebuilds them from the kept text: 11 cells of
    // 12 by two lines of 24 give 132 x 48. The empty text has nothing to rebuild.
    TovTextuer::ReleaseAll();
    EXPECT_EQ(text.GetTexture(), nullptr);
    ASSERT_EQ(TovTextuer::RestoreAll(), 0);
    ASSERT_NE(text.GetTexture(), nullptr);
    EXPECT_EQ(text.GetWidth(), 132);
    EXPECT_EQ(text.GetHeight(), 48);
    EXPECT_EQ(empty.GetTexture(), nullptr);
}

TEST_F(TextRenderingTest, TextureFailureDrawsNothing) {
    TovTextuerText huge; // wider than any texture: refused before anything is drawn
    // 200 cells of 256 pixels are refused with code 2, and the text is left cleared.
    EXPECT_EQ(huge.SetText(256, 256, kGothic, std::string(200, 'A'), 0xFFFFFFFF, false), 2);
    EXPECT_FALSE(huge.HasText());
    EXPECT_EQ(huge.GetTexture(), nullptr);

    TovFontDrawer drawer;
    ASSERT_EQ(drawer.SetText("AB"), 0);
    // With the device released, SetText returns 2 and both the drawer and its texture report no
    // text.
    mDevice.Release();
    EXPECT_EQ(drawer.SetText("CD"), 2);
    EXPECT_FALSE(drawer.HasText());
    EXPECT_FALSE(drawer.GetTextuer().HasText());
    drawer.Draw(0, 0, 0); // no device, no text: nothing happens
}

TEST_F(TextRenderingTest, PrintfIsBounded) {
    TovFontDrawer drawer;
    drawer.SetColor(0xFFFFFFFF);
    ASSERT_EQ(drawer.Printf("%s:%d", "HP", 42), 0);
    EXPECT_EQ(drawer.GetTextuer().GetText(), "HP:42");
    // With the default font 16 wide, five half-width characters give 80.
    EXPECT_EQ(drawer.GetTextuer().GetMaxWidth(), 5 * 16);
    std::string longText; // 31 characters a line, so that the cut text still fits one texture
    for (int i = 0; i < 64; ++i)
        longText += std::string(31, 'x') + "\n";
    ASSERT_EQ(drawer.SetTextAndFont("", 6, 12, kGothic, 0xFFFFFFFF), 0);
    // The formatted output is cut to kPrintfBufferSize − 1 characters, one less than the buffer.
    ASSERT_EQ(drawer.Printf("%s", longText.c_str()), 0);
    EXPECT_EQ(drawer.GetTextuer().GetText().size(), TovFontDrawer::kPrintfBufferSize - 1);
}

TEST_F(TextRenderingTest, FontSettingsAreKeptByTheDrawer) {
    TovFontDrawer drawer;
    // Defaults: 16 x 32, opaque white and the default face.
    EXPECT_EQ(drawer.GetFontWidth(), 16);
    EXPECT_EQ(drawer.GetFontHeight(), 32);
    EXPECT_EQ(drawer.GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(drawer.GetFaceName(), kGothic);
    ASSERT_EQ(drawer.SetTextAndFont("A", 6, 12, "face", 0xFF00FF00), 0);
    // SetText keeps the 6 x 12 font from SetTextAndFont, so two characters give 12 pixels. The
    // vertex colour is white with the colour's alpha, 0xFF.
    ASSERT_EQ(drawer.SetText("AB"), 0);
    EXPECT_EQ(drawer.GetTextuer().GetFontHeight(), 12);
    EXPECT_EQ(drawer.GetTextuer().GetMaxWidth(), 12);
    EXPECT_EQ(drawer.GetVertices()[0].diffuse, 0xFFFFFFFFu);
}

} // namespace
