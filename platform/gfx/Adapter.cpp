/*
 * Implements the Adapter interface with one class whose answers come from fixed defaults or from
 * AdapterOptions. CreateAdapter starts video for OpenGL, reads the desktop size (1024x768 when
 * unknown) and builds the adapter. CreateDevice runs TryCreate, which consumes injected results,
 * checks the present parameters against the mode list and desktop format, and then hands off to
 * the backend's CreateGlDevice or CreateNullDevice. Every CreateDevice call, passing or failing,
 * is appended to mAttempts. The destructor stops OpenGL video, pairing with the start in
 * CreateAdapter.
 */
#include "platform/gfx/Adapter.h"

#include "platform/gfx/Backends.h"

#include <algorithm>
#include <cstdio>

namespace platform::gfx {

namespace {

constexpr std::uint32_t kAllBlendCaps = 0x7FF;
constexpr std::uint32_t kTextureOpCaps = 0x2FF;

// Hal and Ref get the same defaults apart from the device type; the limits are 4096 by 4096.
Caps DefaultCaps(DeviceType type) {
    return Caps{type, kAllBlendCaps, kAllBlendCaps, kTextureOpCaps, 4096, 4096, 1};
}

const std::vector<Format>& DefaultTextureFormats() {
    // Built once on first use and shared by every adapter.
    static const std::vector<Format> formats = {Format::A8R8G8B8, Format::A4R4G4B4, Format::R8G8B8,
                                                Format::X8R8G8B8, Format::R5G6B5,   Format::X1R5G5B5};
    return formats;
}

class EmulatedAdapter final : public Adapter {
public:
    EmulatedAdapter(Backend backend, AdapterOptions options, std::uint32_t desktopWidth, std::uint32_t desktopHeight)
        : mBackend(backend), mOptions(std::move(options)) {
        mDesktopFormat = mOptions.desktopFormat.value_or(Format::X8R8G8B8);
        // The desktop mode is reported at 60 Hz in the desktop format.
        mDesktop = DisplayMode{desktopWidth, desktopHeight, 60, mDesktopFormat};
        if (mOptions.modes) {
            mModes = *mOptions.modes;
        } else {
            // With a 1024x768 desktop the list reads R5G6B5 640x480, R5G6B5 1024x768, X8R8G8B8
            // 640x480, X8R8G8B8 1024x768; a 640x480 desktop gives only two modes.
            for (Format f : {Format::R5G6B5, Format::X8R8G8B8}) {
                mModes.push_back(DisplayMode{640, 480, 60, f});
                if (desktopWidth != 640 || desktopHeight != 480)
                    mModes.push_back(DisplayMode{desktopWidth, desktopHeight, 60, f});
            }
        }
    }

    ~EmulatedAdapter() override {
        if (mBackend == Backend::OpenGL)
            GlStopVideo();
    }

    Result GetAdapterIdentifier(AdapterIdentifier& out) const override {
        // Reset first so fields not written stay zero; "%s" with the buffer size truncates and
        // terminates the string.
        out = AdapterIdentifier{};
        std::snprintf(out.driver, sizeof out.driver, "%s",
                      mBackend == Backend::OpenGL ? "dw_platform OpenGL 3.3 core" : "dw_platform null");
        std::snprintf(out.description, sizeof out.description, "%s",
                      mBackend == Backend::OpenGL ? "Duskwillows OpenGL renderer" : "Duskwillows null renderer");
        return Result::Ok;
    }

    std::uint32_t GetAdapterModeCount() const override { return std::uint32_t(mModes.size()); }

    Result EnumAdapterModes(std::uint32_t index, DisplayMode& out) const override {
        // An out-of-range index leaves out untouched.
        if (index >= mModes.size())
            return Result::InvalidCall;
        out = mModes[index];
        return Result::Ok;
    }

    Result GetAdapterDisplayMode(DisplayMode& out) const override {
        out = mDesktop;
        return Result::Ok;
    }

    Result GetDeviceCaps(DeviceType type, Caps& out) const override {
        // An override replaces the whole Caps for that type; every type other than Hal and Ref is
        // NotAvailable.
        if (type == DeviceType::Hal)
            out = mOptions.halCaps.value_or(DefaultCaps(type));
        else if (type == DeviceType::Ref)
            out = mOptions.refCaps.value_or(DefaultCaps(type));
        else
            return Result::NotAvailable;
        return Result::Ok;
    }

