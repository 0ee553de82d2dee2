// The texture family on the null backend: DGF pictures in each texture format, the shared picture
// cache, the global texture set, render targets and screen shots.
#include "tests/support/GraphicsFixture.h"

#include "engine/graphics/TovTextuerImage.h"
#include "engine/graphics/TovTextuerRender.h"
#include "engine/graphics/TovTextuerScreenShot.h"
#include "engine/log/TovLog.h"
#include "platform/gfx/NullDevice.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace gfx = platform::gfx;

namespace {

// Writes w * h pixels, each as the four bytes of argb low byte first, so memory runs B, G, R, A.
DgfImage Solid32(std::uint32_t w, std::uint32_t h, std::uint32_t argb) {
    DgfImage img;
    img.width = w;
    img.height = h;
    img.bitsPerPixel = 32;
    for (std::uint32_t i = 0; i < w * h; ++i)
        for (int b = 0; b < 4; ++b)
            img.pixels.push_back(std::uint8_t(argb >> (8 * b)));
    return img;
}

// Locks the texture and copies pitch * height bytes, so row padding is included. Comparing against
// packed pixels therefore assumes the pitch equals width times bytes per pixel. Returns an empty
// vector when there is no texture or the lock fails.
std::vector<std::uint8_t> Texels(const TovTextuer& t) {
    gfx::LockedRect lr{};
    if (!t.GetTexture() || t.GetTexture()->Lock(lr) != gfx::Result::Ok)
        return {};
    const auto& d = t.GetTexture()->Desc();
    const auto* p = static_cast<const std::uint8_t*>(lr.bits);
    std::vector<std::uint8_t> out(p, p + std::size_t(lr.pitch) * d.height);
    t.GetTexture()->Unlock();
    return out;
}

} // namespace

class TextureTest : public GraphicsFixture {
protected:
    // Every test starts with a windowed device on the null backend.
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(gfx::Backend::Null);
        ASSERT_EQ(CreateWindowed(), 0);
    }
};

TEST_F(TextureTest, ThirtyTwoBitPicturesLoadTexelForTexel) {
    DgfImage img = Solid32(3, 2, 0x80112233u);
    img.pixels[4] = 0x44; // pixel (1,0) blue
    const std::string path = Fixture("thirtytwo.dgf", img);
    TovTextuerImage image;
    ASSERT_EQ(image.Load(path.c_str()), 0);
    EXPECT_TRUE(image.IsLoaded());
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_EQ(image.GetDesc().format, gfx::Format::A8R8G8B8);
    EXPECT_EQ(image.GetDesc().width, 3u);
    // The packed 3 x 2 picture is 24 bytes, so this match also requires a pitch of 12.
    EXPECT_EQ(Texels(image), img.pixels);
}

TEST_F(TextureTest, EightBitPalettesKeepAlphaZeroOnlyInThirtyTwoBits) {
    DgfImage img;
    img.width = 2;
    img.height = 1;
    img.bitsPerPixel = 8;
    img.palette.assign(1024, 0);
    const std::uint8_t entry5[4] = {0x10, 0x20, 0xF0, 0x00}; // B, G, R, alpha 0
    std::memcpy(&img.palette[5 * 4], entry5, 4);
    img.pixels = {5, 5};
    const std::string path = Fixture("indexed.dgf", img);
    TovTextuerImage wide, narrow;
    ASSERT_EQ(wide.Load(path.c_str()), 0);
    // In 32 bits the palette entry is copied as it is, alpha 0 included.
    EXPECT_EQ(Texels(wide), (std::vector<std::uint8_t>{0x10, 0x20, 0xF0, 0x00, 0x10, 0x20, 0xF0, 0x00}));
    wide.Unload(); // a forced 16-bit load must not take the shared 32-bit texture
    narrow.SetForce16BitAlpha(true);
    ASSERT_EQ(narrow.Load(path.c_str()), 0);
    // The rounding follows (c + 7) >> 4: red 0xF0 gives 0xF7 >> 4 = 15, green 0x20 gives 2 and
    // blue 0x10 gives 1. Alpha becomes 15, so the word is 0xFF21, stored low byte first.
    EXPECT_EQ(narrow.GetDesc().format, gfx::Format::A4R4G4B4);
    // 0xF: alpha 15, red F, green 2, blue 1.
    EXPECT_EQ(Texels(narrow), (std::vector<std::uint8_t>{0x21, 0xFF, 0x21, 0xFF}));
}

