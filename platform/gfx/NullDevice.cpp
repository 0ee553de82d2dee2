/*
 * Serves as the headless device: it makes textures in memory, logs every clear, present and
 * recorded draw, and keeps colour targets (the back buffer and render-target textures) as A8R8G8B8
 * words in a TargetPixelStore. TargetStore resolves a surface to its store, and Clear only marks a
 * pending fill that Pixels() applies when ReadPixels or CopyRects first touches the words.
 * Textures that are not targets are read and written row by row at their pitch through ExpandRow
 * and PackRow. Clear, Present, SetRenderTarget and ReadPixels call Flush before they log, switch
 * or read anything.
 */
#include "platform/gfx/NullDevice.h"

#include "platform/gfx/Backends.h"
#include "platform/gfx/TexelConvert.h"

#include <algorithm>

namespace platform::gfx {

namespace {

// A render-target texture of the null backend keeps its pixels as A8R8G8B8 words.
class NullTexture final : public TextureBase {
public:
    // Only render-target textures get a store, of width*height words, so 256x256 gives 65536
    // words; other textures keep an empty one, and TargetStore never hands that out.
    NullTexture(DeviceBase* owner, const SurfaceDesc& desc) : TextureBase(owner, desc) {
        if (IsRenderTarget())
            mTargetPixels = TargetPixelStore(std::size_t(desc.width) * desc.height);
    }
    // After the base handles the loss, the store's memory is given back, not just emptied, because
    // Release swaps with an empty vector.
    void OnDeviceLost() override {
        TextureBase::OnDeviceLost();
        mTargetPixels.Release();
    }
    TargetPixelStore mTargetPixels;
};

// Enough for the character sheets of a map (3 MB each) let go before the next map's are loaded.
constexpr std::size_t kTexelPoolBytes = 48u << 20;

} // namespace

// Applies the latest Clear at most once, on first access, so two clears with no read between them
// fill the words only once, with the second colour.
std::vector<std::uint32_t>& TargetPixelStore::Pixels() {
    if (mPendingFill) {
        std::fill(mPixels.begin(), mPixels.end(), mFill);
        mPendingFill = false;
    }
    return mPixels;
}

NullDevice::NullDevice(const PresentParameters& params, const CreationParameters& creation, const Caps& caps,
                       Format displayFormat)
    : DeviceBase(params, creation, caps, displayFormat),
      mBackPixels(std::size_t(params.backBufferWidth) * params.backBufferHeight) {
    // 48 << 20 is 50331648 bytes, room for 16 blocks of 3 MB.
    SetTexelPoolCapacity(kTexelPoolBytes);
}

NullDevice::~NullDevice() {
    LoseAllTextures();
}

// Empties only the logs; target pixels and the current render target stay as they are.
void NullDevice::ClearRecords() {
    mDraws.clear();
    mClears.clear();
    mPresents = 0;
}

// Returns null for a surface that is not a SurfaceImpl, for a texture of another device and for a
// texture that is not a render target. That answer decides whether SetRenderTarget accepts a
// surface and whether ReadPixels and CopyRects work on words or on texel rows.
TargetPixelStore* NullDevice::TargetStore(const SurfacePtr& surface) {
    auto* s = dynamic_cast<SurfaceImpl*>(surface.get());
    if (!s)
        return nullptr;
    if (s->IsBackBuffer())
        return &mBackPixels;
    auto* t = static_cast<NullTexture*>(s->GetTextureBase().get());
    if (t->Owner() != this || !t->IsRenderTarget())
        return nullptr;
    return &t->mTargetPixels;
}

std::vector<std::uint32_t>* NullDevice::TargetPixels(const SurfacePtr& surface) {
    TargetPixelStore* store = TargetStore(surface);
    return store != nullptr ? &store->Pixels() : nullptr;
}

// Every call is logged whatever its flags, but only the Target flag touches pixels, and only in
// the current target's store. Depth and stencil are ignored.
Result NullDevice::Clear(std::uint32_t flags, std::uint32_t color, float, std::uint32_t) {
    Flush();
    mClears.push_back(ClearRecord{flags, color});
    if (flags & clearflag::Target) {
        if (auto* store = TargetStore(mRenderTarget))
            store->Clear(color);
    }
    return Result::Ok;
}

Result NullDevice::Present() {
    Flush();
    ++mPresents;
    return Result::Ok;
}

// out is reset first, so each failure leaves it empty. A refusal is checked only after validation,
// so an invalid request reports its own error and does not use one up. A width of 0 means any
// size. After RefuseTexturesOfSize(1, 256, 256), a 128x128 request succeeds, and the next 256x256
// one gets OutOfVideoMemory and sets the count back to 0.
Result NullDevice::CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                 std::uint32_t usageFlags, Format format, Pool pool, TexturePtr& out) {
    out.reset();
    if (const Result r = CheckTextureRequest(width, height, levels, format); r != Result::Ok)
        return r;
    if (mRefusals > 0 && (mRefusedWidth == 0 || (width == mRefusedWidth && height == mRefusedHeight))) {
        --mRefusals;
        return mRefusal;
    }
    const bool target = (usageFlags & usage::RenderTarget) != 0;
    if (target && pool != Pool::Default)
        return Result::InvalidCall;
    // The byte size covers one level: at 4 bytes a pixel, 256x256 gives 262144.
    SurfaceDesc d{format, ResourceType::Surface, usageFlags, pool, width * height * BytesPerPixel(format), 0, width,
                  height};
    auto t = std::make_shared<NullTexture>(this, d);
    RegisterTexture(t.get());
    out = std::move(t);
    return Result::Ok;
}

