/*
 * Creates and recreates the rendering device on the adapter from TovDirect3D. It sets the device's
 * render states, screen and camera matrices and texture formats, and writes a capabilities report.
 * Create stores the window and options, then calls CreateDevice. ChangeScreenMode also calls
 * CreateDevice, after releasing all textures, and restores them afterwards. The screen matrices
 * map pixel coordinates onto a 60-degree perspective view; the camera matrices do the same for a
 * movable, rotatable region.
 */
#include "engine/graphics/TovGraphicsDevice.h"

#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovTextuer.h"
#include "engine/log/TovLog.h"
#include "platform/gfx/GfxMath.h"

#include <cmath>
#include <cstdio>

namespace gfx = platform::gfx;
using gfx::Format;
using gfx::Result;

namespace {

TovGraphicsDevice* gInstalledDevice = nullptr;

// Half the 60-degree field of view has tangent kTan30, which is used to place the eye so the
// view's height spans exactly the given height in pixels.
constexpr float kFovY = 1.0471976f; // 60 degrees
constexpr float kTan30 = 0.57735026f;

// These format families choose texture formats from the display format; R8G8B8 counts as 32-bit
// here.
bool Is32Bit(Format f) {
    return f == Format::R8G8B8 || f == Format::A8R8G8B8 || f == Format::X8R8G8B8;
}
bool Is16Bit(Format f) {
    return f == Format::R5G6B5 || f == Format::X1R5G5B5 || f == Format::A1R5G5B5 || f == Format::A4R4G4B4 ||
           f == Format::X4R4G4B4;
}

struct FormatName {
    Format format;
    const char* name;
};
// The names printed in the report; the TextureFormat section also checks each of these formats in
// turn.
constexpr FormatName kFormatNames[] = {
    {Format::R8G8B8, "D3DFMT_R8G8B8"},     {Format::A8R8G8B8, "D3DFMT_A8R8G8B8"}, {Format::X8R8G8B8, "D3DFMT_X8R8G8B8"},
    {Format::R5G6B5, "D3DFMT_R5G6B5"},     {Format::X1R5G5B5, "D3DFMT_X1R5G5B5"}, {Format::A1R5G5B5, "D3DFMT_A1R5G5B5"},
    {Format::A4R4G4B4, "D3DFMT_A4R4G4B4"}, {Format::X4R4G4B4, "D3DFMT_X4R4G4B4"}, {Format::DXT1, "D3DFMT_DXT1"},
    {Format::DXT2, "D3DFMT_DXT2"},         {Format::DXT3, "D3DFMT_DXT3"},         {Format::DXT4, "D3DFMT_DXT4"},
    {Format::DXT5, "D3DFMT_DXT5"},         {Format::A8P8, "D3DFMT_A8P8"},         {Format::P8, "D3DFMT_P8"},
};

// Returns null for a format not in the table, and the report then prints nothing in its place.
const char* FormatNameOf(Format f) {
    for (const auto& n : kFormatNames)
        if (n.format == f)
            return n.name;
    return nullptr;
}

// Report lines end in CR LF.
void AppendLine(std::string& s, const char* text) {
    s += text;
    s += "\r\n";
}

} // namespace

TovGraphicsDevice::~TovGraphicsDevice() {
    Release();
}

TovGraphicsDevice& TovGraphicsDevice::Get() {
    static TovGraphicsDevice own;
    return gInstalledDevice ? *gInstalledDevice : own;
}

TovGraphicsDevice* TovGraphicsDevice::Install(TovGraphicsDevice* device) {
    TovGraphicsDevice* previous = gInstalledDevice;
    gInstalledDevice = device;
    return previous;
}

// The options are stored before CreateDevice so ChangeScreenMode can rebuild the device with the
// same ones. Modes are listed if the list is still empty, because the back-buffer formats and the
// refresh-rate check read them. Returns 1 when there is no adapter.
int TovGraphicsDevice::Create(void* window, unsigned width, unsigned height, unsigned refresh, bool hardwareTnL,
                              bool multiBuffer, bool vsync, int screenMode, bool use32BitTextures) {
    TovDirect3D& d3d = TovDirect3D::Get();
    if (!d3d.GetInterface())
        return 1;
    if (d3d.Modes().empty())
        (void)d3d.EnumerateModes(); // the start-up dialog normally did this already
    mWindow = window;
    mWidth = width;
    mHeight = height;
    mRefreshRate = refresh;
    mHardwareTnL = hardwareTnL;
    mMultiBuffer = multiBuffer;
    mVsync = vsync;
    mScreenMode = screenMode;
    mUse32BitTextures = use32BitTextures;
    return CreateDevice();
}

