/*
 * Holds the graphics adapter made by a replaceable factory. Load creates it once and reads its
 * identifier, and GetInterface loads it on demand. EnumerateModes records the display modes and
 * picks the 16-bit, 32-bit and desktop formats from them. Get returns an installed instance if
 * there is one, else a function-local static one, so Install switches every later caller at once.
 */
#include "engine/graphics/TovDirect3D.h"

#include "engine/log/TovLog.h"

using platform::gfx::Format;
using platform::gfx::Result;

namespace {

TovDirect3D* gInstalledDirect3D = nullptr;

} // namespace

// The default factory asks for the OpenGL backend.
TovDirect3D::TovDirect3D() : mFactory([] { return platform::gfx::CreateAdapter(platform::gfx::Backend::OpenGL); }) {}

TovDirect3D::~TovDirect3D() = default;

TovDirect3D& TovDirect3D::Get() {
    static TovDirect3D own;
    return gInstalledDirect3D ? *gInstalledDirect3D : own;
}

TovDirect3D* TovDirect3D::Install(TovDirect3D* instance) {
    TovDirect3D* previous = gInstalledDirect3D;
    gInstalledDirect3D = instance;
    return previous;
}

void TovDirect3D::SetAdapterFactory(AdapterFactory factory) {
    mFactory = std::move(factory);
}

// An adapter already loaded returns 0 without calling the factory, so a new factory is used only
// after Unload.
int TovDirect3D::Load() {
    if (mAdapter)
        return 0;
    if (!mFactory)
        return 1;
    mAdapter = mFactory();
    if (!mAdapter) {
        TovLog::Write("TovDirect3D::Load(): the graphics runtime gave no adapter");
        return 3;
    }
    (void)mAdapter->GetAdapterIdentifier(mIdentifier);
    return 0;
}

void TovDirect3D::Unload() {
    mAdapter.reset();
}

platform::gfx::Adapter* TovDirect3D::GetInterface() {
    if (!mAdapter && Load() != 0)
        return nullptr;
    return mAdapter.get();
}

// Within each family the last mode listed wins: modes X8R8G8B8 then A8R8G8B8 leave mFormat32 as
// A8R8G8B8. A mode whose query fails is skipped.
int TovDirect3D::EnumerateModes() {
    platform::gfx::Adapter* adapter = GetInterface();
    if (!adapter)
        return 1;
    const std::uint32_t count = adapter->GetAdapterModeCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        platform::gfx::DisplayMode mode{};
        if (adapter->EnumAdapterModes(i, mode) != Result::Ok)
            continue;
        if (mode.format == Format::A8R8G8B8 || mode.format == Format::X8R8G8B8)
            mFormat32 = mode.format;
        else if (mode.format == Format::R5G6B5 || mode.format == Format::X1R5G5B5)
            mFormat16 = mode.format;
        mModes.push_back(mode); // kept: the list is never cleared
    }
    platform::gfx::DisplayMode desktop{};
    mDesktopFormat = Format::Unknown;
    // The desktop format is kept only if it is one of these four; otherwise it stays Unknown.
    if (adapter->GetAdapterDisplayMode(desktop) == Result::Ok &&
        (desktop.format == Format::A8R8G8B8 || desktop.format == Format::X8R8G8B8 || desktop.format == Format::R5G6B5 ||
         desktop.format == Format::X1R5G5B5))
        mDesktopFormat = desktop.format;
    platform::gfx::Caps caps{};
    // This flag is true only when the HAL caps query succeeds and reports a maximum texture width
    // of at least 1024.
    mSupports1024 =
        adapter->GetDeviceCaps(platform::gfx::DeviceType::Hal, caps) == Result::Ok && caps.maxTextureWidth > 1023;
    return 0;
}

// Linear search that returns true at the first mode meeting every given criterion.
bool TovDirect3D::FindMode(int width, int height, int refresh, Format format) const {
    for (const auto& m : mModes) {
        if ((width < 0 || m.width == std::uint32_t(width)) && (height < 0 || m.height == std::uint32_t(height)) &&
            (refresh < 0 || m.refreshRate == std::uint32_t(refresh)) &&
            (format == Format::Unknown || m.format == format))
            return true;
    }
    return false;
}
