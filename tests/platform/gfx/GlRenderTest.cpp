// The OpenGL backend drawn headless and read back. Expected pixels come from the inputs: the
// texels written, the colours given and the blend equations. Every case runs on both back buffers the
// backend keeps: the window's own framebuffer (a window of the back buffer's size, drawn upside down)
// and a framebuffer of its own (a larger window, into which Present scales).
#include "GfxTestUtil.h"

#include "platform/gfx/DeviceBase.h"
#include "platform/gfx/SoftwareRasteriser.h"
#include "platform/os/Window.h"
#include "tests/support/ChildEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace gfxtest;

namespace {

struct BackBufferCase {
    const char* name;
    int windowWidth, windowHeight; // 0: a hidden window of the back buffer's size
};

// An OpenGL device with a 640x480 back buffer on a window of the given size (no device if either fails).
TestDevice DeviceOnWindow(platform::os::Window& window, int width, int height) {
    TestDevice t;
    if (window.Create("gfx test", 0, 0, 0, width, height, nullptr) != platform::os::Window::CreateResult::Ok)
        return t;
    t.adapter = CreateAdapter(Backend::OpenGL);
    if (!t.adapter)
        return t;
    PresentParameters p = Windowed640();
    p.deviceWindow = window.NativeHandle();
    (void)t.adapter->CreateDevice(DeviceType::Hal, window.NativeHandle(), behavior::SoftwareVertexProcessing, p,
                                  t.device);
    return t;
}

class GlRender : public ::testing::TestWithParam<BackBufferCase> {
protected:
    void SetUp() override {
        if (GetParam().windowWidth == 0)
            t = MakeDevice(Backend::OpenGL);
        else
            t = DeviceOnWindow(window, GetParam().windowWidth, GetParam().windowHeight);
        ASSERT_TRUE(t.device) << "no OpenGL device (is SDL_VIDEODRIVER=offscreen set?)";
        d = t.device.get();
        ApplyEngineStates(*d);
        ApplyScreenMatrices(*d);
        ASSERT_EQ(d->Clear(clearflag::Target | clearflag::ZBuffer, 0xFF000000u, 1.0f, 0), Result::Ok);
    }

    TexturePtr MakeTexture(std::uint32_t w, std::uint32_t h, Format f, std::uint32_t (*texel)(int, int)) {
        TexturePtr tex;
        EXPECT_EQ(d->CreateTexture(w, h, 1, 0, f, Pool::Managed, tex), Result::Ok);
        LockedRect lr{};
        EXPECT_EQ(tex->Lock(lr), Result::Ok);
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x) {
                const std::uint32_t c = texel(int(x), int(y));
                std::memcpy(static_cast<std::uint8_t*>(lr.bits) + y * std::uint32_t(lr.pitch) + x * BytesPerPixel(f),
                            &c, BytesPerPixel(f));
            }
        tex->Unlock();
        return tex;
    }

    std::uint32_t Pixel(const std::vector<std::uint32_t>& px, int x, int y) { return px.at(std::size_t(y) * 640 + x); }

    platform::os::Window window; // outlives the device and its context
    TestDevice t;
    Device* d = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BackBuffers, GlRender,
                         ::testing::Values(BackBufferCase{"TheWindows", 0, 0}, BackBufferCase{"ItsOwn", 800, 600}),
                         [](const ::testing::TestParamInfo<BackBufferCase>& info) { return info.param.name; });

std::uint32_t PatternTexel(int x, int y) {
    std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return 0xFF000000u | (h & 0x00FFFFFFu);
}

void ExpectNear(std::uint32_t actual, std::uint32_t expected, const char* what) {
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(Channel(actual, shift), Channel(expected, shift), 1)
            << what << ": actual " << std::hex << actual << " expected " << expected;
}