// A surface with no pixel store is rejected before Flush, so a failed call changes nothing.
Result NullDevice::SetRenderTarget(const SurfacePtr& color, const SurfacePtr&) {
    if (!color)
        return Result::Ok; // keeps the current target, as the runtime does
    if (!TargetStore(color))
        return Result::InvalidCall;
    Flush();
    mRenderTarget = color;
    SetTargetSize(color->Desc().width, color->Desc().height);
    return Result::Ok;
}

// Target words are copied as they are, but opaque formats read back with alpha 255: an X8R8G8B8
// target cleared with 0x00112233 yields 0xFF112233. Other textures expand their rows at the
// texture's pitch.
Result NullDevice::ReadPixels(const SurfacePtr& surface, std::vector<std::uint32_t>& out) {
    out.clear();
    auto* s = dynamic_cast<SurfaceImpl*>(surface.get());
    if (!s)
        return Result::InvalidCall;
    Flush();
    if (auto* pixels = TargetPixels(surface)) {
        out = *pixels;
        if (IsOpaqueFormat(surface->Desc().format))
            for (auto& p : out)
                p |= 0xFF000000u;
        return Result::Ok;
    }
    auto& t = *s->GetTextureBase();
    if (t.Owner() != this)
        return Result::InvalidCall;
    const auto& d = t.Desc();
    out.resize(std::size_t(d.width) * d.height);
    for (std::uint32_t y = 0; y < d.height; ++y)
        ExpandRow(d.format, t.Texels().data() + std::size_t(y) * t.Pitch(), d.width,
                  out.data() + std::size_t(y) * d.width);
    return Result::Ok;
}

// Copies the whole source into the top-left of the destination. The source goes through
// ReadPixels, so it arrives as A8R8G8B8 words with any pending clear applied.
Result NullDevice::CopyRects(const SurfacePtr& src, const SurfacePtr& dst) {
    auto* d = dynamic_cast<SurfaceImpl*>(dst.get());
    if (!src || !d || src->Desc().width > dst->Desc().width || src->Desc().height > dst->Desc().height)
        return Result::InvalidCall;
    std::vector<std::uint32_t> pixels;
    if (const Result r = ReadPixels(src, pixels); r != Result::Ok)
        return r;
    const std::uint32_t w = src->Desc().width, h = src->Desc().height;
    // Rows are laid out at the destination's width: for a source 320 wide copied into a target 640
    // wide, row y starts at word y*640.
    if (auto* target = TargetPixels(dst)) {
        for (std::uint32_t y = 0; y < h; ++y)
            std::copy_n(pixels.begin() + std::ptrdiff_t(y) * w, w,
                        target->begin() + std::ptrdiff_t(y) * dst->Desc().width);
        return Result::Ok;
    }
    auto& t = *d->GetTextureBase();
    if (t.Owner() != this)
        return Result::InvalidCall;
    for (std::uint32_t y = 0; y < h; ++y)
        PackRow(t.Desc().format, pixels.data() + std::size_t(y) * w, w, t.Texels().data() + std::size_t(y) * t.Pitch());
    return Result::Ok;
}

// Maps clip space to target pixels. x/w of -1, 0 and 1 on a 640-wide target give -0.5, 319.5 and
// 639.5, so pixel centres fall on integers. z/w of -1..1 becomes 0..1. A w of 0 collapses the
// vertex to the middle of the target.
void NullDevice::OnDraw(PrimitiveType type, std::uint32_t primitiveCount, const void*, std::uint32_t,
                        const PipelineVertex* out, std::size_t count) {
    if (!mRecording)
        return;
    DrawRecord r;
    r.type = type;
    r.fvf = CurrentFvf();
    r.primitiveCount = primitiveCount;
    r.texture = GetTexture(0).get();
    r.alphaBlend = GetRenderState(RenderState::AlphaBlendEnable);
    r.srcBlend = GetRenderState(RenderState::SrcBlend);
    r.destBlend = GetRenderState(RenderState::DestBlend);
    r.world = GetTransform(TransformState::World);
    r.view = GetTransform(TransformState::View);
    r.projection = GetTransform(TransformState::Projection);
    const float w = float(mRenderTarget->Desc().width), h = float(mRenderTarget->Desc().height);
    r.vertices.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const PipelineVertex& p = out[i];
        const float iw = p.w != 0.0f ? 1.0f / p.w : 0.0f;
        r.vertices.push_back(RecordedVertex{(p.x * iw + 1.0f) * 0.5f * w - 0.5f, (p.y * iw + 1.0f) * 0.5f * h - 0.5f,
                                            (p.z * iw + 1.0f) * 0.5f, p.color, p.u, p.v});
    }
    mDraws.push_back(std::move(r));
}

// Creating the device never fails here.
Result CreateNullDevice(const PresentParameters& params, const CreationParameters& creation, const Caps& caps,
                        Format displayFormat, std::unique_ptr<Device>& out) {
    out = std::make_unique<NullDevice>(params, creation, caps, displayFormat);
    return Result::Ok;
}

} // namespace platform::gfx