TEST_F(TextureTest, NamesDifferingInCaseShareOneTextureUntilTheLastRelease) {
    const std::string path = Fixture("shared.dgf", Solid32(2, 2, 0xFF00FF00u));
    TovTextuerImage a, b;
    ASSERT_EQ(a.Load(path.c_str()), 0);
    std::string upper = path;
    for (auto& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_EQ(b.Load(upper.c_str()), 0);
    // The upper-case name reuses the texture, and the cache keeps a single entry under the first
    // spelling. b reports that name, not the one it was given.
    EXPECT_EQ(a.GetTexture(), b.GetTexture());
    EXPECT_EQ(TovTextuerImage::Cache().count(path), 1u);
    EXPECT_EQ(b.GetName(), path);
    // The texture is shared with a count: it outlives a's release and goes from the cache only
    // with the last one.
    a.Release();
    EXPECT_TRUE(b.GetTexture());
    EXPECT_EQ(TovTextuerImage::Cache().count(path), 1u);
    b.Release();
    EXPECT_EQ(TovTextuerImage::Cache().count(path), 0u);
    EXPECT_FALSE(b.GetTexture());
}

TEST_F(TextureTest, ShiftJisTrailBytesKeepTheirCase) {
    // 0x83 0x41 is one character whose trail byte reads as 'A'.
    EXPECT_EQ(TovTextuerImage::LowerName("\x83\x41"
                                         "BC.DGF"),
              "\x83\x41"
              "bc.dgf");
    // 0xE0 also opens a two-byte character, so 0x5A stays 'Z' while the following 'Z' is lowered.
    EXPECT_EQ(TovTextuerImage::LowerName("\xE0\x5A"
                                         "Z"),
              "\xE0\x5A"
              "z");
    EXPECT_EQ(TovTextuerImage::LowerName("ABC"), "abc");
}

TEST_F(TextureTest, FailedLoadsReportTheirStepLogAndDoNotBringBackTheOldPicture) {
    // Sends the log to a file in the fixture folder so the failures below can be searched for
    // there.
    TovLog::SetFileName("engine_graphics_fixture/log.txt", true);
    const std::string good = Fixture("old.dgf", Solid32(1, 1, 0xFFFFFFFFu));
    auto bad = BuildDgf(Solid32(1, 1, 0xFFFFFFFFu));
    // Byte 7 lies in the signature, so loading this file gives kNotDgf.
    bad[7] = '!';
    {
        // The inner scope closes the stream, flushing the file before Load reads it.
        std::ofstream f(std::string(kFolder) + "/bad.dgf", std::ios::binary);
        f.write(reinterpret_cast<const char*>(bad.data()), std::streamsize(bad.size()));
    }
    TovTextuerImage image;
    ASSERT_EQ(image.Load(good.c_str()), 0);
    EXPECT_EQ(image.Load("engine_graphics_fixture/missing.dgf"), TovTextuerImage::kReadFailed);
    EXPECT_FALSE(image.IsLoaded());
    // After a failed load, Restore succeeds without bringing the earlier picture back.
    EXPECT_EQ(image.Restore(), 0);
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.Load("engine_graphics_fixture/bad.dgf"), TovTextuerImage::kNotDgf);
    EXPECT_FALSE(image.GetTexture());
    std::ifstream log("engine_graphics_fixture/log.txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("engine_graphics_fixture/missing.dgf"), std::string::npos);
    EXPECT_NE(text.str().find("engine_graphics_fixture/bad.dgf"), std::string::npos);
    TovLog::SetFileName("", false);
}

TEST_F(TextureTest, TwentyFourBitPicturesAreDitheredOnASixteenBitDesktop) {
    mDevice.Release();
    gfx::AdapterOptions options;
    options.desktopFormat = gfx::Format::R5G6B5;
    TovDirect3D fresh;
    TovDirect3D::Install(&fresh);
    fresh.SetAdapterFactory([options] { return gfx::CreateAdapter(gfx::Backend::Null, options); });
    ASSERT_EQ(CreateWindowed(false), 0);
    EXPECT_EQ(mDevice.AlphaTextureFormat(), gfx::Format::A4R4G4B4);
    EXPECT_EQ(mDevice.OpaqueTextureFormat(), gfx::Format::R5G6B5);
    DgfImage img;
    img.width = 2;
    img.height = 1;
    img.bitsPerPixel = 24;
    img.pixels = {255, 255, 255, 255, 255, 255};
    const std::string path = Fixture("dither.dgf", img);
    TovTextuerImage image;
    ASSERT_EQ(image.Load(path.c_str()), 0);
    // (0,0) dither 0 -> 0xFFDF; (1,0) dither 4 -> 0xFFFF.
    EXPECT_EQ(Texels(image), (std::vector<std::uint8_t>{0xDF, 0xFF, 0xFF, 0xFF}));
    mDevice.Release();
    TovDirect3D::Install(&mD3D);
}

TEST_F(TextureTest, RenderTargetsAndScreenShotsTakeTheBackBufferSizeAndFormat) {
    auto& null = dynamic_cast<gfx::NullDevice&>(*mDevice.GetDevice());
    // In texel bytes, the clear colour 0xFF336699 reads blue 0x99 at index 0 and red 0x33 at index
    // 2.
    ASSERT_EQ(null.Clear(gfx::clearflag::Target, 0xFF336699u, 1, 0), gfx::Result::Ok);
    TovTextuerScreenShot shot;
    ASSERT_EQ(shot.Capture(), 0);
    EXPECT_EQ(shot.GetWidth(), 640);
    EXPECT_EQ(shot.GetDesc().format, gfx::Format::X8R8G8B8);
    const auto texels = Texels(shot);
    ASSERT_GE(texels.size(), 4u);
    EXPECT_EQ(texels[0], 0x99);
    EXPECT_EQ(texels[2], 0x33);

    TovTextuerRender target;
    ASSERT_EQ(target.Create(true), 0);
    EXPECT_EQ(target.GetWidth(), 640);
    EXPECT_EQ(target.GetHeight(), 480);
    target.SetAsRenderTarget();
    EXPECT_EQ(null.GetRenderTarget()->Desc().usage, gfx::usage::RenderTarget);
    // Copies the back buffer into the target. Index 1000 is pixel (360, 1) of a 640-wide row.
    EXPECT_EQ(target.CopyFromSurface(null.GetBackBuffer(0)), 0);
    std::vector<std::uint32_t> px;
    ASSERT_EQ(null.ReadPixels(null.GetTextureSurface(target.GetTexture()), px), gfx::Result::Ok);
    EXPECT_EQ(px.at(1000), 0xFF336699u);
}

TEST_F(TextureTest, AScreenModeChangeRestoresPicturesAndEmptiesTargets) {
    const std::string path = Fixture("restore.dgf", Solid32(2, 2, 0xFF123456u));
    TovTextuerImage a, b;
    ASSERT_EQ(a.Load(path.c_str()), 0);
    ASSERT_EQ(b.Load(path.c_str()), 0);
    TovTextuerRender target;
    ASSERT_EQ(target.Create(true), 0);
    const auto oldTexture = a.GetTexture();
    // Changing the mode loses the old texture. Both pictures then share one new texture reloaded
    // from the file, while the render target comes back without a texture.
    ASSERT_EQ(mDevice.ChangeScreenMode(1, false), 0);
    EXPECT_EQ(mDevice.ScreenMode(), 1);
    EXPECT_TRUE(oldTexture->IsLost());
    ASSERT_TRUE(a.GetTexture());
    EXPECT_FALSE(a.GetTexture()->IsLost());
    EXPECT_EQ(a.GetTexture(), b.GetTexture());
    EXPECT_EQ(Texels(a), Solid32(2, 2, 0xFF123456u).pixels);
    EXPECT_FALSE(target.GetTexture());
    EXPECT_EQ(mDevice.GetDevice()->SetTexture(0, a.GetTexture()), gfx::Result::Ok);
}

TEST_F(TextureTest, RestoreAllTriesEveryTextureAndReportsAFailure) {
    const std::string path = Fixture("vanishing.dgf", Solid32(1, 1, 0xFFFFFFFFu));
    const std::string other = Fixture("staying.dgf", Solid32(1, 1, 0xFF000000u));
    TovTextuerImage gone, kept;
    ASSERT_EQ(gone.Load(path.c_str()), 0);
    ASSERT_EQ(kept.Load(other.c_str()), 0);
    // Every texture is released before the file is deleted, so only gone's restore can fail.
    TovTextuer::ReleaseAll();
    std::filesystem::remove(path);
    // Returns 1 with one of the two textures failing. kept is still restored, so one failure does
    // not stop the rest.
    EXPECT_EQ(TovTextuer::RestoreAll(), 1);
    EXPECT_FALSE(gone.IsLoaded());
    EXPECT_TRUE(kept.IsLoaded());
}
