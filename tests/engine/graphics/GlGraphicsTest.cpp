// The graphics device and pictures on the OpenGL backend, drawn headless and read back.
#include "tests/support/GraphicsFixture.h"

#include "engine/graphics/TovTextuerImage.h"
#include "engine/graphics/TovTextuerScreenShot.h"
#include "platform/gfx/GfxMath.h"

#include <cstring>

namespace gfx = platform::gfx;

namespace {

// Field order follows the XyzDiffuseTex1 layout set in DrawPicture: position, packed colour, then
// texture coordinates. The stride is sizeof v[0].
struct Vertex {
    float x, y, z;
    std::uint32_t color;
    float u, v;
};

// Hashes a texel position into an opaque colour. Alpha is always 0xFF and the low 24 bits come
// from the hash, so neighbouring texels differ and any offset, flip or filtering shows up as a
// mismatch.
std::uint32_t Texel(std::uint32_t x, std::uint32_t y) {
    std::uint32_t h = x * 2654435761u ^ (y + 17u) * 40503u;
    h ^= h >> 15;
    return 0xFF000000u | (h & 0xFFFFFFu);
}

// Stores each Texel value low byte first, so the bytes in memory run B, G, R, A.
DgfImage Pattern(std::uint32_t w, std::uint32_t h) {
    DgfImage img;
    img.width = w;
    img.height = h;
    img.bitsPerPixel = 32;
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x)
            for (int b = 0; b < 4; ++b)
                img.pixels.push_back(std::uint8_t(Texel(x, y) >> (8 * b)));
    return img;
}

} // namespace

class GlGraphicsTest : public GraphicsFixture {
protected:
    // The OpenGL adapter must be chosen before the device is created. d is cached here and must be
    // fetched again after each screen-mode change, as the tests below do.
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(gfx::Backend::OpenGL);
        ASSERT_EQ(CreateWindowed(), 0) << "no OpenGL device (is SDL_VIDEODRIVER=offscreen set?)";
        d = mDevice.GetDevice();
    }

    // Draws a w x h picture with its top-left on pixel (x, y) the way sprite surfaces do.
    void DrawPicture(const TovTextuer* t, float x, float y, float w, float h, std::uint32_t color = 0xFFFFFFFFu) {
        // Corners run top-left, top-right, bottom-left, bottom-right for the triangle strip. y
        // runs negative because plane point (x, -y) lands on pixel (x, y). The UVs 0 to 1 span the
        // whole texture.
        const Vertex v[4] = {
            {0, 0, 0, color, 0, 0}, {w, 0, 0, color, 1, 0}, {0, -h, 0, color, 0, 1}, {w, -h, 0, color, 1, 1}};
        mDevice.SetTexture(t, 0);
        d->SetVertexShader(gfx::fvf::XyzDiffuseTex1);
        // Shifts the quad half a pixel left and up so texel centres fall on pixel centres, which
        // the texel-for-texel checks depend on.
        d->SetTransform(gfx::TransformState::World, gfx::MatrixTranslation(x - 0.5f, 0.5f - y, 0));
        ASSERT_EQ(d->DrawPrimitiveUP(gfx::PrimitiveType::TriangleStrip, 2, v, sizeof v[0]), gfx::Result::Ok);
    }

    std::vector<std::uint32_t> Frame() {
        std::vector<std::uint32_t> px;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. On failure px stays empty.
        EXPECT_EQ(d->ReadPixels(d->GetBackBuffer(0), px), gfx::Result::Ok);
        return px;
    }

    // Counts the pixels in the w x h rectangle at (left, top) that differ from Texel at the same
    // offset inside the rectangle. Rows are 640 pixels apart, the windowed back-buffer width. For
    // example, with left 37 and top 211, pixel (37, 211) is compared with Texel(0, 0).
    int Mismatches(const std::vector<std::uint32_t>& px, int left, int top, std::uint32_t w, std::uint32_t h) {
        int bad = 0;
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x)
                bad += px.at(std::size_t(top + int(y)) * 640 + std::size_t(left) + x) != Texel(x, y);
        return bad;
    }

    gfx::Device* d = nullptr;
};

TEST_F(GlGraphicsTest, AnUnscaledDgfPictureIsDrawnTexelForTexel) {
    const std::string path = Fixture("gl_pattern.dgf", Pattern(96, 40));
    TovTextuerImage image;
    ASSERT_EQ(image.Load(path.c_str()), 0);
    // The quad is the picture's own size, 96 x 40, so each texel covers exactly one pixel.
    DrawPicture(&image, 37, 211, 96, 40);
    EXPECT_EQ(Mismatches(Frame(), 37, 211, 96, 40), 0);
}

TEST_F(GlGraphicsTest, PicturesSurviveAScreenModeChange) {
    const std::string path = Fixture("gl_survivor.dgf", Pattern(64, 64));
    TovTextuerImage image;
    ASSERT_EQ(image.Load(path.c_str()), 0);
    // The mode change can replace the device, so d is fetched again before it is used.
    ASSERT_EQ(mDevice.ChangeScreenMode(1, false), 0);
    d = mDevice.GetDevice();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->Clear(gfx::clearflag::Target, 0xFF000000u, 1, 0), gfx::Result::Ok);
    DrawPicture(&image, 300, 100, 64, 64);
    EXPECT_EQ(Mismatches(Frame(), 300, 100, 64, 64), 0);
    // Back to the window, and the same picture must still draw at the top-left corner.
    ASSERT_EQ(mDevice.ChangeToWindowed(false), 0);
    d = mDevice.GetDevice();
    DrawPicture(&image, 0, 0, 64, 64);
    EXPECT_EQ(Mismatches(Frame(), 0, 0, 64, 64), 0);
}