TEST_P(GlRender, AnUnscaledPictureReproducesItsTexelsExactly) {
    TexturePtr tex = MakeTexture(64, 32, Format::A8R8G8B8, PatternTexel);
    ASSERT_EQ(d->SetTexture(0, tex), Result::Ok);
    DrawPlaneQuad(*d, 64, 32, 0xFFFFFFFFu, At(100, 50));
    // The same picture as screen vertices, shifted by the same half pixel.
    const ScreenVertex v[4] = {{299.5f, 199.5f, 0, 1, 0xFFFFFFFF, 0, 0},
                               {363.5f, 199.5f, 0, 1, 0xFFFFFFFF, 1, 0},
                               {299.5f, 231.5f, 0, 1, 0xFFFFFFFF, 0, 1},
                               {363.5f, 231.5f, 0, 1, 0xFFFFFFFF, 1, 1}};
    d->SetVertexShader(fvf::XyzRhwDiffuseTex1);
    ASSERT_EQ(d->DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, v, sizeof v[0]), Result::Ok);
    const auto px = ReadBack(*d);
    int mismatches = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            mismatches += Pixel(px, 100 + x, 50 + y) != PatternTexel(x, y);
            mismatches += Pixel(px, 300 + x, 200 + y) != PatternTexel(x, y);
        }
    EXPECT_EQ(mismatches, 0);
    // Nothing spills over the edges.
    EXPECT_EQ(Pixel(px, 99, 50), 0xFF000000u);
    EXPECT_EQ(Pixel(px, 164, 50), 0xFF000000u);
    EXPECT_EQ(Pixel(px, 100, 49), 0xFF000000u);
    EXPECT_EQ(Pixel(px, 100, 82), 0xFF000000u);
}

TEST_P(GlRender, BlendsByAlphaAndModulatesByTheVertexColour) {
    ASSERT_EQ(d->Clear(clearflag::Target, 0xFF102030u, 1.0f, 0), Result::Ok);
    struct Case {
        const char* name;
        std::uint32_t texel; // 0 = no texture
        std::uint32_t diffuse;
    };
    const Case cases[] = {
        {"untextured half alpha", 0, 0x80C06040u},
        {"texture times colour", 0xFF80FF40u, 0xFF808080u},
        {"texture alpha times colour alpha", 0x80FF8000u, 0x80FFFFFFu},
        {"opaque white texture untinted", 0xFFFFFFFFu, 0xFF336699u},
    };
    const std::uint32_t dst = 0xFF102030u;
    int row = 0;
    for (const Case& c : cases) {
        TexturePtr tex;
        if (c.texel) {
            static std::uint32_t current;
            current = c.texel;
            tex = MakeTexture(4, 4, Format::A8R8G8B8, [](int, int) { return current; });
        }
        (void)d->SetTexture(0, tex);
        DrawPlaneQuad(*d, 16, 16, c.diffuse, At(10, float(10 + row * 20)), c.texel != 0);
        const auto px = ReadBack(*d);
        const std::uint32_t src = c.texel ? c.texel : 0xFFFFFFFFu;
        const double a = (src >> 24) / 255.0 * ((c.diffuse >> 24) / 255.0);
        std::uint32_t expected = 0xFF000000u;
        for (int shift : {16, 8, 0}) {
            const double s = Channel(src, shift) / 255.0 * Channel(c.diffuse, shift);
            expected |= std::uint32_t(std::lround(s * a + Channel(dst, shift) * (1 - a))) << shift;
        }
        ExpectNear(Pixel(px, 18, 18 + row * 20), expected, c.name);
        ++row;
    }
}

