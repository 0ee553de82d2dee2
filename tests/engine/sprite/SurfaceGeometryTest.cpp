// Surfaces on the recording device: where the vertices land, the texture-coordinate rules and the
// alpha of the alpha variants, computed from the inputs.
#include "SpriteTestSupport.h"

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/sprite/TovSpriteSurface2D.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

using namespace spritetest;
namespace gfx = platform::gfx;

// Starts inverted so the first vertex sets all four bounds; a draw without vertices would leave it
// inverted.
struct Box {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

// Axis-aligned bounds of the vertex positions in one recorded draw.
Box BoundsOf(const gfx::DrawRecord& draw) {
    Box b;
    for (const auto& v : draw.vertices) {
        b.minX = std::min(b.minX, v.x), b.maxX = std::max(b.maxX, v.x);
        b.minY = std::min(b.minY, v.y), b.maxY = std::max(b.maxY, v.y);
    }
    return b;
}

class SurfaceGeometryTest : public SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        // A 32 x 32 opaque white texture: the size that source rectangles are checked against, and
        // a colour that leaves vertex colours unchanged.
        ASSERT_EQ(mImage.Load(WritePicture("g32.dgf", Picture(32, 32, [](int, int) { return 0xFFFFFFFFu; })).c_str()),
                  0);
    }
    TovTextuerImage mImage;
};

TEST_F(SurfaceGeometryTest, TheOriginLandsOnTheDrawPositionInBothKinds) {
    TovSpriteSurface plane;
    TovSpriteSurface2D screen;
    for (TovSpriteSurfaceBase* s :
         {static_cast<TovSpriteSurfaceBase*>(&plane), static_cast<TovSpriteSurfaceBase*>(&screen)}) {
        Null().ClearRecords();
        // Origin (16, 16) drawn at (100, 50) puts texel 0 on pixel 100 - 16 = 84 and texel 31 on
        // 115; vertically 50 - 16 = 34 to 65. Without rotation both kinds must give the same box.
        ASSERT_EQ(s->Set(&mImage, {0, 0, 32, 32}, 16, 16, 0, ~0u, ~0u, ~0u, ~0u), 0);
        s->Draw(100, 50, 0);
        ASSERT_EQ(Null().Draws().size(), 1u);
        // Pixel centres sit on integers: edges half a pixel outside 84-115 and 34-65.
        const Box b = BoundsOf(Null().Draws()[0]);
        EXPECT_NEAR(b.minX, 83.5f, 1e-3f);
        EXPECT_NEAR(b.maxX, 115.5f, 1e-3f);
        EXPECT_NEAR(b.minY, 33.5f, 1e-3f);
        EXPECT_NEAR(b.maxY, 65.5f, 1e-3f);
    }
    // Records are cleared on each pass, so Draws()[0] here is the screen surface's draw; its
    // format carries rhw, the pretransformed position.
    EXPECT_EQ(Null().Draws()[0].fvf, gfx::fvf::XyzRhwDiffuseTex1);
}

TEST_F(SurfaceGeometryTest, TextureCoordinatesFollowTheExactTexelRule) {
    TovTextuerImage wide;
    ASSERT_EQ(wide.Load(WritePicture("g256.dgf", Picture(256, 8, [](int, int) { return ~0u; })).c_str()), 0);
    TovSpriteSurface exact, inset;
    inset.SetExactTexels(false);
    ASSERT_EQ(exact.Set(&wide, {64, 2, 96, 6}, 0, 0, 0, ~0u, ~0u, ~0u, ~0u), 0);
    ASSERT_EQ(inset.Set(&wide, {0, 0, 32, 8}, 0, 0, 0, ~0u, ~0u, ~0u, ~0u), 0);
    // With exact texels, u and v are the source edges over the texture size: 64/256 = 0.25, 96/256
    // = 0.375, 2/8 and 6/8, with vertex 0 at the minimum corner and vertex 3 at the maximum.
    EXPECT_FLOAT_EQ(exact.GetVertex(0).u, 64.0f / 256);
    EXPECT_FLOAT_EQ(exact.GetVertex(3).u, 96.0f / 256);
    EXPECT_FLOAT_EQ(exact.GetVertex(0).v, 2.0f / 8);
    EXPECT_FLOAT_EQ(exact.GetVertex(3).v, 6.0f / 8);
    // Inset coordinates start half a texel in (0.5/256) but end a fixed 0.008 short of start plus
    // width: 0.5/256 + 32/256 - 0.008 for u, and 0.5/8 + 8/8 - 0.008 for v.
    const float uMin = 0.5f / 256;
    EXPECT_FLOAT_EQ(inset.GetVertex(0).u, uMin);
    EXPECT_FLOAT_EQ(inset.GetVertex(1).u, uMin + 0.125f - 0.008f);
    EXPECT_FLOAT_EQ(inset.GetVertex(2).v, 0.5f / 8 + 1.0f - 0.008f);

    TovSpriteSurface2D screen;
    screen.SetExactTexels(false); // not used by screen surfaces
    ASSERT_EQ(screen.Set(&wide, {64, 2, 96, 6}, 0, 0, 0, ~0u, ~0u, ~0u, ~0u), 0);
    // Even with exact texels switched off, the screen surface gives plain edge ratios.
    EXPECT_FLOAT_EQ(screen.GetUMin(), 64.0f / 256);
    EXPECT_FLOAT_EQ(screen.GetUMax(), 96.0f / 256);
    EXPECT_FLOAT_EQ(screen.GetVMax(), 6.0f / 8);
}

