// Device creation with its fallbacks, texture formats, the screen-mode change and the report, on
// the null backend with injected adapter answers.
#include "tests/support/GraphicsFixture.h"

#include "platform/gfx/GfxMath.h"
#include "platform/gfx/NullDevice.h"

namespace gfx = platform::gfx;

namespace {

// Only the device type and the given width change between calls; the other fields are the same
// fixed values each time. The width fills two fields, one of which is read back as
// maxTextureWidth.
gfx::Caps CapsWithWidth(gfx::DeviceType type, std::uint32_t width) {
    return gfx::Caps{type, 0x7FF, 0x7FF, 0x2FF, width, width, 1};
}

} // namespace

class GraphicsDeviceTest : public GraphicsFixture {
protected:
    // The null adapter's log of device-creation attempts, in the order they were made.
    const std::vector<gfx::CreateAttempt>& Attempts() { return mD3D.GetInterface()->CreateAttempts(); }
};

// The scripted results are used one per attempt. Trace: 0x44 gets InvalidCall and is tried again,
// and the second InvalidCall moves on to 0x24. 0x24 gets NotAvailable and moves straight on to the
// reference device, which succeeds. That makes four attempts.
TEST_F(GraphicsDeviceTest, TriesHardwareVertexProcessingOnlyWhenAskedAndRetriesInvalidCalls) {
    gfx::AdapterOptions o;
    o.createResults = {gfx::Result::InvalidCall, gfx::Result::InvalidCall, gfx::Result::NotAvailable};
    UseAdapter(gfx::Backend::Null, o);
    ASSERT_EQ(CreateWindowed(true, true), 0);
    const auto& a = Attempts();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].behaviorFlags, 0x44u);
    EXPECT_EQ(a[1].behaviorFlags, 0x44u);
    EXPECT_EQ(a[2].behaviorFlags, 0x24u); // NotAvailable moves on without a retry
    EXPECT_EQ(a[3].type, gfx::DeviceType::Ref);
    EXPECT_EQ(a[3].behaviorFlags, 0x24u);
}

// With the second flag false there is no 0x44 attempt at all. HAL and reference both fail, so
// Create returns 1 and keeps no device.
TEST_F(GraphicsDeviceTest, WithoutHardwareTnLTheFirstAttemptIsSoftwareAndRefIsTheLast) {
    gfx::AdapterOptions o;
    o.createResults = {gfx::Result::NotAvailable, gfx::Result::NotAvailable, gfx::Result::NotAvailable};
    UseAdapter(gfx::Backend::Null, o);
    EXPECT_EQ(CreateWindowed(true, false), 1);
    const auto& a = Attempts();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].behaviorFlags, 0x24u);
    EXPECT_EQ(a[0].type, gfx::DeviceType::Hal);
    EXPECT_EQ(a[1].type, gfx::DeviceType::Ref);
    EXPECT_EQ(mDevice.GetDevice(), nullptr);
}

// HAL caps limited to 512 make Create settle on the reference device.
TEST_F(GraphicsDeviceTest, SmallTextureCapsFallBackToTheReferenceDevice) {
    gfx::AdapterOptions o;
    o.halCaps = CapsWithWidth(gfx::DeviceType::Hal, 512);
    UseAdapter(gfx::Backend::Null, o);
    ASSERT_EQ(CreateWindowed(), 0);
    EXPECT_EQ(mDevice.GetDevice()->GetCreationParameters().deviceType, gfx::DeviceType::Ref);
    EXPECT_EQ(mDevice.Caps().maxTextureWidth, 512u); // the first device's caps are kept

    mDevice.Release();
    TovDirect3D second;
    TovDirect3D::Install(&second);
    gfx::AdapterOptions failing = o;
    // With HAL creation Ok and the reference device NotAvailable, the small caps still rule out
    // HAL and nothing else works, so Create reports 2.
    failing.createResults = {gfx::Result::Ok, gfx::Result::NotAvailable};
    second.SetAdapterFactory([failing] { return gfx::CreateAdapter(gfx::Backend::Null, failing); });
    TovGraphicsDevice device;
    EXPECT_EQ(device.Create(nullptr, 640, 480, 60, false, false, false, 2, true), 2);
    TovDirect3D::Install(&mD3D);
}

