// Surfaces drawn by the OpenGL backend on the offscreen driver and read back. Expected pixels are
// computed from the picture, the origin and the transform each draw operation states: drawing-plane
// surfaces are scaled, then rotated (y up), then moved; screen surfaces are rotated (y down), then
// scaled, then moved.
#include "SpriteTestSupport.h"

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/sprite/TovSpriteSurface2D.h"

#include <cmath>
#include <functional>

namespace {

using namespace spritetest;
namespace gfx = platform::gfx;

// Pi to float precision, for the half and quarter turns below.
constexpr float kPi = 3.14159265358979f;

// Gives each texel an opaque colour from a hash of its coordinates, so a texel drawn one place off
// or mirrored almost surely fails comparison.
std::uint32_t Pattern(int x, int y) {
    std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return 0xFF000000u | (h & 0x00FFFFFFu);
}

// Four solid quadrants of a 32 x 16 picture.
constexpr std::uint32_t kQuadrant[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
// Splits the 32 x 16 picture at x = 16 and y = 8 into indices 0-3, left to right then top to
// bottom; (20, 3) gives 1, green.
std::uint32_t Quadrants(int x, int y) {
    return kQuadrant[(y >= 8 ? 2 : 0) + (x >= 16 ? 1 : 0)];
}

// Compares the red, green and blue channels only, each within tolerance; alpha is ignored because
// At forces it to 0xFF.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > tolerance)
            return false;
    return true;
}

class SurfaceRenderTest : public SpriteFixture {
protected:
    gfx::Backend Backend() const override { return gfx::Backend::OpenGL; }

    // The back buffer is cleared to opaque black so that any non-black pixel was drawn; the early
    // return skips loading when the base SetUp failed fatally.
    void SetUp() override {
        SpriteFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(mDevice.GetDevice()->Clear(gfx::clearflag::Target, 0xFF000000u, 1.0f, 0), gfx::Result::Ok);
        ASSERT_EQ(mPattern.Load(WritePicture("pat.dgf", Picture(32, 16, Pattern)).c_str()), 0);
        ASSERT_EQ(mQuads.Load(WritePicture("quad.dgf", Picture(32, 16, Quadrants)).c_str()), 0);
        ASSERT_EQ(mWhite.Load(WritePicture("white.dgf", Picture(32, 32, [](int, int) { return ~0u; })).c_str()), 0);
    }

    // Reads the back buffer once and caches it in mPixels, so draws made after the first call are
    // not seen until mPixels is cleared; at() throws for a point outside the 640 x 480 buffer.
    std::uint32_t At(int x, int y) {
        if (mPixels.empty())
            (void)mDevice.GetDevice()->ReadPixels(mDevice.GetDevice()->GetBackBuffer(0), mPixels);
        return mPixels.at(std::size_t(y) * 640 + std::size_t(x)) | 0xFF000000u;
    }

    // Bounds of the pixels that are not the black background.
    void Covered(int& minX, int& maxX, int& minY, int& maxY) {
        // Starts inverted; if nothing is drawn, maxX and maxY stay -1.
        minX = minY = 1 << 20;
        maxX = maxY = -1;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (At(x, y) != 0xFF000000u) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
    }

    // Mismatches between the 32 x 16 pattern and the pixels where source texel (i, j) is expected at
    // where(i, j).
    int PatternMismatches(const std::function<std::pair<int, int>(int, int)>& where) {
        // Counts, over all 512 texels, those whose pixel differs from the pattern by more than 1
        // in any channel.
        int bad = 0;
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 32; ++i) {
                const auto [x, y] = where(i, j);
                bad += !Near(At(x, y), Pattern(i, j), 1);
            }
        return bad;
    }

    TovTextuerImage mPattern, mQuads, mWhite;
    std::vector<std::uint32_t> mPixels;
};