// Each texture-stage state draws with its own ops and alpha test, also when states alternate from quad to
// quad (the backend builds a program per state and must never draw with another state's).
TEST_P(GlRender, EachStageStateDrawsItsOwnOpsAndAlphaTest) {
    d->SetRenderState(RenderState::AlphaBlendEnable, 0);
    d->SetRenderState(RenderState::TextureFactor, 0xFF101010u);
    const std::uint32_t background = 0xFF000000u;
    TexturePtr tex = MakeTexture(4, 4, Format::A8R8G8B8, [](int, int) { return 0x40804020u; });
    ASSERT_EQ(d->SetTexture(0, tex), Result::Ok);
    struct Case {
        const char* name;
        std::uint32_t op, arg1, arg2;
        std::uint32_t alphaFunc; // 0: no alpha test (the texel's alpha is 0x40, the reference 0x80)
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"texture", top::SelectArg1, ta::Texture, ta::Diffuse, 0, 0xFF804020u},
        {"diffuse", top::SelectArg1, ta::Diffuse, ta::Texture, 0, 0xFF204080u},
        {"add", top::Add, ta::Texture, ta::Diffuse, 0, 0xFFA080A0u},
        {"subtract", top::Subtract, ta::Texture, ta::Diffuse, 0, 0xFF600000u},
        {"modulate 2x by the factor", top::Modulate2x, ta::Texture, ta::TFactor, 0, 0xFF100804u},
        {"complement", top::SelectArg1, ta::Texture | ta::Complement, ta::Diffuse, 0, 0xFF7FBFDFu},
        {"alpha test fails", top::SelectArg1, ta::Texture, ta::Diffuse, cmp::Greater, background},
        {"alpha test passes", top::SelectArg1, ta::Texture, ta::Diffuse, cmp::Less, 0xFF804020u},
        {"texture again", top::SelectArg1, ta::Texture, ta::Diffuse, 0, 0xFF804020u},
    };
    int column = 0;
    for (const Case& c : cases) {
        d->SetTextureStageState(0, TextureStageState::ColorOp, c.op);
        d->SetTextureStageState(0, TextureStageState::ColorArg1, c.arg1);
        d->SetTextureStageState(0, TextureStageState::ColorArg2, c.arg2);
        d->SetTextureStageState(0, TextureStageState::AlphaOp, top::SelectArg1);
        d->SetTextureStageState(0, TextureStageState::AlphaArg1, ta::Texture);
        d->SetRenderState(RenderState::AlphaTestEnable, c.alphaFunc != 0 ? 1 : 0);
        d->SetRenderState(RenderState::AlphaFunc, c.alphaFunc != 0 ? c.alphaFunc : cmp::Always);
        d->SetRenderState(RenderState::AlphaRef, 0x80);
        DrawPlaneQuad(*d, 16, 16, 0xFF204080u, At(float(10 + column * 20), 10));
        ++column;
    }
    const auto px = ReadBack(*d);
    column = 0;
    for (const Case& c : cases)
        ExpectNear(Pixel(px, 18 + column++ * 20, 18), c.expected, c.name);
}

TEST_P(GlRender, ScaledAndRotatedQuadsCoverTheirShapes) {
    (void)d->SetTexture(0, nullptr);
    auto drawCentred = [&](float scale, float roll, float cx, float cy) {
        // A 20x20 quad centred on the drawing-plane origin, scaled, rotated, then moved.
        const PlainVertex v[4] = {
            {-10, 10, 0, 0xFFFFFFFF}, {10, 10, 0, 0xFFFFFFFF}, {-10, -10, 0, 0xFFFFFFFF}, {10, -10, 0, 0xFFFFFFFF}};
        d->SetTransform(TransformState::World, MatrixMultiply(MatrixMultiply(MatrixScaling(scale, scale, 1),
                                                                             MatrixRotationYawPitchRoll(0, 0, roll)),
                                                              At(cx, cy)));
        d->SetVertexShader(fvf::XyzDiffuse);
        ASSERT_EQ(d->DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, v, sizeof v[0]), Result::Ok);
    };
    drawCentred(3, 0, 160, 240);               // 60x60 square: |dx|, |dy| < 30
    drawCentred(5, 3.14159265f / 4, 480, 240); // 100x100 diamond: |dx| + |dy| < 70.7
    const auto px = ReadBack(*d);
    auto lit = [&](int x, int y) { return Pixel(px, x, y) == 0xFFFFFFFFu; };
    EXPECT_TRUE(lit(160 + 26, 240 - 26));
    EXPECT_TRUE(lit(160 - 27, 240 + 27));
    EXPECT_FALSE(lit(160 + 33, 240));
    EXPECT_FALSE(lit(160, 240 - 34));
    EXPECT_TRUE(lit(480 + 64, 240));
    EXPECT_TRUE(lit(480 + 30, 240 + 33));
    EXPECT_FALSE(lit(480 + 40, 240 + 38));
    EXPECT_FALSE(lit(480 + 76, 240));
    EXPECT_FALSE(lit(480 - 40, 240 - 40));
}