TEST_F(GraphicsDeviceTest, PresentParametersFollowTheSettings) {
    UseAdapter(gfx::Backend::Null);
    // In the window, back buffers, swap effect and refresh rate keep their windowed values,
    // whatever the multi-buffer settings.
    ASSERT_EQ(mDevice.Create(nullptr, 640, 480, 60, false, true, true, 2, true), 0);
    auto p = mDevice.PresentParameters();
    EXPECT_TRUE(p.windowed);
    EXPECT_EQ(p.backBufferCount, 1u); // multi-buffering is for full screen only
    EXPECT_EQ(p.swapEffect, gfx::SwapEffect::CopyVSync);
    EXPECT_EQ(p.fullScreenRefreshRateInHz, 0u);
    EXPECT_EQ(p.backBufferFormat, gfx::Format::X8R8G8B8);

    // Mode 0 is full screen at 16 bits, and only there do the two back buffers, Flip and the 60 Hz
    // rate apply.
    ASSERT_EQ(mDevice.ChangeScreenMode(0, false), 0);
    p = mDevice.PresentParameters();
    EXPECT_FALSE(p.windowed);
    EXPECT_EQ(p.backBufferFormat, gfx::Format::R5G6B5);
    EXPECT_EQ(p.backBufferCount, 2u);
    EXPECT_EQ(p.swapEffect, gfx::SwapEffect::Flip);
    EXPECT_EQ(p.fullScreenRefreshRateInHz, 60u);
    EXPECT_EQ(p.fullScreenPresentationInterval, gfx::present::IntervalOne);

    mDevice.Release();
    ASSERT_EQ(mDevice.Create(nullptr, 640, 480, 75, false, false, false, 1, true), 0);
    EXPECT_EQ(mDevice.PresentParameters().fullScreenRefreshRateInHz, 0u); // 75 is not listed
    EXPECT_EQ(mDevice.PresentParameters().fullScreenPresentationInterval, gfx::present::IntervalImmediate);
    EXPECT_TRUE(mD3D.FindMode(-1, -1, -1, gfx::Format::Unknown));
    EXPECT_FALSE(mD3D.FindMode(640, 480, 75, gfx::Format::Unknown));
}

// On a 16-bit desktop the 16-bit formats are chosen even though A8R8G8B8 is also offered. Opaque
// textures get X1R5G5B5, since R5G6B5 is not in the list.
TEST_F(GraphicsDeviceTest, SixteenBitDesktopsPickSixteenBitFormatsWhenSupported) {
    gfx::AdapterOptions o;
    o.desktopFormat = gfx::Format::R5G6B5;
    o.textureFormats = std::vector<gfx::Format>{gfx::Format::A8R8G8B8, gfx::Format::A4R4G4B4, gfx::Format::X1R5G5B5};
    UseAdapter(gfx::Backend::Null, o);
    ASSERT_EQ(CreateWindowed(false), 0);
    EXPECT_EQ(mDevice.AlphaTextureFormat(), gfx::Format::A4R4G4B4);
    EXPECT_EQ(mDevice.OpaqueTextureFormat(), gfx::Format::X1R5G5B5);
    EXPECT_EQ(mDevice.BackBufferFormat(), gfx::Format::R5G6B5);
}