TEST_F(SurfaceRenderTest, TheOriginPutsTexelsOnPixelsExactly) {
    TovSpriteSurface plane;
    TovSpriteSurface2D screen;
    // Plane origin (16, 8) at (100, 50) puts texel (0, 0) on pixel (84, 42); screen origin (5, 3)
    // at (300, 200) puts it on (295, 197).
    ASSERT_EQ(plane.Set(&mPattern, {0, 0, 32, 16}, 16, 8, 0, ~0u, ~0u, ~0u, ~0u), 0);
    ASSERT_EQ(screen.Set(&mPattern, {0, 0, 32, 16}, 5, 3, 0, ~0u, ~0u, ~0u, ~0u), 0);
    plane.Draw(100, 50, 0);
    screen.Draw(300, 200, 0);
    EXPECT_EQ(PatternMismatches([](int i, int j) { return std::pair{100 - 16 + i, 50 - 8 + j}; }), 0);
    EXPECT_EQ(PatternMismatches([](int i, int j) { return std::pair{300 - 5 + i, 200 - 3 + j}; }), 0);
    // One pixel past each edge of the plane quad's 84-115 by 42-57 must stay black: no texel
    // bleeds past its half-pixel edge.
    EXPECT_EQ(At(83, 42), 0xFF000000u);
    EXPECT_EQ(At(116, 42), 0xFF000000u);
    EXPECT_EQ(At(84, 41), 0xFF000000u);
    EXPECT_EQ(At(84, 58), 0xFF000000u);
}

TEST_F(SurfaceRenderTest, ASourceRectangleShowsOnlyItsTexels) {
    TovSpriteSurface plane;
    TovSpriteSurface2D screen;
    // A 16 x 8 rectangle from (8, 4) with origin (0, 0) starts at the draw position: the plane
    // covers 40-55 by 40-47, the screen surface 140-155; Covered then shows nothing else was
    // drawn.
    ASSERT_EQ(plane.Set(&mPattern, {8, 4, 24, 12}, 0, 0, 0, ~0u, ~0u, ~0u, ~0u), 0);
    ASSERT_EQ(screen.Set(&mPattern, {8, 4, 24, 12}, 0, 0, 0, ~0u, ~0u, ~0u, ~0u), 0);
    plane.Draw(40, 40, 0);
    screen.Draw(140, 40, 0);
    int bad = 0;
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 16; ++i) {
            bad += !Near(At(40 + i, 40 + j), Pattern(8 + i, 4 + j), 1);
            bad += !Near(At(140 + i, 40 + j), Pattern(8 + i, 4 + j), 1);
        }
    EXPECT_EQ(bad, 0);
    int minX, maxX, minY, maxY;
    Covered(minX, maxX, minY, maxY);
    EXPECT_EQ(minX, 40);
    EXPECT_EQ(maxX, 155);
    EXPECT_EQ(minY, 40);
    EXPECT_EQ(maxY, 47);
}

TEST_F(SurfaceRenderTest, AHalfTurnAboutTheVerticalAxisMirrorsAboutTheOrigin) {
    TovSpriteSurface plane;
    TovSpriteSurface2D screen;
    ASSERT_EQ(plane.Set(&mPattern, {0, 0, 32, 16}, 16, 8, 0, ~0u, ~0u, ~0u, ~0u), 0);
    ASSERT_EQ(screen.Set(&mPattern, {0, 0, 32, 16}, 16, 8, 0, ~0u, ~0u, ~0u, ~0u), 0);
    // The half turn is given as the first angle argument; it mirrors columns about the origin and
    // leaves row order alone, so row j still lands at 50 - 8 + j, and texel 0 lands at 100 + 15.
    plane.DrawRotated(100, 50, 0, kPi, 0, 0);
    screen.DrawRotated(300, 200, 0, kPi, 0, 0);
    // Texel i sits at offset i - 16 from the origin; mirrored, at 15 - i.
    EXPECT_EQ(PatternMismatches([](int i, int j) { return std::pair{100 + 15 - i, 50 - 8 + j}; }), 0);
    EXPECT_EQ(PatternMismatches([](int i, int j) { return std::pair{300 + 15 - i, 200 - 8 + j}; }), 0);
}