TEST_F(SurfaceGeometryTest, UntexturedSurfacesSendPlainVertices) {
    TovSpriteSurface plane;
    ASSERT_EQ(plane.Set(nullptr, {0, 0, 10, 10}, 0, 0, 0, 0xFF0000FFu, ~0u, ~0u, ~0u), 0);
    // Untextured: 16 bytes fits three floats of position plus a colour; the screen kind adds rhw,
    // giving 20.
    EXPECT_EQ(plane.GetStride(), 16u);
    EXPECT_EQ(plane.GetFvf(), gfx::fvf::XyzDiffuse);
    plane.Draw(10, 10, 0);
    TovSpriteSurface2D screen;
    ASSERT_EQ(screen.Set(nullptr, {0, 0, 10, 10}, 0, 0, 0, ~0u, ~0u, ~0u, ~0u), 0);
    EXPECT_EQ(screen.GetStride(), 20u);
    screen.Draw(10, 10, 0);
    ASSERT_EQ(Null().Draws().size(), 2u);
    EXPECT_EQ(Null().Draws()[0].fvf, gfx::fvf::XyzDiffuse);
    // The untextured plane draw binds no texture.
    EXPECT_EQ(Null().Draws()[0].texture, nullptr);
    EXPECT_EQ(Null().Draws()[1].fvf, gfx::fvf::XyzRhwDiffuse);

    TovSpriteSurface never;
    never.Draw(0, 0, 0);
    // Set was never called, so Draw sends nothing and the count stays at the two draws above.
    EXPECT_EQ(Null().Draws().size(), 2u) << "a surface never set draws nothing";
}

TEST_F(SurfaceGeometryTest, AlphaVariantsScaleTheCornerAlphaAndKeepTheStoredColours) {
    struct Case {
        bool screen;
        std::uint32_t color;
        float alpha;
        std::uint32_t drawn;
    };
    const Case cases[] = {
        {false, 0x80FFFFFFu, 1.0f, 0xFFFFFFFFu},   // above 0.99: opaque
        {false, 0x80FFFFFFu, 0.5f, 0x40FFFFFFu},   // else the product
        {false, 0x80123456u, 0.991f, 0xFF123456u}, // just above 0.99
        {false, 0xFF123456u, 0.99f, 0xFC123456u},  // 0.99 is not above 0.99: 255 x 0.99 truncated
        {false, 0x80FFFFFFu, -1.0f, 0x00FFFFFFu},  // a negative factor draws transparent
        {true, 0x40FFFFFFu, 0.9995f, 0xFFFFFFFFu}, // above 0.999: opaque
        {true, 0x10000000u, 0.999f, 0x0F000000u},  // top byte of 0.999 x 0x10000000
        {true, 0x40FFFFFFu, 0.5f, 0x20FFFFFFu},    // top byte of 0x207FFFFF
    };
    for (const Case& c : cases) {
        Null().ClearRecords();
        TovSpriteSurface plane;
        TovSpriteSurface2D screen;
        TovSpriteSurfaceBase& s = c.screen ? static_cast<TovSpriteSurfaceBase&>(screen) : plane;
        ASSERT_EQ(s.Set(&mImage, {0, 0, 32, 32}, 0, 0, 0, c.color, c.color, c.color, c.color), 0);
        // Plane surfaces scale only the alpha byte (0x80 x 0.5 = 0x40, 0xFF x 0.99 = 252.45
        // truncated to 0xFC); screen surfaces take the top byte of the whole scaled colour, so
        // 0.999 x 0x10000000 falls just under 0x10000000 and gives 0x0F. In every case the low 24
        // bits are the stored RGB.
        s.DrawAlpha(10, 10, 0, c.alpha);
        ASSERT_EQ(Null().Draws().size(), 1u);
        for (const auto& v : Null().Draws()[0].vertices)
            EXPECT_EQ(v.color, c.drawn) << std::hex << c.color << " x " << c.alpha;
        EXPECT_EQ(s.GetColor(0), c.color) << "the stored colour is unchanged";
    }
}