TEST_P(GlRender, UnboundTextureIsWhiteAndOpaqueFormatsSampleAlphaOne) {
    (void)d->SetTexture(0, nullptr);
    DrawPlaneQuad(*d, 8, 8, 0xFFFFFFFFu, At(0, 0), true);
    // X8R8G8B8 texels whose unused byte is 0, and an R5G6B5 red.
    TexturePtr x8 = MakeTexture(4, 4, Format::X8R8G8B8, [](int, int) { return 0x00336699u; });
    (void)d->SetTexture(0, x8);
    DrawPlaneQuad(*d, 8, 8, 0xFFFFFFFFu, At(20, 0));
    TexturePtr r565 = MakeTexture(4, 4, Format::R5G6B5, [](int, int) { return 0xF800u; });
    (void)d->SetTexture(0, r565);
    DrawPlaneQuad(*d, 8, 8, 0xFFFFFFFFu, At(40, 0));
    const auto px = ReadBack(*d);
    EXPECT_EQ(Pixel(px, 4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(px, 24, 4), 0xFF336699u);
    EXPECT_EQ(Pixel(px, 44, 4), 0xFFFF0000u);
}

// Texels reach the driver whatever the format: a texture drawn before anything was written shows its
// zeroed texels, and after a write the new ones (blended by their alpha over the background).
TEST_P(GlRender, DrawnTexturesShowTheirLatestTexels) {
    const std::uint32_t background = 0xFF406080u;
    struct Case {
        const char* name;
        Format format;
        std::uint32_t texel;  // as stored
        std::uint32_t argb;   // the same texel as A8R8G8B8 (alpha 255 for a format without one)
        std::uint32_t zeroed; // what the zeroed texture draws over the background
    };
    const Case cases[] = {
        {"A8R8G8B8", Format::A8R8G8B8, 0x80FF2040u, 0x80FF2040u, background},
        {"X8R8G8B8", Format::X8R8G8B8, 0x00336699u, 0xFF336699u, 0xFF000000u},
        {"A4R4G4B4", Format::A4R4G4B4, 0x8F08u, 0x88FF0088u, background},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(d->Clear(clearflag::Target, background, 1.0f, 0), Result::Ok);
        TexturePtr tex;
        ASSERT_EQ(d->CreateTexture(4, 4, 1, 0, c.format, Pool::Managed, tex), Result::Ok);
        (void)d->SetTexture(0, tex);
        DrawPlaneQuad(*d, 8, 8, 0xFFFFFFFFu, At(0, 0));
        LockedRect lr{};
        ASSERT_EQ(tex->Lock(lr), Result::Ok);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                std::memcpy(static_cast<std::uint8_t*>(lr.bits) + y * lr.pitch + x * int(BytesPerPixel(c.format)),
                            &c.texel, BytesPerPixel(c.format));
        tex->Unlock();
        DrawPlaneQuad(*d, 8, 8, 0xFFFFFFFFu, At(20, 0));
        const auto px = ReadBack(*d);
        const double a = (c.argb >> 24) / 255.0;
        std::uint32_t expected = 0xFF000000u;
        for (int shift : {16, 8, 0})
            expected |= std::uint32_t(std::lround(Channel(c.argb, shift) * a + Channel(background, shift) * (1 - a)))
                        << shift;
        ExpectNear(Pixel(px, 4, 4), c.zeroed, c.name);
        ExpectNear(Pixel(px, 24, 4), expected, c.name);
    }
}

TEST_P(GlRender, RenderTargetsAndBackBufferCopiesKeepRowsTopFirst) {
    TexturePtr target;
    ASSERT_EQ(d->CreateTexture(640, 480, 1, usage::RenderTarget, Format::X8R8G8B8, Pool::Default, target), Result::Ok);
    SurfacePtr back = d->GetRenderTarget();
    ASSERT_EQ(d->SetRenderTarget(d->GetTextureSurface(target), nullptr), Result::Ok);
    ASSERT_EQ(d->Clear(clearflag::Target, 0xFF0000FFu, 1.0f, 0), Result::Ok);
    (void)d->SetTexture(0, nullptr);
    DrawPlaneQuad(*d, 10, 10, 0xFF00FF00u, At(5, 5), false);
    ASSERT_EQ(d->SetRenderTarget(back, nullptr), Result::Ok);
    std::vector<std::uint32_t> rt;
    ASSERT_EQ(d->ReadPixels(d->GetTextureSurface(target), rt), Result::Ok);
    EXPECT_EQ(rt.at(7 * 640 + 7), 0xFF00FF00u);
    EXPECT_EQ(rt.at(20 * 640 + 7), 0xFF0000FFu);

    // The target drawn onto the back buffer keeps its top at the top.
    (void)d->SetTexture(0, target);
    DrawPlaneQuad(*d, 640, 480, 0xFFFFFFFFu, At(0, 0));
    ASSERT_EQ(d->Present(), Result::Ok);
    // A copy after Present still holds the last frame drawn.
    TexturePtr shot;
    ASSERT_EQ(d->CreateTexture(640, 480, 1, 0, Format::X8R8G8B8, Pool::Managed, shot), Result::Ok);
    ASSERT_EQ(d->CopyRects(d->GetBackBuffer(0), d->GetTextureSurface(shot)), Result::Ok);
    LockedRect lr{};
    ASSERT_EQ(shot->Lock(lr), Result::Ok);
    auto texel = [&](int x, int y) {
        std::uint32_t c;
        std::memcpy(&c, static_cast<std::uint8_t*>(lr.bits) + y * lr.pitch + x * 4, 4);
        return c | 0xFF000000u;
    };
    EXPECT_EQ(texel(7, 7), 0xFF00FF00u);
    EXPECT_EQ(texel(7, 20), 0xFF0000FFu);
    EXPECT_EQ(texel(600, 470), 0xFF0000FFu);
    shot->Unlock();
}

// The runtime culls by the winding seen on the screen, whichever way up the target stores its rows.
TEST_P(GlRender, CullModesRemoveTheFacesOfTheirWindingOnEveryTarget) {
    TexturePtr target;
    ASSERT_EQ(d->CreateTexture(640, 480, 1, usage::RenderTarget, Format::X8R8G8B8, Pool::Default, target), Result::Ok);
    const SurfacePtr targets[] = {d->GetRenderTarget(), d->GetTextureSurface(target)};
    (void)d->SetTexture(0, nullptr);
    d->SetVertexShader(fvf::XyzRhwDiffuse);
    struct Corner {
        float x, y, z, rhw;
        std::uint32_t color;
    };
    // Screen coordinates (y down): the first triangle turns clockwise, the second counter-clockwise.
    const Corner clockwise[3] = {
        {100, 100, 0, 1, 0xFFFFFFFF}, {160, 100, 0, 1, 0xFFFFFFFF}, {100, 160, 0, 1, 0xFFFFFFFF}};
    const Corner counter[3] = {
        {300, 100, 0, 1, 0xFFFFFFFF}, {300, 160, 0, 1, 0xFFFFFFFF}, {360, 100, 0, 1, 0xFFFFFFFF}};
    struct Case {
        std::uint32_t mode;
        bool clockwiseShown, counterShown;
    };
    const Case cases[] = {{cull::None, true, true}, {cull::Cw, false, true}, {cull::Ccw, true, false}};
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(d->SetRenderTarget(targets[i], nullptr), Result::Ok);
        for (const Case& c : cases) {
            ASSERT_EQ(d->Clear(clearflag::Target, 0xFF000000u, 1.0f, 0), Result::Ok);
            d->SetRenderState(RenderState::CullMode, c.mode);
            ASSERT_EQ(d->DrawPrimitiveUP(PrimitiveType::TriangleList, 1, clockwise, sizeof(Corner)), Result::Ok);
            ASSERT_EQ(d->DrawPrimitiveUP(PrimitiveType::TriangleList, 1, counter, sizeof(Corner)), Result::Ok);
            std::vector<std::uint32_t> px;
            ASSERT_EQ(d->ReadPixels(targets[i], px), Result::Ok);
            EXPECT_EQ(Pixel(px, 110, 110) == 0xFFFFFFFFu, c.clockwiseShown) << "target " << i << " cull " << c.mode;
            EXPECT_EQ(Pixel(px, 310, 110) == 0xFFFFFFFFu, c.counterShown) << "target " << i << " cull " << c.mode;
        }
    }
    ASSERT_EQ(d->SetRenderTarget(targets[0], nullptr), Result::Ok);
}

