#pragma once
// The graphics runtime and adapter 0: loads on first use, lists the display modes and remembers
// the 16-bit, 32-bit and desktop formats the start-up dialog and the device rely on.
// Main thread only. One global instance; tests install their own (with a null-backend factory).

#include "platform/gfx/Adapter.h"

#include <functional>
#include <memory>
#include <vector>

class TovDirect3D {
public:
    using Format = platform::gfx::Format;
    using AdapterFactory = std::function<std::unique_ptr<platform::gfx::Adapter>()>;

    TovDirect3D();
    ~TovDirect3D();
    TovDirect3D(const TovDirect3D&) = delete;
    TovDirect3D& operator=(const TovDirect3D&) = delete;

    // The current instance (the program's own unless a test installed one).
    static TovDirect3D& Get();
    // Installs instance as the current one; nullptr goes back to the program's own. Returns the previous.
    static TovDirect3D* Install(TovDirect3D* instance);

    // Where the adapter comes from; the default is the OpenGL backend. Takes effect at the next Load.
    void SetAdapterFactory(AdapterFactory factory);

    // 0 ok; 1 the graphics runtime cannot start; 3 it gave no adapter.
    [[nodiscard]] int Load();
    void Unload();
    // The adapter, loading first when needed; null when Load fails.
    platform::gfx::Adapter* GetInterface();
    // 1 without an adapter; else fills the mode list and format fields and returns 0.
    [[nodiscard]] int EnumerateModes();
    // A negative width, height or refresh and a format of Unknown match anything.
    bool FindMode(int width, int height, int refresh, Format format) const;

    const platform::gfx::AdapterIdentifier& Identifier() const { return mIdentifier; }
    Format Format16() const { return mFormat16; }
    Format Format32() const { return mFormat32; }
    Format DesktopFormat() const { return mDesktopFormat; }
    bool Supports1024() const { return mSupports1024; }
    const std::vector<platform::gfx::DisplayMode>& Modes() const { return mModes; }

private:
    AdapterFactory mFactory;
    std::unique_ptr<platform::gfx::Adapter> mAdapter;
    platform::gfx::AdapterIdentifier mIdentifier{};
    Format mFormat16 = Format::Unknown;
    Format mFormat32 = Format::Unknown;
    Format mDesktopFormat = Format::Unknown;
    bool mSupports1024 = false;
    std::vector<platform::gfx::DisplayMode> mModes;
};