    // Device type, adapter format and usage are ignored; only the resource kind and the checked
    // format matter.
    Result CheckDeviceFormat(DeviceType, Format, std::uint32_t, ResourceType resource,
                             Format checkFormat) const override {
        if (resource != ResourceType::Texture && resource != ResourceType::Surface)
            return Result::NotAvailable;
        const auto& formats = mOptions.textureFormats ? *mOptions.textureFormats : DefaultTextureFormats();
        // A format with no known pixel size is refused even when the list names it.
        if (BytesPerPixel(checkFormat) == 0)
            return Result::NotAvailable;
        return std::find(formats.begin(), formats.end(), checkFormat) != formats.end() ? Result::Ok
                                                                                       : Result::NotAvailable;
    }

    Result CreateDevice(DeviceType type, void* window, std::uint32_t behaviorFlags, PresentParameters& params,
                        std::unique_ptr<Device>& out) override {
        // Cleared first so a failed creation leaves out null; the attempt is logged after the
        // result is known.
        out.reset();
        const Result r = TryCreate(type, window, behaviorFlags, params, out);
        mAttempts.push_back(CreateAttempt{type, behaviorFlags, r});
        return r;
    }

    const std::vector<CreateAttempt>& CreateAttempts() const override { return mAttempts; }
    Backend GetBackend() const override { return mBackend; }

private:
    Result TryCreate(DeviceType type, void* window, std::uint32_t behaviorFlags, PresentParameters& params,
                     std::unique_ptr<Device>& out) {
        // One injected result is consumed per call. With {NotAvailable, Ok} the first call returns
        // NotAvailable without checks, and the second and later calls run the real checks.
        if (!mOptions.createResults.empty()) {
            const Result injected = mOptions.createResults.front();
            mOptions.createResults.pop_front();
            if (injected != Result::Ok)
                return injected;
        }
        if (type != DeviceType::Hal && type != DeviceType::Ref)
            return Result::NotAvailable;
        // Each side of the back buffer must be 1 to 4096.
        if (params.backBufferWidth == 0 || params.backBufferHeight == 0 || params.backBufferWidth > 4096 ||
            params.backBufferHeight > 4096)
            return Result::InvalidCall;
        Format display;
        // Windowed, the back buffer must use the desktop format. Full screen, width, height and
        // format must match a listed mode; the refresh rate is not compared.
        if (params.windowed) {
            if (params.backBufferFormat != mDesktopFormat)
                return Result::InvalidCall;
            display = mDesktopFormat;
        } else {
            const bool listed = std::any_of(mModes.begin(), mModes.end(), [&](const DisplayMode& m) {
                return m.format == params.backBufferFormat && m.width == params.backBufferWidth &&
                       m.height == params.backBufferHeight;
            });
            if (!listed)
                return Result::InvalidCall;
            display = params.backBufferFormat;
        }
        // params is a reference, so the caller sees a zero back-buffer count become 1.
        if (params.backBufferCount == 0)
            params.backBufferCount = 1;
        Caps caps;
        // Goes through GetDeviceCaps so option overrides reach the device.
        if (GetDeviceCaps(type, caps) != Result::Ok)
            return Result::NotAvailable;
        const CreationParameters creation{type, window, behaviorFlags};
        if (mBackend == Backend::OpenGL)
            return CreateGlDevice(window, params, creation, caps, display, out);
        return CreateNullDevice(params, creation, caps, display, out);
    }

    Backend mBackend;
    AdapterOptions mOptions;
    Format mDesktopFormat;
    DisplayMode mDesktop{};
    std::vector<DisplayMode> mModes;
    std::vector<CreateAttempt> mAttempts;
};

} // namespace

std::unique_ptr<Adapter> CreateAdapter(Backend backend, AdapterOptions options) {
    // These defaults are used for Null and whenever the desktop size is unknown.
    std::uint32_t width = 1024, height = 768;
    if (backend == Backend::OpenGL) {
        // With no started video there is no adapter, so GlStopVideo is never owed.
        if (!GlStartVideo())
            return nullptr;
        if (!GlDesktopSize(width, height)) {
            width = 1024;
            height = 768;
        }
    }
    return std::make_unique<EmulatedAdapter>(backend, std::move(options), width, height);
}

} // namespace platform::gfx