// A smaller picture copied into the back buffer lands at its top-left; the rest stays.
TEST_P(GlRender, ACopyIntoTheBackBufferLandsAtItsTopLeft) {
    ASSERT_EQ(d->Clear(clearflag::Target, 0xFF0000FFu, 1.0f, 0), Result::Ok);
    TexturePtr small = MakeTexture(64, 32, Format::X8R8G8B8, PatternTexel);
    ASSERT_EQ(d->CopyRects(d->GetTextureSurface(small), d->GetBackBuffer(0)), Result::Ok);
    const auto px = ReadBack(*d);
    int mismatches = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            mismatches += Pixel(px, x, y) != PatternTexel(x, y);
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(Pixel(px, 64, 0), 0xFF0000FFu);
    EXPECT_EQ(Pixel(px, 0, 32), 0xFF0000FFu);
    EXPECT_EQ(Pixel(px, 639, 479), 0xFF0000FFu);
}

TEST_P(GlRender, LineListsDrawAlongTheirPixels) {
    (void)d->SetTexture(0, nullptr);
    struct LineVertex {
        float x, y, z, rhw;
        std::uint32_t color;
    };
    const LineVertex v[2] = {{100, 200, 0, 1, 0xFFFFFFFF}, {200, 200, 0, 1, 0xFFFFFFFF}};
    d->SetVertexShader(fvf::XyzRhwDiffuse);
    ASSERT_EQ(d->DrawPrimitiveUP(PrimitiveType::LineList, 1, v, sizeof v[0]), Result::Ok);
    const auto px = ReadBack(*d);
    EXPECT_EQ(Pixel(px, 150, 200), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(px, 150, 202), 0xFF000000u);
    EXPECT_EQ(Pixel(px, 250, 200), 0xFF000000u);
}

