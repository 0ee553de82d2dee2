// The null backend and the adapter emulation: recorded draws, batching, texture memory and loss,
// fixed adapter answers and injected creation failures.
#include "GfxTestUtil.h"

#include "platform/gfx/NullDevice.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace gfxtest;

namespace {

// dynamic_cast on a reference throws std::bad_cast if MakeDevice built some other backend, so a
// wrong backend fails the test at once. The cast is needed to reach the null device's recording
// accessors such as Draws, BatchCount and Clears.
NullDevice& AsNull(TestDevice& t) {
    return dynamic_cast<NullDevice&>(*t.device);
}

} // namespace

// Walks every mode the adapter lists and requires 640x480 in two formats. It also requires an
// X8R8G8B8 desktop, HAL caps of at least 1024 texels of texture width, and the blend and
// texture-op bits the engine's draws rely on.
TEST(GfxAdapter, AnswersTheFixedModeListFormatsAndCaps) {
    AdapterOptions o;
    auto adapter = CreateAdapter(Backend::Null, o);
    ASSERT_TRUE(adapter);
    bool has640In16 = false, has640In32 = false;
    for (std::uint32_t i = 0; i < adapter->GetAdapterModeCount(); ++i) {
        DisplayMode m{};
        ASSERT_EQ(adapter->EnumAdapterModes(i, m), Result::Ok);
        // Any 640x480 mode that is not R5G6B5 sets has640In32, so the test does not pin which
        // 32-bit format the list uses.
        if (m.width == 640 && m.height == 480)
            (m.format == Format::R5G6B5 ? has640In16 : has640In32) = true;
    }
    EXPECT_TRUE(has640In16);
    EXPECT_TRUE(has640In32);
    DisplayMode desktop{};
    ASSERT_EQ(adapter->GetAdapterDisplayMode(desktop), Result::Ok);
    EXPECT_EQ(desktop.format, Format::X8R8G8B8);
    Caps caps{};
    ASSERT_EQ(adapter->GetDeviceCaps(DeviceType::Hal, caps), Result::Ok);
    EXPECT_GE(caps.maxTextureWidth, 1024u);
    EXPECT_TRUE(caps.srcBlendCaps & capbits::BlendSrcAlpha);
    EXPECT_TRUE(caps.destBlendCaps & capbits::BlendInvSrcAlpha);
    EXPECT_TRUE(caps.textureOpCaps & capbits::TopModulate);
    // Each of these six texture formats must be accepted on an X8R8G8B8 adapter.
    for (Format f :
         {Format::A8R8G8B8, Format::A4R4G4B4, Format::R8G8B8, Format::X8R8G8B8, Format::R5G6B5, Format::X1R5G5B5})
        EXPECT_EQ(adapter->CheckDeviceFormat(DeviceType::Hal, Format::X8R8G8B8, 0, ResourceType::Texture, f),
                  Result::Ok);
    // The compressed and palettised formats must be refused; any result other than Ok passes.
    for (Format f : {Format::DXT1, Format::P8, Format::A8P8})
        EXPECT_NE(adapter->CheckDeviceFormat(DeviceType::Hal, Format::X8R8G8B8, 0, ResourceType::Texture, f),
                  Result::Ok);
}

// The injected results are used one per CreateDevice call, in order. Once both are used, creation
// succeeds. Every call is recorded, including the failed ones, so three calls leave three
// attempts.
TEST(GfxAdapter, InjectedResultsFailCreationInOrderAndAreRecorded) {
    AdapterOptions o;
    o.createResults = {Result::InvalidCall, Result::NotAvailable};
    auto adapter = CreateAdapter(Backend::Null, std::move(o));
    PresentParameters p = Windowed640();
    std::unique_ptr<Device> device;
    // The behaviour flags are passed through unread here, so the two values only let the recorded
    // attempts be told apart.
    EXPECT_EQ(adapter->CreateDevice(DeviceType::Hal, nullptr, 0x44, p, device), Result::InvalidCall);
    EXPECT_EQ(adapter->CreateDevice(DeviceType::Hal, nullptr, 0x24, p, device), Result::NotAvailable);
    // A failed creation leaves the out pointer empty.
    EXPECT_FALSE(device);
    EXPECT_EQ(adapter->CreateDevice(DeviceType::Ref, nullptr, 0x24, p, device), Result::Ok);
    EXPECT_TRUE(device);
    const auto& attempts = adapter->CreateAttempts();
    ASSERT_EQ(attempts.size(), 3u);
    // The first attempt keeps the flags of the first call even though that call failed.
    EXPECT_EQ(attempts[0].behaviorFlags, 0x44u);
    EXPECT_EQ(attempts[2].type, DeviceType::Ref);
}