TEST_F(SurfaceGeometryTest, ColourHelpersKeepTheOtherChannels) {
    TovSpriteSurface s;
    // The four corners get different alphas, so each helper can be seen to keep the channels it
    // does not set.
    ASSERT_EQ(s.Set(&mImage, {0, 0, 4, 4}, 0, 0, 0, 0x11223344u, 0x55667788u, 0x99AABBCCu, 0xDDEEFF00u), 0);
    // SetRGB replaces the low 24 bits of all four corners; corner 1 keeps its alpha, 0x55.
    s.SetRGB(0x00ABCDEFu);
    EXPECT_EQ(s.GetColor(1), 0x55ABCDEFu);
    s.SetAlpha(0x7F);
    EXPECT_EQ(s.GetColor(2), 0x7FABCDEFu);
    // Per-corner alphas are clamped to 0-255: 300 becomes 0xFF and -5 becomes 0.
    s.SetAlphas(1, 2, 300, -5);
    EXPECT_EQ(s.GetColor(0), 0x01ABCDEFu);
    EXPECT_EQ(s.GetColor(2), 0xFFABCDEFu) << "clamped";
    EXPECT_EQ(s.GetColor(3), 0x00ABCDEFu) << "clamped";
    EXPECT_EQ(s.GetVertex(1).diffuse, 0x02ABCDEFu) << "vertices follow the colours";
}

// Cell edges come from sprite files: out of order, wider than the picture or far enough apart that
// their difference wraps, a cell is refused and draws nothing.
TEST_F(SurfaceGeometryTest, CellsWithBadEdgesAreRefusedAndDrawNothing) {
    // The last two rectangles have ordered edges, but right - left is 2^32 - 1 and 2^32 - 2, which
    // wrap to -1 and -2 in 32 bits.
    const TovRect bad[] = {
        {10, 0, 5, 8},            // right before left
        {0, 10, 8, 5},            // bottom above top
        {0, 0, 33, 32},           // wider than the 32x32 picture
        {0, 0, 32, 40},           // taller
        {INT_MIN, 0, INT_MAX, 8}, // the width wraps in 32 bits
        {0, -2147483647, 8, 2147483647},
    };
    TovSpriteSurface plane;
    TovSpriteSurface2D screen;
    for (TovSpriteSurfaceBase* s :
         {static_cast<TovSpriteSurfaceBase*>(&plane), static_cast<TovSpriteSurfaceBase*>(&screen)}) {
        for (const TovRect& r : bad) {
            SCOPED_TRACE(std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                         std::to_string(r.bottom));
            Null().ClearRecords();
            // A refused Set zeroes the source size, and a later Draw may send only untextured
            // draws.
            EXPECT_EQ(s->Set(&mImage, r, 0, 0, 0, ~0u, ~0u, ~0u, ~0u), TovSpriteSurfaceBase::kBadSourceRect);
            EXPECT_EQ(s->GetSourceWidth(), 0);
            EXPECT_EQ(s->GetSourceHeight(), 0);
            s->Draw(10, 10, 0);
            for (const auto& draw : Null().Draws())
                EXPECT_EQ(draw.texture, nullptr);
        }
        // Without a texture only the order and an int's range bound the edges.
        EXPECT_EQ(s->Set(nullptr, {INT_MIN, 0, INT_MAX, 8}, 0, 0, 0, ~0u, ~0u, ~0u, ~0u),
                  TovSpriteSurfaceBase::kBadSourceRect);
        EXPECT_EQ(s->Set(nullptr, {0, 0, 100, 100}, 0, 0, 0, ~0u, ~0u, ~0u, ~0u), 0);
        EXPECT_EQ(s->Set(&mImage, {0, 0, 32, 32}, 0, 0, 0, ~0u, ~0u, ~0u, ~0u), 0);
        EXPECT_EQ(s->GetSourceWidth(), 32);
    }
}

} // namespace