TEST_F(SurfaceRenderTest, CornerColoursTintAndBlendTheQuad) {
    TovSpriteSurface plane;
    // Corners top-left red, top-right green, bottom-left blue and bottom-right white on a white
    // texture, so each pixel shows the interpolated vertex colour alone.
    ASSERT_EQ(plane.Set(&mWhite, {0, 0, 32, 32}, 0, 0, 0, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu), 0);
    plane.Draw(100, 100, 0);
    TovSpriteSurface2D screen;
    ASSERT_EQ(screen.Set(&mWhite, {0, 0, 32, 32}, 0, 0, 0, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu), 0);
    screen.Draw(200, 100, 0);
    TovSpriteSurface half;
    // Alpha 0x80 scaled by 0.5 gives 0x40, so white over black reads 0x40 in each channel at 729.
    ASSERT_EQ(half.Set(&mWhite, {0, 0, 8, 8}, 0, 0, 0, 0x80FFFFFFu, 0x80FFFFFFu, 0x80FFFFFFu, 0x80FFFFFFu), 0);
    half.DrawAlpha(300, 100, 0, 0.5f); // alpha 0x40 over black
    // Gouraud shading over the strip's two triangles (TL, TR, BL) and (TR, BL, BR), at pixel centres.
    const std::uint32_t corner[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    // Picks the triangle holding the pixel centre (u + v <= 1 is the first) and sums the corner
    // channels by barycentric weight; at (0, 0), u = v = 1/64, weights 0.969, 0.016, 0.016, 0,
    // giving about (247, 4, 4).
    auto expected = [&](int i, int j) {
        const double u = (i + 0.5) / 32, v = (j + 0.5) / 32;
        const double w[4] = {u + v <= 1 ? 1 - u - v : 0, u + v <= 1 ? u : 1 - v, u + v <= 1 ? v : 1 - u,
                             u + v <= 1 ? 0 : u + v - 1};
        std::uint32_t c = 0xFF000000u;
        for (int shift : {16, 8, 0}) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += w[k] * ((corner[k] >> shift) & 255);
            c |= std::uint32_t(std::lround(sum)) << shift;
        }
        return c;
    };
    // A tolerance of 2 per channel leaves room for the driver's interpolation rounding.
    for (int left : {100, 200})
        for (auto [i, j] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}, {15, 0}, {0, 20}, {20, 25}, {7, 9}})
            EXPECT_TRUE(Near(At(left + i, 100 + j), expected(i, j), 2))
                << "at " << i << "," << j << ": " << std::hex << At(left + i, 100 + j) << " expected "
                << expected(i, j);
    EXPECT_TRUE(Near(At(304, 104), 0xFF404040u, 1)) << std::hex << At(304, 104);
}

TEST_F(SurfaceRenderTest, ScalingStretchesAboutTheOrigin) {
    TovSpriteSurface plane;
    TovSpriteSurface2D screen;
    ASSERT_EQ(plane.Set(&mQuads, {0, 0, 32, 16}, 16, 8, 0, ~0u, ~0u, ~0u, ~0u), 0);
    ASSERT_EQ(screen.Set(&mQuads, {0, 0, 32, 16}, 16, 8, 0, ~0u, ~0u, ~0u, ~0u), 0);
    // Scale (2, 3) about origin (16, 8) makes the quad 64 x 48: columns cx - 32 to cx + 31 and
    // rows 76 to 123; the probes at 20 and 15 sit well inside each quarter.
    plane.DrawScaled(100, 100, 0, 2, 3);
    screen.DrawScaled(300, 100, 0, 2, 3);
    for (int cx : {100, 300}) {
        // The quad spans origin -/+ (32, 24); quadrant colours well inside each quarter.
        EXPECT_EQ(At(cx - 20, 100 - 15), kQuadrant[0]);
        EXPECT_EQ(At(cx + 20, 100 - 15), kQuadrant[1]);
        EXPECT_EQ(At(cx - 20, 100 + 15), kQuadrant[2]);
        EXPECT_EQ(At(cx + 20, 100 + 15), kQuadrant[3]);
        EXPECT_NE(At(cx - 32, 100 - 24), 0xFF000000u);
        EXPECT_NE(At(cx + 31, 100 + 23), 0xFF000000u);
        // One pixel past each edge must be black.
        EXPECT_EQ(At(cx - 33, 100), 0xFF000000u);
        EXPECT_EQ(At(cx + 32, 100), 0xFF000000u);
        EXPECT_EQ(At(cx, 100 - 25), 0xFF000000u);
        EXPECT_EQ(At(cx, 100 + 24), 0xFF000000u);
    }
}