// A windowed back buffer must match the 32-bit desktop, and a full-screen one must name its
// format. A full-screen 16-bit buffer is accepted and switches the device's display mode to that
// format.
TEST(GfxAdapter, RefusesBackBufferFormatsTheModeCannotShow) {
    auto adapter = CreateAdapter(Backend::Null);
    std::unique_ptr<Device> device;
    PresentParameters windowed16 = Windowed640();
    windowed16.backBufferFormat = Format::R5G6B5; // the desktop is 32-bit
    EXPECT_NE(adapter->CreateDevice(DeviceType::Hal, nullptr, 0x24, windowed16, device), Result::Ok);
    PresentParameters fullUnknown = Windowed640();
    fullUnknown.windowed = false;
    fullUnknown.backBufferFormat = Format::Unknown;
    EXPECT_NE(adapter->CreateDevice(DeviceType::Hal, nullptr, 0x24, fullUnknown, device), Result::Ok);
    PresentParameters full16 = fullUnknown;
    full16.backBufferFormat = Format::R5G6B5;
    ASSERT_EQ(adapter->CreateDevice(DeviceType::Hal, nullptr, 0x24, full16, device), Result::Ok);
    DisplayMode mode{};
    // The mode reported by the device follows the back-buffer format, not the desktop.
    ASSERT_EQ(device->GetDisplayMode(mode), Result::Ok);
    EXPECT_EQ(mode.format, Format::R5G6B5);
}

// A four-vertex strip is recorded as six vertices, the triangles (0,1,2) and (2,1,3), while the
// record keeps the strip type. The quad is 32 by 16, so x runs 99.5 to 131.5 and y runs 49.5 to
// 65.5.
TEST(GfxNullDevice, RecordsAStripAsTrianglesAtThePixelsTheScreenMatricesGive) {
    auto t = MakeDevice(Backend::Null);
    ASSERT_TRUE(t.device);
    auto& d = AsNull(t);
    ApplyEngineStates(d);
    ApplyScreenMatrices(d);
    DrawPlaneQuad(d, 32, 16, 0x80FF0000u, At(100, 50));
    ASSERT_EQ(d.Draws().size(), 1u);
    const DrawRecord& r = d.Draws()[0];
    EXPECT_EQ(r.type, PrimitiveType::TriangleStrip);
    EXPECT_EQ(r.fvf, fvf::XyzDiffuseTex1);
    EXPECT_EQ(r.srcBlend, blend::SrcAlpha);
    // Six vertices means two triangles of three corners each, in the order the expected table
    // lists.
    ASSERT_EQ(r.vertices.size(), 6u);
    // Corners on the pixel edges: top-left pixel 100,50 starts at 99.5,49.5; bottom-right ends at 131.5,65.5.
    const float expected[6][2] = {{99.5f, 49.5f}, {131.5f, 49.5f}, {99.5f, 65.5f},
                                  {99.5f, 65.5f}, {131.5f, 49.5f}, {131.5f, 65.5f}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(r.vertices[i].x, expected[i][0], 1e-3f) << i;
        EXPECT_NEAR(r.vertices[i].y, expected[i][1], 1e-3f) << i;
        EXPECT_EQ(r.vertices[i].color, 0x80FF0000u);
    }
    // The last recorded vertex is the bottom-right corner, which carries texture coordinates
    // (1,1).
    EXPECT_FLOAT_EQ(r.vertices[5].u, 1);
    EXPECT_FLOAT_EQ(r.vertices[5].v, 1);
}