// Returns 0 on success. It returns 1 when there is no adapter or no device kind succeeds, and 2
// when the replacement device for large textures cannot be made. The old device is dropped first.
int TovGraphicsDevice::CreateDevice() {
    TovDirect3D& d3d = TovDirect3D::Get();
    gfx::Adapter* adapter = d3d.GetInterface();
    if (!adapter)
        return 1;
    mDevice.reset();

    gfx::PresentParameters& pp = mPresentParameters;
    pp = gfx::PresentParameters{};
    pp.backBufferWidth = mWidth;
    pp.backBufferHeight = mHeight;
    pp.deviceWindow = mWindow;
    // Screen mode 0 is 16-bit full screen, 1 is 32-bit full screen and 2 is windowed at the
    // desktop format; any other mode leaves the format Unknown and is full screen.
    pp.windowed = mScreenMode == 2;
    pp.enableAutoDepthStencil = true;
    pp.autoDepthStencilFormat = Format::D16;
    pp.backBufferFormat = mScreenMode == 0   ? d3d.Format16()
                          : mScreenMode == 1 ? d3d.Format32()
                          : mScreenMode == 2 ? d3d.DesktopFormat()
                                             : Format::Unknown;
    // Two flipped back buffers are used only in full screen with multiBuffer; otherwise one buffer
    // is copied, with the vsync variant when vsync is on.
    if (!pp.windowed && mMultiBuffer) {
        pp.backBufferCount = 2;
        pp.swapEffect = gfx::SwapEffect::Flip;
    } else {
        pp.backBufferCount = 1;
        pp.swapEffect = mVsync ? gfx::SwapEffect::CopyVSync : gfx::SwapEffect::Copy;
    }
    if (pp.windowed) {
        pp.fullScreenRefreshRateInHz = 0;
        pp.fullScreenPresentationInterval = gfx::present::IntervalDefault;
    } else {
        // The requested refresh rate is passed only if an enumerated mode matches width, height,
        // rate and back-buffer format exactly; otherwise 0 is used.
        pp.fullScreenRefreshRateInHz =
            d3d.FindMode(int(mWidth), int(mHeight), int(mRefreshRate), pp.backBufferFormat) ? mRefreshRate : 0;
        pp.fullScreenPresentationInterval = mVsync ? gfx::present::IntervalOne : gfx::present::IntervalImmediate;
    }

    // Hardware vertex processing only when asked; each kind is tried once more on InvalidCall.
    struct Attempt {
        gfx::DeviceType type;
        std::uint32_t flags;
        bool retry;
    };
    // Attempts run in order and stop at the first success: flags 0x44 on the HAL (skipped without
    // hardware T&L), then 0x24 on the HAL, then 0x24 on the reference device without a retry.
    const Attempt attempts[] = {
        {gfx::DeviceType::Hal, 0x44, true}, {gfx::DeviceType::Hal, 0x24, true}, {gfx::DeviceType::Ref, 0x24, false}};
    bool created = false;
    for (const Attempt& a : attempts) {
        if (a.flags == 0x44 && !mHardwareTnL)
            continue;
        // Each call gets a fresh copy of pp, since the parameters are passed by reference; only
        // the copy from the successful call is stored back into pp.
        gfx::PresentParameters params = pp;
        Result r = adapter->CreateDevice(a.type, mWindow, a.flags, params, mDevice);
        if (r == Result::InvalidCall && a.retry) {
            params = pp;
            r = adapter->CreateDevice(a.type, mWindow, a.flags, params, mDevice);
        }
        if (r == Result::Ok) {
            pp = params;
            created = true;
            break;
        }
    }
    if (!created) {
        TovLog::Write("TovGraphicsDevice::Create(): no device could be created");
        return 1;
    }

    // The current device's caps, not the stored first ones, decide the large-texture check below.
    const gfx::Caps caps = mDevice->GetDeviceCaps();
    if (!mCapsRead) {
        mCaps = caps; // kept: the report shows the first device's values
        mCapsRead = true;
    }
    // A device whose textures cannot be 1024 wide is replaced by a reference device, whichever
    // kind was made first; if that fails, 2 is returned before any matrix or state is set.
    if (caps.maxTextureWidth < 1024) {
        mDevice.reset();
        gfx::PresentParameters params = pp;
        if (adapter->CreateDevice(gfx::DeviceType::Ref, mWindow, 0x24, params, mDevice) != Result::Ok) {
            TovLog::Write("TovGraphicsDevice::Create(): the device for large textures cannot be created");
            return 2;
        }
        pp = params;
    }

    // The camera starts as the whole screen, centred and unrotated; integer halves are used, so
    // 641 pixels wide gives a centre of 320.
    mCameraCentreX = int(mWidth / 2);
    mCameraCentreY = int(mHeight / 2);
    mCameraWidth = int(mWidth);
    mCameraHeight = int(mHeight);
    mCameraRotation = gfx::MatrixRotationYawPitchRoll(0, 0, 0);
    SetupMatrices();
    ApplyScreenTransforms();

    // Texture formats are chosen only once the device exists, since they depend on its display
    // mode and device type.
    ChooseTextureFormats(*adapter);

    (void)mDevice->Clear(gfx::clearflag::Target, 0xFF000000u, 1.0f, 0);
    mBackBufferFormat = pp.backBufferFormat;
    SetDefaultRenderStates();
    return 0;
}

