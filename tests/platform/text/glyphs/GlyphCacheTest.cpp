// The glyph cache: kept glyphs are the glyphs the font renders, kept apart by font file, face name, cell
// size and code; the budget holds and the least recently used glyph goes first.
#include "platform/text/GlyphCache.h"
#include "platform/text/Font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace platform::text {
namespace {

void ExpectSameGlyph(const GlyphBitmap& a, const GlyphBitmap& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.originX, b.originX);
    EXPECT_EQ(a.originY, b.originY);
    EXPECT_EQ(a.levels, b.levels);
}

// A glyph of the given coverage size (its content does not matter to the cache).
std::shared_ptr<const GlyphBitmap> Blank(int width, int height) {
    auto glyph = std::make_shared<GlyphBitmap>();
    glyph->width = width;
    glyph->height = height;
    glyph->levels.assign(static_cast<std::size_t>(width) * height, 7);
    return glyph;
}

GlyphKey Key(unsigned code, int cellHeight = 24) {
    return GlyphKey{1, "Gothic", cellHeight / 2, cellHeight, code};
}

TEST(GlyphCacheTest, KeptGlyphsAreTheRenderedOnesPerFaceAndCellSize) {
    GlyphCache::Shared().Clear();
    // ア, 通, A, a full-width space (no ink), a code that is no character
    const unsigned codes[] = {0x8341u, 0x92CAu, 'A', 0x8140u, 0x8120u};
    for (int height : {16, 24, 32}) {
        SCOPED_TRACE(height);
        auto first = Font::Create(height / 2, height, "Gothic");
        auto second = Font::Create(height / 2, height, "Gothic"); // a second font of the same kind
        ASSERT_TRUE(first && second);
        for (unsigned code : codes) {
            SCOPED_TRACE(code);
            GlyphBitmap rendered;
            ASSERT_TRUE(first->RenderGlyph(code, rendered));
            const auto cold = first->Glyph(code);
            ASSERT_NE(cold, nullptr);
            ExpectSameGlyph(*cold, rendered);
            const std::uint64_t hits = GlyphCache::Shared().Hits();
            const auto warm = second->Glyph(code);
            EXPECT_EQ(GlyphCache::Shared().Hits(), hits + 1) << "the second font finds the first one's glyph";
            EXPECT_EQ(warm, cold);
        }
    }
    // Same codes at other sizes and under another face name are entries of their own.
    EXPECT_EQ(GlyphCache::Shared().Size(), 3 * std::size(codes));
    auto arial = Font::Create(12, 24, "Arial");
    ASSERT_NE(arial, nullptr);
    const std::size_t before = GlyphCache::Shared().Size();
    (void)arial->Glyph('A');
    EXPECT_EQ(GlyphCache::Shared().Size(), before + 1);
}

TEST(GlyphCacheTest, AGlyphOfALaterFontFileIsNotTakenForAnEarlierOne) {
    const std::string other = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(other))
        GTEST_SKIP() << "needs " << other;
    auto gothic = Font::Create(16, 32, "Gothic");
    ASSERT_NE(gothic, nullptr);
    const auto before = gothic->Glyph('g');
    SetGothicFontPath(other);
    auto dejavu = Font::Create(16, 32, "Gothic");
    SetGothicFontPath("");
    ASSERT_NE(dejavu, nullptr);
    GlyphBitmap rendered;
    ASSERT_TRUE(dejavu->RenderGlyph('g', rendered));
    const auto after = dejavu->Glyph('g');
    ASSERT_TRUE(before && after);
    ExpectSameGlyph(*after, rendered);
    EXPECT_NE(before->levels, after->levels);
    // The font made before the change keeps its own file's glyphs.
    EXPECT_EQ(gothic->Glyph('g'), before);
    GlyphBitmap again;
    ASSERT_TRUE(gothic->RenderGlyph('g', again));
    ExpectSameGlyph(*before, again);
}

TEST(GlyphCacheTest, TheLeastRecentlyUsedGlyphsGoFirstAndTheBudgetHolds) {
    const std::size_t each = GlyphCache::Cost(Key('A'), *Blank(10, 10));
    GlyphCache cache(each * 3);
    cache.Insert(Key('A'), Blank(10, 10));
    cache.Insert(Key('B'), Blank(10, 10));
    cache.Insert(Key('C'), Blank(10, 10));
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_NE(cache.Find(Key('A')), nullptr); // A is now the most recently used
    cache.Insert(Key('D'), Blank(10, 10));    // B goes
    EXPECT_EQ(cache.Find(Key('B')), nullptr);
    EXPECT_NE(cache.Find(Key('A')), nullptr);
    EXPECT_NE(cache.Find(Key('C')), nullptr);
    EXPECT_NE(cache.Find(Key('D')), nullptr);
    EXPECT_LE(cache.Bytes(), cache.Budget());

    // A glyph that needs two places pushes out the two least recently used.
    cache.Insert(Key('E'), Blank(10, 10 + static_cast<int>(each) / 10));
    EXPECT_EQ(cache.Find(Key('A')), nullptr);
    EXPECT_EQ(cache.Find(Key('C')), nullptr);
    EXPECT_NE(cache.Find(Key('D')), nullptr);
    EXPECT_LE(cache.Bytes(), cache.Budget());

    // Keeping a key again replaces its entry; a glyph larger than the whole budget is not kept.
    const auto replacement = Blank(10, 10);
    cache.Insert(Key('D'), replacement);
    EXPECT_EQ(cache.Find(Key('D')), replacement);
    cache.Insert(Key('F'), Blank(100, 100));
    EXPECT_EQ(cache.Find(Key('F')), nullptr);
    EXPECT_LE(cache.Bytes(), cache.Budget());

    // A handed-out glyph stays valid after its entry has gone.
    const auto held = cache.Find(Key('D'));
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->levels.size(), 100u);
}

TEST(GlyphCacheTest, CellSizeAndCodeKeepKeysApart) {
    GlyphCache cache;
    const auto small = Blank(4, 4), large = Blank(8, 8), other = Blank(5, 5);
    cache.Insert(Key('A', 16), small);
    cache.Insert(Key('A', 24), large);
    cache.Insert(Key('B', 16), other);
    EXPECT_EQ(cache.Find(Key('A', 16)), small);
    EXPECT_EQ(cache.Find(Key('A', 24)), large);
    EXPECT_EQ(cache.Find(Key('B', 16)), other);
    GlyphKey otherFile = Key('A', 16);
    otherFile.fontFile = 2;
    EXPECT_EQ(cache.Find(otherFile), nullptr);
    GlyphKey otherWidth = Key('A', 16);
    otherWidth.cellWidth = 16;
    EXPECT_EQ(cache.Find(otherWidth), nullptr);
}

} // namespace
} // namespace platform::text