TEST_F(GlGraphicsTest, TheCameraStretchesItsRectangleOverTheWholeFramebuffer) {
    // A 320 x 240 picture whose four quarters have different colours, seen through a camera on its
    // centre showing exactly its size: each quarter fills a quarter of the screen.
    DgfImage img;
    img.width = 320;
    img.height = 240;
    img.bitsPerPixel = 32;
    const std::uint32_t quarter[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
    for (std::uint32_t y = 0; y < 240; ++y)
        for (std::uint32_t x = 0; x < 320; ++x)
            for (int b = 0; b < 4; ++b)
                img.pixels.push_back(std::uint8_t(quarter[(y / 120) * 2 + x / 160] >> (8 * b)));
    const std::string path = Fixture("gl_quarters.dgf", img);
    TovTextuerImage image;
    ASSERT_EQ(image.Load(path.c_str()), 0);
    // The picture is drawn at (1000, 500), so its centre is (1160, 620), which is the camera
    // centre. The 320 x 240 view then maps each 160 x 120 quarter onto 320 x 240 of the 640 x 480
    // screen.
    mDevice.SetCamera(160 + 1000, 120 + 500, 320, 240);
    mDevice.ApplyCameraTransforms();
    DrawPicture(&image, 1000, 500, 320, 240);
    // Puts the screen matrices back after the camera draw.
    mDevice.ApplyScreenTransforms();
    const auto px = Frame();
    auto at = [&](int x, int y) { return px.at(std::size_t(y) * 640 + std::size_t(x)); };
    // One sample near each screen corner, plus one on each side of the centre: (310, 230) falls in
    // quarter 0 and (330, 250) in quarter 3.
    for (auto [x, y, q] : {std::tuple{4, 4, 0}, {635, 4, 1}, {4, 475, 2}, {635, 475, 3}, {310, 230, 0}, {330, 250, 3}})
        EXPECT_EQ(at(x, y), quarter[q]) << x << "," << y;
}

TEST_F(GlGraphicsTest, AScreenShotHoldsTheLastFrameDrawn) {
    const std::string path = Fixture("gl_shot.dgf", Pattern(32, 32));
    TovTextuerImage image;
    ASSERT_EQ(image.Load(path.c_str()), 0);
    ASSERT_EQ(d->Clear(gfx::clearflag::Target, 0xFF000000u, 1, 0), gfx::Result::Ok);
    DrawPicture(&image, 10, 20, 32, 32);
    // The capture is taken after Present. The clear that follows must not reach the shot.
    mDevice.Present();
    TovTextuerScreenShot shot;
    ASSERT_EQ(shot.Capture(), 0);
    ASSERT_EQ(d->Clear(gfx::clearflag::Target, 0xFF000000u, 1, 0), gfx::Result::Ok);
    // The shot is drawn over the whole screen, so the pattern must reappear at (10, 20), where it
    // was first drawn.
    DrawPicture(&shot, 0, 0, 640, 480);
    EXPECT_EQ(Mismatches(Frame(), 10, 20, 32, 32), 0);
}

TEST_F(GlGraphicsTest, SixteenBitScreenModeIsEmulatedOverTheThirtyTwoBitFramebuffer) {
    const std::string path = Fixture("gl_sixteen.dgf", Pattern(16, 16));
    TovTextuerImage image;
    ASSERT_EQ(image.Load(path.c_str()), 0);
    ASSERT_EQ(mDevice.ChangeScreenMode(0, false), 0);
    d = mDevice.GetDevice();
    ASSERT_TRUE(d);
    // The reported back-buffer format is 16-bit, yet the drawing check below still expects exact
    // 32-bit texels.
    EXPECT_EQ(mDevice.BackBufferFormat(), gfx::Format::R5G6B5);
    ASSERT_EQ(d->Clear(gfx::clearflag::Target, 0xFF000000u, 1, 0), gfx::Result::Ok);
    DrawPicture(&image, 8, 8, 16, 16);
    EXPECT_EQ(Mismatches(Frame(), 8, 8, 16, 16), 0); // drawing keeps full precision
    // A screen shot takes the back-buffer format: channels cut to 5, 6 and 5 bits.
    TovTextuerScreenShot shot;
    ASSERT_EQ(shot.Capture(), 0);
    EXPECT_EQ(shot.GetDesc().format, gfx::Format::R5G6B5);
    DrawPicture(&shot, 0, 0, 640, 480);
    const auto px = Frame();
    int bad = 0;
    for (std::uint32_t y = 0; y < 16; ++y)
        for (std::uint32_t x = 0; x < 16; ++x) {
            const std::uint32_t c = Texel(x, y);
            // Keeps the top 5, 6 and 5 bits of red, green and blue. The expected value then widens
            // each channel back to 8 bits by repeating its high bits. For example, red 0x84 gives
            // r = 16 and 16 << 3 | 16 >> 2 = 132, and red 0xFF gives 31 and then 255.
            const std::uint32_t r = (c >> 19) & 31, g = (c >> 10) & 63, b = (c >> 3) & 31;
            const std::uint32_t expected =
                0xFF000000u | ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
            bad += px.at(std::size_t(8 + y) * 640 + 8 + x) != expected;
        }
    EXPECT_EQ(bad, 0);
}