// The world matrix scales by 5, but vertices with an RHW component must come out at exactly the
// coordinates given.
TEST(GfxNullDevice, PreTransformedVerticesBypassTheTransforms) {
    auto t = MakeDevice(Backend::Null);
    auto& d = AsNull(t);
    d.SetTransform(TransformState::World, MatrixScaling(5, 5, 5));
    const ScreenVertex v[3] = {
        {10, 20, 0, 1, 0xFFFFFFFF, 0, 0}, {30, 20, 0, 1, 0xFFFFFFFF, 1, 0}, {10, 40, 0.5f, 1, 0xFFFFFFFF, 0, 1}};
    d.SetVertexShader(fvf::XyzRhwDiffuseTex1);
    // One triangle list primitive takes all three vertices, read with the ScreenVertex stride.
    ASSERT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleList, 1, v, sizeof(ScreenVertex)), Result::Ok);
    const auto& r = d.Draws().at(0);
    EXPECT_NEAR(r.vertices[1].x, 30, 1e-3f);
    EXPECT_NEAR(r.vertices[2].y, 40, 1e-3f);
    // Depth passes through unchanged as well as x and y.
    EXPECT_NEAR(r.vertices[2].z, 0.5f, 1e-5f);
}

// Unrecorded draws skip the vertex work but must batch exactly as recorded ones: the frame benchmarks
// count batches with recording off.
TEST(GfxNullDevice, BatchesConsecutiveDrawsUntilTheStateOrTextureChangesRecordedOrNot) {
    // The same sequence runs with recording on and off, and the batch count must come out the
    // same.
    for (const bool recording : {true, false}) {
        SCOPED_TRACE(recording ? "recording" : "not recording");
        auto t = MakeDevice(Backend::Null);
        auto& d = AsNull(t);
        d.SetRecording(recording);
        ApplyEngineStates(d);
        ApplyScreenMatrices(d);
        TexturePtr a, b;
        ASSERT_EQ(d.CreateTexture(8, 8, 1, 0, Format::A8R8G8B8, Pool::Managed, a), Result::Ok);
        ASSERT_EQ(d.CreateTexture(8, 8, 1, 0, Format::A8R8G8B8, Pool::Managed, b), Result::Ok);
        // The count is taken after state setup and texture creation, so only the draws below
        // count.
        const std::uint32_t before = d.BatchCount();
        (void)d.SetTexture(0, a);
        for (int i = 0; i < 10; ++i)
            DrawPlaneQuad(d, 8, 8, 0xFFFFFFFF, At(float(i * 8), 0));
        (void)d.SetTexture(0, b);
        DrawPlaneQuad(d, 8, 8, 0xFFFFFFFF, At(0, 100));
        d.SetRenderState(RenderState::DestBlend, blend::One);
        DrawPlaneQuad(d, 8, 8, 0xFFFFFFFF, At(0, 200));
        d.SetRenderState(RenderState::DestBlend, blend::One); // unchanged: same batch
        DrawPlaneQuad(d, 8, 8, 0xFFFFFFFF, At(0, 300));
        ASSERT_EQ(d.Present(), Result::Ok);
        // Three batches: one for the ten quads on a, one for the quad on b, and one after
        // DestBlend changed. Setting the same DestBlend again adds none.
        EXPECT_EQ(d.BatchCount() - before, 3u);
        // With recording on, the thirteen draws are kept, one per quad (10+1+1+1). With it off,
        // none are kept.
        EXPECT_EQ(d.Draws().size(), recording ? 13u : 0u);
        EXPECT_EQ(d.PresentCount(), 1u);
    }
}

// Each call is refused for one reason: an unknown vertex format, a stride of 12 instead of
// sizeof(TexVertex), null vertex data, or a primitive count of zero.
TEST(GfxNullDevice, RefusesBadDraws) {
    auto t = MakeDevice(Backend::Null);
    auto& d = AsNull(t);
    const TexVertex v[4] = {};
    d.SetVertexShader(0x152); // a format the engine never uses
    EXPECT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, v, sizeof v[0]), Result::InvalidCall);
    d.SetVertexShader(fvf::XyzDiffuseTex1);
    EXPECT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, v, 12), Result::InvalidCall);
    EXPECT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, nullptr, sizeof v[0]), Result::InvalidCall);
    EXPECT_EQ(d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 0, v, sizeof v[0]), Result::InvalidCall);
    // A refused draw leaves no record behind.
    EXPECT_TRUE(d.Draws().empty());
}