// Once uploaded, a picture's texels live in the driver only; locking, reading or copying into the
// texture later brings them back as they were written (bits a format does not keep masked out).
TEST_P(GlRender, TexelsComeBackFromTheDriverAfterTheirUpload) {
    struct Case {
        const char* name;
        Format format;
        std::uint32_t kept;
    };
    const Case cases[] = {
        {"A8R8G8B8", Format::A8R8G8B8, 0xFFFFFFFFu}, {"X8R8G8B8", Format::X8R8G8B8, 0x00FFFFFFu},
        {"R8G8B8", Format::R8G8B8, 0x00FFFFFFu},     {"R5G6B5", Format::R5G6B5, 0xFFFFu},
        {"X1R5G5B5", Format::X1R5G5B5, 0x7FFFu},     {"A4R4G4B4", Format::A4R4G4B4, 0xFFFFu},
    };
    for (const Case& c : cases) {
        const std::uint32_t bpp = BytesPerPixel(c.format);
        TexturePtr tex = MakeTexture(8, 4, c.format, PatternTexel);
        auto* base = dynamic_cast<TextureBase*>(tex.get());
        ASSERT_NE(base, nullptr);
        EXPECT_FALSE(base->HasTexels()) << c.name;
        LockedRect lr{};
        ASSERT_EQ(tex->Lock(lr), Result::Ok) << c.name;
        int wrong = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                std::uint32_t v = 0;
                std::memcpy(&v, static_cast<std::uint8_t*>(lr.bits) + y * lr.pitch + x * int(bpp), bpp);
                wrong += ((v ^ PatternTexel(x, y)) & c.kept) != 0;
            }
        tex->Unlock();
        EXPECT_EQ(wrong, 0) << c.name;
        // Rewritten once, a texture keeps its copy for the next rewrite.
        EXPECT_TRUE(base->HasTexels()) << c.name;
    }

    // Read as a surface, and partly overwritten by a smaller copy: the rest stays.
    TexturePtr big = MakeTexture(8, 4, Format::A8R8G8B8, PatternTexel);
    TexturePtr small = MakeTexture(4, 4, Format::A8R8G8B8, [](int, int) { return 0xFF112233u; });
    std::vector<std::uint32_t> read;
    ASSERT_EQ(d->ReadPixels(d->GetTextureSurface(big), read), Result::Ok);
    ASSERT_EQ(read.size(), 32u);
    EXPECT_EQ(read[9], PatternTexel(1, 1));
    ASSERT_EQ(d->CopyRects(d->GetTextureSurface(small), d->GetTextureSurface(big)), Result::Ok);
    ASSERT_EQ(d->ReadPixels(d->GetTextureSurface(big), read), Result::Ok);
    EXPECT_EQ(read[9], 0xFF112233u);
    EXPECT_EQ(read[14], PatternTexel(6, 1));
}