TEST_F(SurfaceRenderTest, AQuarterTurnRollsEachKindInItsOwnPlane) {
    // Source offset (sx, sy) from the origin, in screen pixels (y down), lands at:
    //   drawing plane (y up):  (sx, -sy) rotated by +90 degrees -> (sy, -sx) on screen;
    //   screen surface:        (sx, sy) rotated by +90 degrees  -> (-sy, sx).
    struct Case {
        bool screen;
        int x, y;
        // The inverse of the forward maps above: given a probe's screen offset, the source offset
        // that should appear there.
        std::function<std::pair<int, int>(int, int)> source; // screen offset -> source offset
    };
    const Case cases[] = {
        {false, 100, 100,
         [](int px, int py) {
             // Plane forward (sy, -sx) = (px, py) solves to sx = -py, sy = px.
             return std::pair{-py, px};
         }},
        {true, 300, 100,
         [](int px, int py) {
             // Screen forward (-sy, sx) = (px, py) solves to sx = py, sy = -px.
             return std::pair{py, -px};
         }},
    };
    for (const Case& c : cases) {
        TovSpriteSurface plane;
        TovSpriteSurface2D screen;
        TovSpriteSurfaceBase& s = c.screen ? static_cast<TovSpriteSurfaceBase&>(screen) : plane;
        ASSERT_EQ(s.Set(&mQuads, {0, 0, 32, 16}, 16, 8, 0, ~0u, ~0u, ~0u, ~0u), 0);
        // Both are drawn, 200 pixels apart, before any read, since At caches the first readback.
        s.DrawRotated(float(c.x), float(c.y), 0, 0, 0, kPi / 2);
    }
    for (const Case& c : cases)
        for (int py : {-12, -4, 4, 12})
            for (int px : {-5, 5}) {
                const auto [sx, sy] = c.source(px, py);
                // Probes at |px| = 5 and |py| <= 12 keep the source within the 32 x 16 rectangle
                // about its centre; the assertion guards that.
                ASSERT_TRUE(sx >= -16 && sx < 16 && sy >= -8 && sy < 8);
                // Adding (16, 8) turns an offset from the origin into picture coordinates; plane
                // probe (5, -12) maps to offset (12, 5), texel (28, 13), quadrant 3.
                EXPECT_EQ(At(c.x + px, c.y + py), Quadrants(sx + 16, sy + 8))
                    << (c.screen ? "screen" : "plane") << " probe " << px << "," << py;
            }
}

TEST_F(SurfaceRenderTest, ScaleAndRotationComposeInEachKindsOrder) {
    // 32 x 16 about its centre, scale (2, 1) and a quarter turn. Plane: scaled to 64 x 16, then
    // turned: 16 wide, 64 high. Screen: turned to 16 x 32, then scaled: 32 wide, 32 high.
    struct Case {
        bool screen;
        int width, height;
    };
    for (const Case& c : {Case{false, 16, 64}, Case{true, 32, 32}}) {
        // Both the cached readback and the back buffer are reset, or the previous case's quad
        // would still count in Covered.
        mPixels.clear();
        ASSERT_EQ(mDevice.GetDevice()->Clear(gfx::clearflag::Target, 0xFF000000u, 1.0f, 0), gfx::Result::Ok);
        TovSpriteSurface plane;
        TovSpriteSurface2D screen;
        TovSpriteSurfaceBase& s = c.screen ? static_cast<TovSpriteSurfaceBase&>(screen) : plane;
        ASSERT_EQ(s.Set(&mWhite, {0, 0, 32, 16}, 16, 8, 0, ~0u, ~0u, ~0u, ~0u), 0);
        s.DrawScaledRotated(200, 200, 0, 2, 1, 0, 0, kPi / 2);
        int minX, maxX, minY, maxY;
        Covered(minX, maxX, minY, maxY);
        // Even extents centred on 200 cover 200 - w/2 to 200 + w/2 - 1: for the plane, columns
        // 192-207 and rows 168-231.
        EXPECT_EQ(minX, 200 - c.width / 2) << (c.screen ? "screen" : "plane");
        EXPECT_EQ(maxX, 200 + c.width / 2 - 1) << (c.screen ? "screen" : "plane");
        EXPECT_EQ(minY, 200 - c.height / 2) << (c.screen ? "screen" : "plane");
        EXPECT_EQ(maxY, 200 + c.height / 2 - 1) << (c.screen ? "screen" : "plane");
    }
}

} // namespace