// The alpha format is A8R8G8B8 when 32-bit textures are asked for or the display is 32-bit, and
// A4R4G4B4 on a 16-bit display. It becomes A4R4G4B4 whenever A8R8G8B8 textures are unsupported.
// The opaque format is the first supported candidate of the display's family, for example R5G6B5
// then X1R5G5B5 on an R5G6B5 display. Failing that, it is the first supported of all four formats;
// if none is supported, the previous value stays.
void TovGraphicsDevice::ChooseTextureFormats(gfx::Adapter& adapter) {
    gfx::DisplayMode mode{};
    (void)mDevice->GetDisplayMode(mode);
    const Format f = mode.format;
    const gfx::DeviceType type = mDevice->GetDeviceCaps().deviceType;
    auto supported = [&](Format candidate) {
        return adapter.CheckDeviceFormat(type, f, 0, gfx::ResourceType::Texture, candidate) == Result::Ok;
    };
    if (mUse32BitTextures || Is32Bit(f))
        mAlphaTextureFormat = Format::A8R8G8B8;
    else if (Is16Bit(f))
        mAlphaTextureFormat = Format::A4R4G4B4;
    if (!supported(Format::A8R8G8B8))
        mAlphaTextureFormat = Format::A4R4G4B4;

    std::vector<Format> candidates;
    if (mUse32BitTextures || Is32Bit(f))
        candidates = {Format::R8G8B8, Format::X8R8G8B8};
    else if (Is16Bit(f))
        candidates = {Format::R5G6B5, Format::X1R5G5B5};
    for (Format c : candidates)
        if (supported(c)) {
            mOpaqueTextureFormat = c;
            return;
        }
    for (Format c : {Format::R8G8B8, Format::X8R8G8B8, Format::R5G6B5, Format::X1R5G5B5})
        if (supported(c)) {
            mOpaqueTextureFormat = c;
            return;
        }
}

void TovGraphicsDevice::Release() {
    mDevice.reset();
}

// Returns 0 at once if the mode is unchanged and force is false. Otherwise all textures are
// released before the device is dropped and restored once a new device exists. A mode that fails
// is tried again windowed, and mScreenMode then stays 2. Returns 1 only when no device can be
// made; textures that fail to restore are only logged.
int TovGraphicsDevice::ChangeScreenMode(int mode, bool force) {
    if (!force && mode == mScreenMode)
        return 0;
    TovTextuer::ReleaseAll();
    Release();
    mScreenMode = mode;
    int result = CreateDevice();
    if (result != 0 && mode != 2) {
        // The device cannot come back in that mode: try a window before giving up.
        TovLog::Printf("TovGraphicsDevice::ChangeScreenMode(%d): falling back to windowed mode", mode);
        mScreenMode = 2;
        result = CreateDevice();
    }
    if (result != 0) {
        TovLog::Write("TovGraphicsDevice::ChangeScreenMode(): no device could be created again");
        return 1;
    }
    if (TovTextuer::RestoreAll() != 0)
        TovLog::Write("TovGraphicsDevice::ChangeScreenMode(): some textures could not be restored");
    SetDefaultRenderStates();
    return 0;
}

