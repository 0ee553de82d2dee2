#pragma once
// The graphics adapter with fixed answers: modes 640x480 and the desktop size in R5G6B5 and
// X8R8G8B8, desktop format X8R8G8B8, caps that allow 1024-wide textures, format checks for the six
// texture formats the layer stores. Tests replace any answer through AdapterOptions and make
// device creation fail. Main thread only.

#include "platform/gfx/Device.h"
#include "platform/gfx/GfxTypes.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace platform::gfx {

enum class Backend { OpenGL, Null };

struct AdapterOptions {
    std::optional<Caps> halCaps;
    std::optional<Caps> refCaps;
    std::optional<Format> desktopFormat;               // default X8R8G8B8
    std::optional<std::vector<Format>> textureFormats; // formats CheckDeviceFormat accepts
    std::optional<std::vector<DisplayMode>> modes;     // replaces the mode list
    // Results handed out by successive CreateDevice calls before any real attempt; Ok lets the
    // attempt go through. Once empty every call is real.
    std::deque<Result> createResults;
};

struct CreateAttempt {
    DeviceType type;
    std::uint32_t behaviorFlags;
    Result result;
};

class Adapter {
public:
    virtual ~Adapter() = default;

    virtual Result GetAdapterIdentifier(AdapterIdentifier& out) const = 0;
    virtual std::uint32_t GetAdapterModeCount() const = 0;
    virtual Result EnumAdapterModes(std::uint32_t index, DisplayMode& out) const = 0;
    virtual Result GetAdapterDisplayMode(DisplayMode& out) const = 0;
    virtual Result GetDeviceCaps(DeviceType type, Caps& out) const = 0;
    virtual Result CheckDeviceFormat(DeviceType type, Format adapterFormat, std::uint32_t usageFlags,
                                     ResourceType resource, Format checkFormat) const = 0;
    // window: the native window (an SDL_Window* made with OpenGL support) or null; with null the
    // OpenGL backend draws into a hidden window of its own (tools, tests, benchmarks).
    virtual Result CreateDevice(DeviceType type, void* window, std::uint32_t behaviorFlags, PresentParameters& params,
                                std::unique_ptr<Device>& out) = 0;
    // Every CreateDevice call so far, for reports and tests.
    virtual const std::vector<CreateAttempt>& CreateAttempts() const = 0;
    virtual Backend GetBackend() const = 0;
};

// Null when the backend cannot start (no video subsystem for OpenGL).
std::unique_ptr<Adapter> CreateAdapter(Backend backend, AdapterOptions options = {});

} // namespace platform::gfx