TEST_F(GraphicsDeviceTest, DefaultStatesAndTheScreenMatricesPutPlanePointsOnPixels) {
    UseAdapter(gfx::Backend::Null);
    ASSERT_EQ(CreateWindowed(), 0);
    gfx::Device& d = *mDevice.GetDevice();
    EXPECT_EQ(d.GetRenderState(gfx::RenderState::AlphaBlendEnable), 1u);
    EXPECT_EQ(d.GetRenderState(gfx::RenderState::SrcBlend), gfx::blend::SrcAlpha);
    EXPECT_EQ(d.GetRenderState(gfx::RenderState::DestBlend), gfx::blend::InvSrcAlpha);
    EXPECT_EQ(d.GetRenderState(gfx::RenderState::CullMode), gfx::cull::None);
    EXPECT_EQ(d.GetRenderState(gfx::RenderState::ZEnable), 0u);
    EXPECT_EQ(d.GetTextureStageState(0, gfx::TextureStageState::AlphaOp), gfx::top::Modulate);
    EXPECT_EQ(d.GetTextureStageState(0, gfx::TextureStageState::MagFilter), gfx::filter::Linear);
    EXPECT_EQ(d.GetTextureStageState(0, gfx::TextureStageState::AddressU), gfx::address::Clamp);
    EXPECT_EQ(d.GetTransform(gfx::TransformState::View), mDevice.ScreenView());

    // (x, -y, 0) of the plane lands on pixel (x, y), for screen and default camera alike.
    const gfx::Matrix screen = gfx::MatrixMultiply(mDevice.ScreenView(), mDevice.ScreenProjection());
    const gfx::Matrix camera = gfx::MatrixMultiply(mDevice.CameraView(), mDevice.CameraProjection());
    for (const gfx::Matrix& m : {screen, camera})
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {640.0f, 480.0f}, {123.0f, 45.0f}}) {
            const gfx::Vec4 c = gfx::Vec3Transform({x, -y, 0}, m);
            EXPECT_NEAR((c.x / c.w + 1) * 320, x, 1e-3f);
            EXPECT_NEAR((1 - c.y / c.w) * 240, y, 1e-3f);
        }

    // A camera on (200, 100) showing 320 x 240 stretches that rectangle over the whole buffer.
    mDevice.SetCamera(200, 100, 320, 240);
    const gfx::Matrix zoom = gfx::MatrixMultiply(mDevice.CameraView(), mDevice.CameraProjection());
    // The centre (200, 100) less half of 320 x 240 gives a top-left of (40, -20) and a
    // bottom-right of (360, 220). These must land on pixels (0, 0) and (640, 480), and the centre
    // on (320, 240).
    for (auto [x, y, px, py] :
         {std::tuple{40.0f, -20.0f, 0.0f, 0.0f}, {360.0f, 220.0f, 640.0f, 480.0f}, {200.0f, 100.0f, 320.0f, 240.0f}}) {
        const gfx::Vec4 c = gfx::Vec3Transform({x, -y, 0}, zoom);
        EXPECT_NEAR((c.x / c.w + 1) * 320, px, 1e-2f);
        EXPECT_NEAR((1 - c.y / c.w) * 240, py, 1e-2f);
    }
    // Rolled half a turn, the camera shows the same rectangle upside down.
    mDevice.SetCamera(320, 240, 640, 480);
    mDevice.SetCameraRotation(0, 0, 3.14159265f);
    const gfx::Matrix rolled = gfx::MatrixMultiply(mDevice.CameraView(), mDevice.CameraProjection());
    // The plane origin is the top-left of the rectangle, so after half a turn it must land on the
    // bottom-right pixel (640, 480).
    const gfx::Vec4 c = gfx::Vec3Transform({0, 0, 0}, rolled);
    EXPECT_NEAR((c.x / c.w + 1) * 320, 640, 1e-2f);
    EXPECT_NEAR((1 - c.y / c.w) * 240, 480, 1e-2f);
}