int TovGraphicsDevice::ChangeToWindowed(bool force) {
    return ChangeScreenMode(2, force);
}

// Only the destination factor differs: additive adds source times its alpha, and any other mode
// blends with inverse source alpha.
void TovGraphicsDevice::SetBlendMode(BlendMode mode) {
    if (!mDevice)
        return;
    const std::uint32_t dest = mode == BlendMode::kAdditive ? gfx::blend::One : gfx::blend::InvSrcAlpha;
    mDevice->SetRenderState(gfx::RenderState::SrcBlend, gfx::blend::SrcAlpha);
    mDevice->SetRenderState(gfx::RenderState::DestBlend, dest);
}

// A null texture binds the empty pointer kNone to the stage. Without a device, nothing happens.
void TovGraphicsDevice::SetTexture(const TovTextuer* texture, unsigned stage) {
    if (!mDevice)
        return;
    static const gfx::TexturePtr kNone;
    (void)mDevice->SetTexture(stage, texture ? texture->GetTexture() : kNone);
}

// Turns alpha blending on and turns off culling, lighting, antialiasing and the depth test. Stage
// 0 modulates for colour (texture times diffuse) and for alpha, with linear filtering and clamped
// addressing.
void TovGraphicsDevice::SetDefaultRenderStates() {
    if (!mDevice)
        return;
    gfx::Device& d = *mDevice;
    using gfx::RenderState;
    using gfx::TextureStageState;
    d.SetRenderState(RenderState::AlphaBlendEnable, 1);
    d.SetRenderState(RenderState::SrcBlend, gfx::blend::SrcAlpha);
    d.SetRenderState(RenderState::DestBlend, gfx::blend::InvSrcAlpha);
    d.SetRenderState(RenderState::CullMode, gfx::cull::None);
    d.SetRenderState(RenderState::Lighting, 0);
    d.SetRenderState(RenderState::MultisampleAntialias, 0);
    d.SetRenderState(RenderState::EdgeAntialias, 0);
    d.SetRenderState(RenderState::ZEnable, 0);
    d.SetTextureStageState(0, TextureStageState::AlphaOp, gfx::top::Modulate);
    d.SetTextureStageState(0, TextureStageState::AlphaArg1, gfx::ta::Texture);
    d.SetTextureStageState(0, TextureStageState::ColorOp, gfx::top::Modulate);
    d.SetTextureStageState(0, TextureStageState::ColorArg1, gfx::ta::Texture);
    d.SetTextureStageState(0, TextureStageState::ColorArg2, gfx::ta::Diffuse);
    d.SetTextureStageState(0, TextureStageState::MagFilter, gfx::filter::Linear);
    d.SetTextureStageState(0, TextureStageState::MinFilter, gfx::filter::Linear);
    d.SetTextureStageState(0, TextureStageState::AddressU, gfx::address::Clamp);
    d.SetTextureStageState(0, TextureStageState::AddressV, gfx::address::Clamp);
    d.SetTextureStageState(0, TextureStageState::TextureTransformFlags, gfx::ttf::Count2);
}

// The eye sits at distance d = (h/2)/tan30 in front of the screen centre, with y negated so pixel
// rows grow downwards; a w x h plane at z = 0 then fills the view. For 640 x 480, d = 240 /
// 0.57735, about 415.7; the near and far planes are 50 and 10000.
void TovGraphicsDevice::SetupMatrices() {
    const float w = float(mWidth), h = float(mHeight);
    const float d = (h / 2) / kTan30;
    mScreenView = gfx::MatrixLookAtLH({w / 2, -h / 2, -d}, {w / 2, -h / 2, 0}, {0, 1, 0});
    mScreenProjection = gfx::MatrixPerspectiveFovLH(kFovY, h > 0 ? w / h : 1.0f, 50, 10000);
    UpdateCameraMatrices();
}