// A 3x2 A4R4G4B4 texture has two bytes per texel, so an unpadded row is 3*2 = 6 bytes.
TEST(GfxNullDevice, TexturesHoldTheDeclaredLayoutAndAreLostWithTheirDevice) {
    auto t = MakeDevice(Backend::Null);
    auto& d = AsNull(t);
    TexturePtr tex;
    ASSERT_EQ(d.CreateTexture(3, 2, 1, 0, Format::A4R4G4B4, Pool::Managed, tex), Result::Ok);
    EXPECT_EQ(tex->Desc().width, 3u); // exactly the size asked for
    LockedRect lr{};
    ASSERT_EQ(tex->Lock(lr), Result::Ok);
    ASSERT_EQ(lr.pitch, 6);
    auto* row = static_cast<std::uint8_t*>(lr.bits);
    // Bytes 2 and 3 hold texel 1, low byte first.
    row[2] = 0x4C; // texel (1,0) = 0xF84C: alpha F, red 8, green 4, blue C
    row[3] = 0xF8;
    tex->Unlock();
    std::vector<std::uint32_t> px;
    ASSERT_EQ(d.ReadPixels(d.GetTextureSurface(tex), px), Result::Ok);
    // ReadPixels widens each 4-bit channel by repeating its nibble: F becomes FF, 8 becomes 88, 4
    // becomes 44 and C becomes CC.
    EXPECT_EQ(px.at(1), 0xFF8844CCu);

    // A texture of another device is refused; a released device loses its textures.
    auto other = MakeDevice(Backend::Null);
    // The refused SetTexture leaves the other device's stage 0 empty.
    EXPECT_EQ(other.device->SetTexture(0, tex), Result::InvalidCall);
    EXPECT_EQ(other.device->GetTexture(0), nullptr);
    // Releasing the creating device marks its texture lost. Lock then fails, and the texture is
    // still refused elsewhere.
    t.device.reset();
    EXPECT_TRUE(tex->IsLost());
    EXPECT_NE(tex->Lock(lr), Result::Ok);
    EXPECT_EQ(other.device->SetTexture(0, tex), Result::InvalidCall);
}

TEST(GfxNullDevice, BackBufferCopyCarriesTheClearColourIntoTheTextureLayout) {
    auto t = MakeDevice(Backend::Null);
    auto& d = AsNull(t);
    // Clear colour with red 0x20, green 0x40 and blue 0x80.
    ASSERT_EQ(d.Clear(clearflag::Target, 0xFF204080u, 1.0f, 0), Result::Ok);
    TexturePtr shot;
    ASSERT_EQ(d.CreateTexture(640, 480, 1, 0, Format::R5G6B5, Pool::Managed, shot), Result::Ok);
    // The copy converts the 32-bit back buffer into the R5G6B5 layout.
    ASSERT_EQ(d.CopyRects(d.GetBackBuffer(0), d.GetTextureSurface(shot)), Result::Ok);
    LockedRect lr{};
    ASSERT_EQ(shot->Lock(lr), Result::Ok);
    std::uint16_t texel;
    // memcpy reads the first texel without an aligned or aliasing 16-bit access.
    std::memcpy(&texel, lr.bits, 2);
    shot->Unlock();
    // Each channel is truncated: red 0x20>>3=4 at bit 11, green 0x40>>2=16 at bit 5, blue
    // 0x80>>3=16, giving 0x2210.
    EXPECT_EQ(texel, std::uint16_t((0x20 >> 3) << 11 | (0x40 >> 2) << 5 | (0x80 >> 3)));
    // The clear is recorded once, with its colour as given.
    ASSERT_EQ(d.Clears().size(), 1u);
    EXPECT_EQ(d.Clears()[0].color, 0xFF204080u);
}