TEST_F(GraphicsDeviceTest, ScreenModeChangesSkipTheSameModeAndFallBackToAWindow) {
    gfx::AdapterOptions o;
    // Create succeeds; the re-creation in full screen fails on every kind; the window works.
    o.createResults = {gfx::Result::Ok, gfx::Result::NotAvailable, gfx::Result::NotAvailable};
    UseAdapter(gfx::Backend::Null, o);
    ASSERT_EQ(CreateWindowed(), 0);
    const gfx::Device* first = mDevice.GetDevice();
    // Mode 2 is the window already in use, so no new device is made and the pointer stays the
    // same.
    EXPECT_EQ(mDevice.ChangeScreenMode(2, false), 0);
    EXPECT_EQ(mDevice.GetDevice(), first);
    // Full screen fails on both scripted tries. The change still returns 0 because it falls back
    // to the window: the mode stays 2, a device exists and the parameters say windowed.
    EXPECT_EQ(mDevice.ChangeScreenMode(1, false), 0);
    EXPECT_EQ(mDevice.ScreenMode(), 2);
    ASSERT_NE(mDevice.GetDevice(), nullptr);
    EXPECT_TRUE(mDevice.PresentParameters().windowed);
}

TEST_F(GraphicsDeviceTest, AScreenModeChangeThatCannotMakeAnyDeviceReportsIt) {
    gfx::AdapterOptions o;
    // One Ok for the first Create, then enough NotAvailable answers to fail both the full-screen
    // attempts and the window fallback.
    o.createResults = {gfx::Result::Ok};
    for (int i = 0; i < 4; ++i)
        o.createResults.push_back(gfx::Result::NotAvailable);
    UseAdapter(gfx::Backend::Null, o);
    ASSERT_EQ(CreateWindowed(), 0);
    EXPECT_EQ(mDevice.ChangeScreenMode(1, true), 1);
    EXPECT_EQ(mDevice.GetDevice(), nullptr);
    mDevice.Present(); // nothing to present, nothing breaks
}

TEST_F(GraphicsDeviceTest, TheReportListsCapsFormatsAndOps) {
    UseAdapter(gfx::Backend::Null);
    ASSERT_EQ(CreateWindowed(), 0);
    std::string report = "before\r\n";
    mDevice.AppendCapsInfo(report);
    // rfind with position 0 is a starts-with test. The report is appended after the existing text
    // and opens with the adapter-caps header and 64 dashes.
    EXPECT_EQ(report.rfind("before\r\nAdapter Caps" + std::string(64, '-') + "\r\nDriver ", 0), 0u);
    // Each remaining fragment only has to appear somewhere in the report.
    for (const char* expected :
         {"\r\nDevice Caps----",
          "\r\nDisplayMode\r\n\tWidth=1024 Height=768\r\n\tRefreshRate=60\r\n\tBackBufferNum=1\r\n"
          "\tPixelFormat=X8R8G8B8\r\n",
          "\r\nDeviceType\r\n\tD3DDEVTYPE_HAL\r\n\tSoftwareT&L\r\n",
          "SrcBlendCaps\r\n\tINVSRCALPHA\tOK\r\n\tONE\t\tOK\r\n\tSRCALPHA\tOK\r\nDestBlendCaps\r\n",
          "MaxTextuer Width=4096 Height=4096\r\nGetAvailableTextureMem 268435456 (256M)\r\n"
          "MaxSimultaneousTextures 1\r\n",
          "ReserveTextureFormat\r\n\tD3DFMT_A8R8G8B8,D3DFMT_R8G8B8\r\n", "TextureFormat\r\n\tD3DFMT_R8G8B8\tOK\r\n",
          "\tD3DFMT_A1R5G5B5\tNONE\tD3DFMT_A4R4G4B4\tOK\r\n",
          "\tD3DFMT_P8\tNONE"
          "TextureOpCaps\r\n\tADD\t\tOK\r\n\tMODULATE\tOK\r\n\tMODULATE2X\tOK\r\n\tMODULATE4X\tOK\r\n"})
        EXPECT_NE(report.find(expected), std::string::npos) << expected;
}