// Uses the same placement for the camera region: centre (cx, cy) and height ch set the eye, and
// the up vector is the y axis turned by mCameraRotation.
void TovGraphicsDevice::UpdateCameraMatrices() {
    const float cx = float(mCameraCentreX), cy = float(mCameraCentreY);
    const float cw = float(mCameraWidth), ch = float(mCameraHeight);
    const float dc = (ch / 2) / kTan30;
    const gfx::Vec4 up = gfx::Vec3Transform({0, 1, 0}, mCameraRotation);
    mCameraView = gfx::MatrixLookAtLH({cx, -cy, -dc}, {cx, -cy, 0}, {up.x, up.y, up.z});
    // A zero height would divide by zero: the aspect then stays 1.
    mCameraProjection = gfx::MatrixPerspectiveFovLH(kFovY, ch != 0 ? cw / ch : 1.0f, 50, 10000);
}

void TovGraphicsDevice::ApplyScreenTransforms() {
    if (!mDevice)
        return;
    mDevice->SetTransform(gfx::TransformState::View, mScreenView);
    mDevice->SetTransform(gfx::TransformState::Projection, mScreenProjection);
}

// The screen and camera pairs share the View and Projection slots, so whichever pair was applied
// last is in effect.
void TovGraphicsDevice::ApplyCameraTransforms() {
    if (!mDevice)
        return;
    mDevice->SetTransform(gfx::TransformState::View, mCameraView);
    mDevice->SetTransform(gfx::TransformState::Projection, mCameraProjection);
}

// Only recomputes the matrices; ApplyCameraTransforms must follow for the device to use them.
void TovGraphicsDevice::SetCamera(int centreX, int centreY, int width, int height) {
    mCameraCentreX = centreX;
    mCameraCentreY = centreY;
    mCameraWidth = width;
    mCameraHeight = height;
    UpdateCameraMatrices();
}

// Like SetCamera, this takes effect on the device only after ApplyCameraTransforms.
void TovGraphicsDevice::SetCameraRotation(float yaw, float pitch, float roll) {
    mCameraRotation = gfx::MatrixRotationYawPitchRoll(yaw, pitch, roll);
    UpdateCameraMatrices();
}

void TovGraphicsDevice::Present() {
    if (mDevice)
        (void)mDevice->Present();
}