// The names of this process's threads that Mesa's software rasteriser started ("llvmpipe-N").
std::vector<std::string> RasteriserThreads() {
    std::vector<std::string> found;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("llvmpipe", 0) == 0)
            found.push_back(name);
    }
    return found;
}

// Set in the fresh process the thread check runs in.
constexpr const char* kThreadCheckChild = "DW_RASTERISER_THREAD_CHECK";

// The running test's full name, as GoogleTest's filter and report write it.
std::string CurrentTestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
}

// Runs this test alone in a fresh process of this program whose environment names no rasteriser thread count,
// as a player's has none (a developer's shell may name one, and the platform keeps a value it finds), and none
// of GoogleTest's variables (a shard of this run would select no test there, and a run of no test passes).
// Returns the child's exit code; its output goes to `outputFile`.
int RunThreadCheckInFreshProcess(const std::string& outputFile) {
    std::string filter = "--gtest_filter=" + CurrentTestName();
    ChildEnvironment environment({kRasteriserThreadsVariable, "GTEST_*"}, {std::string(kThreadCheckChild) + "=1"});
    std::string program = "/proc/self/exe";
    char* argv[] = {program.data(), filter.data(), nullptr};

    const pid_t child = fork();
    if (child == 0) {
        const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        ::execve(program.c_str(), argv, environment.Get());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether GoogleTest's report in `output` says that exactly one test ran, the one named, and that it passed.
bool RanAloneAndPassed(const std::string& output, const std::string& testName) {
    return output.find("[==========] 1 test from 1 test suite ran.") != std::string::npos &&
           output.find("[       OK ] " + testName + " (") != std::string::npos &&
           output.find("[  PASSED  ] 1 test.") != std::string::npos;
}

// With threads of its own, llvmpipe lets a frame's fence be freed while the thread that completed it still
// unlocks it, a write into freed memory. Drawing on the flushing thread leaves no such thread. (A driver
// other than llvmpipe starts none of that name either.)
TEST_P(GlRender, TheSoftwareRasteriserDrawsWithoutThreadsOfItsOwn) {
    if (std::getenv(kThreadCheckChild) == nullptr) {
        const std::string outputFile = "thread-check.txt";
        const int exitCode = RunThreadCheckInFreshProcess(outputFile);
        std::ifstream in(outputFile);
        const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(exitCode, 0) << output;
        EXPECT_TRUE(RanAloneAndPassed(output, CurrentTestName()))
            << "the fresh process did not run this test alone to a pass:\n" << output;
        return;
    }
    TexturePtr tex = MakeTexture(64, 64, Format::A8R8G8B8, PatternTexel);
    (void)d->SetTexture(0, tex);
    DrawPlaneQuad(*d, 64, 64, 0xFFFFFFFFu, At(0, 0), true);
    ASSERT_EQ(d->Present(), Result::Ok);
    ASSERT_FALSE(ReadBack(*d).empty());
    const char* chosen = std::getenv(kRasteriserThreadsVariable);
    EXPECT_EQ(RasteriserThreads(), std::vector<std::string>())
        << kRasteriserThreadsVariable << "=" << (chosen != nullptr ? chosen : "(unset)");
}

TEST(GlWindow, DrawsOnTheGamesWindowAndReportsWhereThePictureLands) {
    platform::os::Window window;
    TestDevice t = DeviceOnWindow(window, 640, 480);
    ASSERT_TRUE(t.device);
    std::unique_ptr<Device>& device = t.device;
    ASSERT_EQ(device->Clear(clearflag::Target, 0xFF00FF00u, 1, 0), Result::Ok);
    ASSERT_EQ(device->Present(), Result::Ok);
    int x = -1, y = -1, w = 0, h = 0;
    device->GetPictureRect(x, y, w, h);
    int dw = 0, dh = 0;
    window.GetDrawableSize(dw, dh);
    // The picture keeps its 4:3 shape, centred in whatever the drawable is.
    EXPECT_NEAR(double(w) / h, 4.0 / 3.0, 0.01);
    EXPECT_TRUE(w == dw || h == dh);
    EXPECT_EQ(x, (dw - w) / 2);
    EXPECT_EQ(y, (dh - h) / 2);
    // The back buffer keeps the frame for a repaint.
    ASSERT_EQ(device->Present(), Result::Ok);
    EXPECT_EQ(ReadBack(*device).at(1000), 0xFF00FF00u);
    device.reset(); // the context goes before the window
}

// A window that grows after the device was made: the frame drawn so far is kept, top row first, and
// from then on Present scales the back buffer into the window.
TEST(GlWindow, KeepsTheFrameWhenTheWindowGrowsAndScalesFromThen) {
    platform::os::Window window;
    TestDevice t = DeviceOnWindow(window, 640, 480);
    ASSERT_TRUE(t.device);
    std::unique_ptr<Device>& device = t.device;
    ApplyEngineStates(*device);
    ApplyScreenMatrices(*device);
    (void)device->SetTexture(0, nullptr);
    ASSERT_EQ(device->Clear(clearflag::Target, 0xFF0000FFu, 1, 0), Result::Ok);
    DrawPlaneQuad(*device, 10, 10, 0xFF00FF00u, At(0, 0), false);
    ASSERT_EQ(device->Present(), Result::Ok);
    window.SetPlacement(0, 0, 800, 600);
    int dw = 0, dh = 0;
    window.GetDrawableSize(dw, dh);
    if (dw == 640 && dh == 480)
        GTEST_SKIP() << "this video driver keeps the window's size";
    ASSERT_EQ(device->Present(), Result::Ok);
    int x = -1, y = -1, w = 0, h = 0;
    device->GetPictureRect(x, y, w, h);
    EXPECT_TRUE(w == dw || h == dh);
    auto px = ReadBack(*device);
    EXPECT_EQ(px.at(5 * 640 + 5), 0xFF00FF00u);
    EXPECT_EQ(px.at(20 * 640 + 5), 0xFF0000FFu);
    EXPECT_EQ(px.at(475 * 640 + 5), 0xFF0000FFu);
    // Drawing goes on, the right way up.
    DrawPlaneQuad(*device, 10, 10, 0xFFFF0000u, At(0, 470), false);
    ASSERT_EQ(device->Present(), Result::Ok);
    px = ReadBack(*device);
    EXPECT_EQ(px.at(475 * 640 + 5), 0xFFFF0000u);
    EXPECT_EQ(px.at(5 * 640 + 5), 0xFF00FF00u);
    device.reset(); // the context goes before the window
}

} // namespace
