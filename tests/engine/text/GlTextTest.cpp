// Text drawn on the OpenGL backend and read back: each character's quad puts its texels on the pixels
// of its cell, the shadow one offset lower right.
#include "tests/support/GraphicsFixture.h"

#include "engine/text/TovFontDrawer.h"

#include <cstdlib>

namespace gfx = platform::gfx;

namespace {

class GlTextTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(gfx::Backend::OpenGL);
        ASSERT_EQ(CreateWindowed(), 0) << "no OpenGL device (is SDL_VIDEODRIVER=offscreen set?)";
        mDevice.ApplyScreenTransforms();
        ASSERT_EQ(mDevice.GetDevice()->Clear(gfx::clearflag::Target, 0xFF000000u, 1, 0), gfx::Result::Ok);
    }

    std::vector<std::uint32_t> Frame() {
        std::vector<std::uint32_t> px;
        EXPECT_EQ(mDevice.GetDevice()->ReadPixels(mDevice.GetDevice()->GetBackBuffer(0), px), gfx::Result::Ok);
        return px;
    }

    // The texture's A4R4G4B4 words, row by row.
    static std::vector<std::uint16_t> Texels(const TovTextuer& t) {
        gfx::LockedRect locked{};
        std::vector<std::uint16_t> out;
        if (t.GetTexture()->Lock(locked) != gfx::Result::Ok)
            return out;
        for (int y = 0; y < t.GetHeight(); ++y) {
            const auto* row = reinterpret_cast<const std::uint16_t*>(static_cast<const char*>(locked.bits) +
                                                                     std::ptrdiff_t(y) * locked.pitch);
            out.insert(out.end(), row, row + t.GetWidth());
        }
        t.GetTexture()->Unlock();
        return out;
    }
};

// One channel of a white-vertex texel blended over black by its own alpha.
int OverBlack(std::uint16_t texel, int shift) {
    const int alpha = ((texel >> 12) & 15) * 17;
    const int channel = ((texel >> shift) & 15) * 17;
    return channel * alpha / 255;
}

TEST_F(GlTextTest, CharactersLandOnTheirCells) {
    TovFontDrawer drawer;
    // A■ in white on two lines: "A" then "■" one line lower
    ASSERT_EQ(drawer.SetTextAndFont("A\n\x81\xA1", 16, 32, TovFontDrawer::kDefaultFaceName, 0xFFFFFFFF), 0);
    drawer.Draw(100, 50, 0);
    const auto px = Frame();
    const auto texels = Texels(drawer.GetTextuer());
    const int w = drawer.GetTextuer().GetWidth();
    const int h = drawer.GetTextuer().GetHeight();
    ASSERT_EQ(w, 32);
    ASSERT_EQ(h, 64);
    int bad = 0;
    int inked = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint16_t texel = texels[std::size_t(y) * w + x];
            const std::uint32_t pixel = px.at(std::size_t(50 + y) * 640 + std::size_t(100 + x));
            // the second half of the first line has no quad: it stays black
            const bool covered = !(y < 32 && x >= 16);
            const int expected = covered ? OverBlack(texel, 8) : 0;
            inked += expected > 128;
            bad += std::abs(int((pixel >> 16) & 0xFF) - expected) > 2;
        }
    }
    EXPECT_EQ(bad, 0);
    EXPECT_GT(inked, 200); // the square is mostly solid ink
    // just outside the text: black
    EXPECT_EQ(px.at(std::size_t(49) * 640 + 110) & 0xFFFFFF, 0u);
    EXPECT_EQ(px.at(std::size_t(60) * 640 + 99) & 0xFFFFFF, 0u);
}

TEST_F(GlTextTest, ShadowLiesUnderTheTextAtItsOffset) {
    TovFontDrawer drawer;
    ASSERT_EQ(drawer.SetTextAndFont("\x81\xA1", 16, 32, TovFontDrawer::kDefaultFaceName, 0xFFFFFFFF), 0);
    drawer.SetShadow(true);
    drawer.SetShadowColor(0xFF0000FF); // a blue shadow shows where the white text does not cover it
    drawer.Draw(200, 100, 0);
    const auto px = Frame();
    const auto texels = Texels(drawer.GetTextuer());
    const int w = drawer.GetTextuer().GetWidth();
    int blueOnly = 0;
    int checked = 0;
    // a pixel fully inked in the shadow's texel but blank in the text's shows the shadow's blue
    for (int y = 2; y < 32; ++y) {
        for (int x = 2; x < w; ++x) {
            const std::uint16_t shadowTexel = texels[std::size_t(y - 2) * w + (x - 2)];
            const std::uint16_t textTexel = texels[std::size_t(y) * w + x];
            if ((shadowTexel >> 12) != 15 || (textTexel >> 12) != 0)
                continue;
            ++checked;
            const std::uint32_t pixel = px.at(std::size_t(100 + y) * 640 + std::size_t(200 + x));
            blueOnly += (pixel & 0xFFFFFF) == 0x0000FF;
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(blueOnly, checked);
}

} // namespace