// Builds the whole report in a local string and appends it to out at the end. Device type and the
// blend, texture-size and texture-op caps come from the first device created. Display mode,
// back-buffer count, behaviour flags and texture memory are read now. Each formatted line is cut
// at 639 characters.
void TovGraphicsDevice::AppendCapsInfo(std::string& out) const {
    std::string s;
    char line[640];
    const std::string rule(64, '-');
    TovDirect3D& d3d = TovDirect3D::Get();
    const gfx::AdapterIdentifier& id = d3d.Identifier();
    AppendLine(s, ("Adapter Caps" + rule).c_str());
    std::snprintf(line, sizeof line, "Driver %s", id.driver);
    AppendLine(s, line);
    std::snprintf(line, sizeof line, "Description %s", id.description);
    AppendLine(s, line);
    std::snprintf(line, sizeof line, "VendorId %x", id.vendorId);
    AppendLine(s, line);
    std::snprintf(line, sizeof line, "DeviceId %x", id.deviceId);
    AppendLine(s, line);
    std::snprintf(line, sizeof line, "SubSysId %x", id.subSysId);
    AppendLine(s, line);
    std::snprintf(line, sizeof line, "Revision %x", id.revision);
    AppendLine(s, line);
    AppendLine(s, "");
    AppendLine(s, ("Device Caps" + rule).c_str());

    // Without an adapter the display mode stays zeroed, the pixel format prints as UNKNOWN, and
    // every texture format reads NONE.
    gfx::Adapter* adapter = d3d.GetInterface();
    gfx::DisplayMode mode{};
    if (adapter)
        (void)adapter->GetAdapterDisplayMode(mode);
    AppendLine(s, "DisplayMode");
    std::snprintf(line, sizeof line, "\tWidth=%u Height=%u", mode.width, mode.height);
    AppendLine(s, line);
    std::snprintf(line, sizeof line, "\tRefreshRate=%u", mode.refreshRate);
    AppendLine(s, line);
    std::snprintf(line, sizeof line, "\tBackBufferNum=%u", mPresentParameters.backBufferCount);
    AppendLine(s, line);
    const char* pixel = mode.format == Format::A8R8G8B8   ? "A8R8G8B8"
                        : mode.format == Format::X8R8G8B8 ? "X8R8G8B8"
                        : mode.format == Format::R5G6B5   ? "R5G6B5"
                        : mode.format == Format::X1R5G5B5 ? "X1R5G5B5"
                                                          : "UNKNOWN";
    AppendLine(s, (std::string("\tPixelFormat=") + pixel).c_str());

    AppendLine(s, "DeviceType");
    if (mCaps.deviceType == gfx::DeviceType::Hal)
        s += "\tD3DDEVTYPE_HAL";
    else if (mCaps.deviceType == gfx::DeviceType::Ref)
        s += "\tD3DDEVTYPE_REF";
    else if (mCaps.deviceType == gfx::DeviceType::Sw)
        s += "\tD3DDEVTYPE_SW";
    s += "\r\n";
    // This is zero without a device, so no T&L kind is printed; otherwise the first matching bit
    // in the order shown decides.
    const std::uint32_t behaviour = mDevice ? mDevice->GetCreationParameters().behaviorFlags : 0;
    if (behaviour & 0x40)
        s += "\tHardwareT&L";
    else if (behaviour & 0x80)
        s += "\tMixedT&L";
    else if (behaviour & 0x20)
        s += "\tSoftwareT&L";
    s += "\r\n";

    auto okOrNone = [](bool ok) { return ok ? "OK" : "NONE"; };
    // The title's first letter picks the source or destination blend caps.
    for (const char* title : {"SrcBlendCaps", "DestBlendCaps"}) {
        const std::uint32_t bits = title[0] == 'S' ? mCaps.srcBlendCaps : mCaps.destBlendCaps;
        AppendLine(s, title);
        AppendLine(s, (std::string("\tINVSRCALPHA\t") + okOrNone(bits & 0x20)).c_str());
        AppendLine(s, (std::string("\tONE\t\t") + okOrNone(bits & 0x02)).c_str());
        AppendLine(s, (std::string("\tSRCALPHA\t") + okOrNone(bits & 0x10)).c_str());
    }
    std::snprintf(line, sizeof line, "MaxTextuer Width=%u Height=%u", mCaps.maxTextureWidth, mCaps.maxTextureHeight);
    AppendLine(s, line);
    const std::uint32_t memory = mDevice ? mDevice->GetAvailableTextureMem() : 0;
    std::snprintf(line, sizeof line, "GetAvailableTextureMem %u (%uM)", memory, memory >> 20);
    AppendLine(s, line);
    std::snprintf(line, sizeof line, "MaxSimultaneousTextures %u", mCaps.maxSimultaneousTextures);
    AppendLine(s, line);

    AppendLine(s, "ReserveTextureFormat");
    s += "\t";
    if (const char* a = FormatNameOf(mAlphaTextureFormat))
        s += a;
    s += ",";
    if (const char* o = FormatNameOf(mOpaqueTextureFormat)) {
        s += o;
        s += "\r\n";
    }
    AppendLine(s, "TextureFormat");
    // Each named format is checked as a texture on the current display format, with the first
    // device's type.
    for (const auto& n : kFormatNames) {
        const bool ok = adapter && adapter->CheckDeviceFormat(mCaps.deviceType, mode.format, 0,
                                                              gfx::ResourceType::Texture, n.format) == Result::Ok;
        s += "\t";
        s += n.name;
        s += "\t";
        s += ok ? "OK\r\n" : "NONE";
    }
    AppendLine(s, "TextureOpCaps");
    AppendLine(s, (std::string("\tADD\t\t") + okOrNone(mCaps.textureOpCaps & 0x40)).c_str());
    AppendLine(s, (std::string("\tMODULATE\t") + okOrNone(mCaps.textureOpCaps & 0x08)).c_str());
    AppendLine(s, (std::string("\tMODULATE2X\t") + okOrNone(mCaps.textureOpCaps & 0x10)).c_str());
    AppendLine(s, (std::string("\tMODULATE4X\t") + okOrNone(mCaps.textureOpCaps & 0x20)).c_str());
    out += s;
}
