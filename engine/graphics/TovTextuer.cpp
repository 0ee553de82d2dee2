#include "engine/graphics/TovTextuer.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/graphics/TovPixelConvert.h"
#include "engine/log/TovLog.h"

#include <map>
#include <vector>

namespace gfx = platform::gfx;

namespace {

std::set<TovTextuer*>& TextureSet() {
    static std::set<TovTextuer*> set;
    return set;
}

struct PressureHandlers {
    std::map<int, std::function<bool()>> handlers;
    int next = 1;
};

PressureHandlers& Pressure() {
    static PressureHandlers pressure;
    return pressure;
}

} // namespace

int TovTextuer::AddMemoryPressureHandler(std::function<bool()> handler) {
    PressureHandlers& pressure = Pressure();
    const int number = pressure.next++;
    pressure.handlers.emplace(number, std::move(handler));
    return number;
}

void TovTextuer::RemoveMemoryPressureHandler(int number) {
    Pressure().handlers.erase(number);
}

bool TovTextuer::RelieveMemoryPressure() {
    bool any = false;
    // A copy: a handler may remove itself.
    const auto handlers = Pressure().handlers;
    for (const auto& [number, handler] : handlers)
        any = handler() || any;
    return any;
}

TovTextuer::TovTextuer() {
    TextureSet().insert(this);
}

TovTextuer::~TovTextuer() {
    TextureSet().erase(this);
}

const std::set<TovTextuer*>& TovTextuer::All() {
    return TextureSet();
}

int TovTextuer::CreateTextuer(int width, int height, Format format, bool renderTarget) {
    Release();
    gfx::Device* device = TovGraphicsDevice::Get().GetDevice();
    gfx::TexturePtr texture;
    auto create = [&] {
        return device->CreateTexture(std::uint32_t(width), std::uint32_t(height), 1,
                                     renderTarget ? gfx::usage::RenderTarget : 0, format,
                                     renderTarget ? gfx::Pool::Default : gfx::Pool::Managed, texture);
    };
    gfx::Result result = gfx::Result::InvalidCall;
    if (device && width > 0 && height > 0)
        result = create();
    mOutOfMemory = result == gfx::Result::OutOfVideoMemory;
    if (result != gfx::Result::Ok) {
        // Shift-JIS: "TovTextuer::CreateTextuer() テクスチャの作成に失敗"
        TovLog::Write("TovTextuer::CreateTextuer() "
                      "\x83\x65\x83\x4e\x83\x58\x83\x60\x83\x83\x82\xcc\x8d\xec\x90\xac\x82\xc9\x8e\xb8\x94\x73");
        return 1;
    }
    SetTexture(std::move(texture));
    return 0;
}

void TovTextuer::SetTexture(gfx::TexturePtr texture) {
    mTexture = std::move(texture);
    mDesc = mTexture ? mTexture->Desc() : gfx::SurfaceDesc{};
}

int TovTextuer::WritePixels(const unsigned char* pixels, const unsigned char* palette, int width, int height,
                            Format sourceFormat) {
    if (sourceFormat != Format::R8G8B8 && sourceFormat != Format::A8R8G8B8 && sourceFormat != Format::P8)
        return 0;
    if (!TovPixelConvert::CanConvert(sourceFormat, mDesc.format))
        return 0; // kept: a pairing without a converter leaves the texture unwritten
    if (!mTexture || !pixels || (sourceFormat == Format::P8 && !palette) || width <= 0 || height <= 0 ||
        std::uint32_t(width) > mDesc.width || std::uint32_t(height) > mDesc.height) {
        TovLog::Printf("TovTextuer::WritePixels(): a %dx%d picture does not fit the texture", width, height);
        return 1;
    }
    // A picture as large as its texture writes every texel: the texels before need not be kept.
    const bool whole = std::uint32_t(width) == mDesc.width && std::uint32_t(height) == mDesc.height;
    gfx::LockedRect locked{};
    if ((whole ? mTexture->LockForOverwrite(locked) : mTexture->Lock(locked)) != gfx::Result::Ok) {
        TovLog::Write("TovTextuer::WritePixels(): the texture cannot be locked");
        return 1;
    }
    const std::size_t sourcePitch = std::size_t(width) * (sourceFormat == Format::P8       ? 1
                                                          : sourceFormat == Format::R8G8B8 ? 3
                                                                                           : 4);
    TovPixelConvert::PaletteTable table;
    if (sourceFormat == Format::P8)
        TovPixelConvert::BuildPaletteTable(palette, mDesc.format, table);
    auto* out = static_cast<unsigned char*>(locked.bits);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = pixels + sourcePitch * std::size_t(y);
        unsigned char* dst = out + std::size_t(locked.pitch) * std::size_t(y);
        if (sourceFormat == Format::P8)
            TovPixelConvert::ConvertIndexedRow(row, table, mDesc.format, width, dst);
        else
            TovPixelConvert::ConvertRow(row, sourceFormat, mDesc.format, width, y, dst);
    }
    mTexture->Unlock();
    mWidth = width;
    mHeight = height;
    return 0;
}

void TovTextuer::ReleaseAll() {
    // A copy: a Release may not touch the set, but nothing is lost if one does.
    const std::vector<TovTextuer*> all(TextureSet().begin(), TextureSet().end());
    for (TovTextuer* t : all)
        t->Release();
}

int TovTextuer::RestoreAll() {
    // Every texture is tried, so one bad picture does not leave the rest of the screen empty. The walk
    // goes by address through the live set: relieving memory may free textures met or not yet met.
    int result = 0;
    const std::set<TovTextuer*>& set = TextureSet();
    TovTextuer* previous = nullptr;
    for (auto next = set.begin(); next != set.end(); next = set.upper_bound(previous)) {
        TovTextuer* t = *next;
        previous = t;
        t->mOutOfMemory = false;
        int restored = t->Restore();
        // Relieving creates no texture, so a freed one's address cannot come back into the set meanwhile.
        if (restored != 0 && t->RanOutOfMemory() && RelieveMemoryPressure()) {
            if (set.count(t) == 0)
                continue;
            restored = t->Restore();
        }
        if (restored != 0) {
            TovLog::Write("TovTextuer::RestoreAll(): a texture could not be restored");
            result = 1;
        }
    }
    return result;
}
