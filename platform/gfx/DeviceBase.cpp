/*
 * Holds the backend-independent core of a device. TextureBase keeps a CPU copy of the texels and
 * the lock state; DeviceBase keeps render and stage states, transforms and the bound texture, and
 * batches draws. DrawPrimitiveUP turns user vertices into PipelineVertex entries, expands strips
 * into lists and appends them to mBatch. The batch goes to the backend's SubmitBatch when the
 * state snapshot changes, on EndScene, or when its texture is locked or unlocked. Textures are
 * tied to the device through TakeTexelStore/SpareTexelStore and the OnTexture callbacks.
 * LoseAllTextures detaches them all when the device dies, after which their calls return
 * DeviceLost.
 */
#include "platform/gfx/DeviceBase.h"

#include "platform/gfx/GfxMath.h"
#include "platform/gfx/TexelConvert.h"

#include <algorithm>
#include <cstring>

namespace platform::gfx {

namespace {

// Caps primitiveCount so primitiveCount * 3 stays far inside uint32.
constexpr std::uint32_t kMaxPrimitives = 1u << 20;
// A fixed figure reported by GetAvailableTextureMem.
constexpr std::uint32_t kTextureMemory = 256u << 20;

// Only these four vertex formats are accepted. Sizes are position 12 bytes (16 with RHW), colour 4
// and texture coordinates 8, so XyzRhwDiffuseTex1 is 16 + 4 + 8 = 28.
std::uint32_t FvfSize(std::uint32_t code) {
    switch (code) {
    case fvf::XyzDiffuse:
        return 16;
    case fvf::XyzDiffuseTex1:
        return 24;
    case fvf::XyzRhwDiffuse:
        return 20;
    case fvf::XyzRhwDiffuseTex1:
        return 28;
    default:
        return 0;
    }
}

// The enum value is the array index; callers check it against the array size.
std::size_t StateIndex(RenderState s) {
    return std::size_t(s);
}

} // namespace

// ---- TextureBase -------------------------------------------------------------------------------

TextureBase::TextureBase(DeviceBase* owner, const SurfaceDesc& desc) : mOwner(owner), mDesc(desc) {
    // Render targets keep no CPU copy. The store may be a recycled one from the owner, so its
    // bytes count as unwritten until zeroed or overwritten.
    if (!IsRenderTarget()) {
        const std::size_t bytes = std::size_t(Pitch()) * desc.height;
        if (owner)
            mTexels = owner->TakeTexelStore(bytes);
        else
            mTexels.resize(bytes);
        mUnwritten = true;
    }
}

// Zeroing is deferred to the first ordinary Lock, so a caller using LockForOverwrite never pays
// for the fill.
void TextureBase::ZeroUnwrittenTexels() {
    if (mUnwritten) {
        std::fill(mTexels.begin(), mTexels.end(), std::uint8_t(0));
        mUnwritten = false;
    }
}

TextureBase::~TextureBase() {
    // After device loss mOwner is null and the device is not touched; otherwise the texture leaves
    // the device's set and hands its store back for reuse.
    if (mOwner) {
        mOwner->OnTextureDestroyed(*this);
        mOwner->SpareTexelStore(std::move(mTexels));
    }
}

Result TextureBase::Lock(LockedRect& out) {
    return LockTexels(out, false);
}

Result TextureBase::LockForOverwrite(LockedRect& out) {
    return LockTexels(out, true);
}

Result TextureBase::LockTexels(LockedRect& out, bool overwrite) {
    // Cleared first so any failure hands back null bits.
    out = LockedRect{0, nullptr};
    if (!mOwner)
        return Result::DeviceLost;
    if (IsRenderTarget() || mLocked)
        return Result::InvalidCall;
    // The flush may upload this texture and drop its copy, so the copy is brought back after it.
    mOwner->OnTextureLocked(*this);
    if (const Result r = EnsureTexels(); r != Result::Ok)
        return r;
    // The caller promises to write every texel, so no zero fill is needed.
    if (overwrite)
        mUnwritten = false;
    else
        ZeroUnwrittenTexels();
    // One lock at a time; a second Lock fails with InvalidCall until Unlock.
    mLocked = true;
    out.pitch = int(Pitch());
    out.bits = mTexels.data();
    return Result::Ok;
}

void TextureBase::Unlock() {
    // An Unlock without a Lock is ignored; the upload goes through OnTextureUnlocked.
    if (!mLocked)
        return;
    mLocked = false;
    if (mOwner)
        mOwner->OnTextureUnlocked(*this);
}

void TextureBase::DropTexels() {
    // Skipped for render targets and while locked, since a locked caller still writes through the
    // pointer.
    if (IsRenderTarget() || mLocked)
        return;
    if (mOwner)
        mOwner->SpareTexelStore(std::move(mTexels));
    // A moved-from vector is only valid, not empty; the swap leaves it empty with no capacity.
    TexelStore().swap(mTexels);
    mUnwritten = false;
    mTexelsDropped = true;
}

// Only after DropTexels does this read the picture back from the driver as ARGB words and pack
// each row into the texture's format at Pitch() stride.
Result TextureBase::EnsureTexels() {
    if (!mTexelsDropped)
        return Result::Ok;
    if (!mOwner)
        return Result::DeviceLost;
    std::vector<std::uint32_t> argb;
    if (const Result r = mOwner->ReadDriverTexels(*this, argb); r != Result::Ok)
        return r;
    // The driver must return exactly width * height words.
    if (argb.size() != std::size_t(mDesc.width) * mDesc.height)
        return Result::InvalidCall;
    mTexels.resize(std::size_t(Pitch()) * mDesc.height);
    for (std::uint32_t y = 0; y < mDesc.height; ++y)
        PackRow(mDesc.format, argb.data() + std::size_t(y) * mDesc.width, mDesc.width,
                mTexels.data() + std::size_t(y) * Pitch());
    mTexelsDropped = false;
    mKeepTexels = true;
    return Result::Ok;
}

// Frees the copy and forgets the device; later Lock calls return DeviceLost and the destructor
// leaves the device alone.
void TextureBase::OnDeviceLost() {
    mOwner = nullptr;
    mLocked = false;
    TexelStore().swap(mTexels);
    mUnwritten = false;
}

// ---- DeviceBase --------------------------------------------------------------------------------

DeviceBase::DeviceBase(const PresentParameters& params, const CreationParameters& creation, const Caps& caps,
                       Format displayFormat)
    : mParams(params), mCreation(creation), mCaps(caps), mDisplayFormat(displayFormat) {
    // The runtime's documented defaults.
    mRenderStates[StateIndex(RenderState::ZEnable)] = params.enableAutoDepthStencil ? 1 : 0;
    // Stage 0 modulates texture with current colour and takes alpha from the texture; other stages
    // start disabled, each reading its own coordinate set.
    mRenderStates[StateIndex(RenderState::FillMode)] = 3;
    mRenderStates[StateIndex(RenderState::ShadeMode)] = 2;
    mRenderStates[StateIndex(RenderState::ZWriteEnable)] = 1;
    mRenderStates[StateIndex(RenderState::SrcBlend)] = blend::One;
    mRenderStates[StateIndex(RenderState::DestBlend)] = blend::Zero;
    mRenderStates[StateIndex(RenderState::CullMode)] = cull::Ccw;
    mRenderStates[StateIndex(RenderState::ZFunc)] = cmp::LessEqual;
    mRenderStates[StateIndex(RenderState::AlphaFunc)] = cmp::Always;
    mRenderStates[StateIndex(RenderState::Lighting)] = 1;
    mRenderStates[StateIndex(RenderState::MultisampleAntialias)] = 1;
    mRenderStates[StateIndex(RenderState::TextureFactor)] = 0xFFFFFFFFu;
    for (std::size_t s = 0; s < mStageStates.size(); ++s) {
        auto& st = mStageStates[s];
        st[std::size_t(TextureStageState::ColorOp)] = s == 0 ? top::Modulate : top::Disable;
        st[std::size_t(TextureStageState::ColorArg1)] = ta::Texture;
        st[std::size_t(TextureStageState::ColorArg2)] = ta::Current;
        st[std::size_t(TextureStageState::AlphaOp)] = s == 0 ? top::SelectArg1 : top::Disable;
        st[std::size_t(TextureStageState::AlphaArg1)] = ta::Texture;
        st[std::size_t(TextureStageState::AlphaArg2)] = ta::Current;
        st[std::size_t(TextureStageState::TexCoordIndex)] = std::uint32_t(s);
        st[std::size_t(TextureStageState::AddressU)] = address::Wrap;
        st[std::size_t(TextureStageState::AddressV)] = address::Wrap;
        st[std::size_t(TextureStageState::MagFilter)] = filter::Point;
        st[std::size_t(TextureStageState::MinFilter)] = filter::Point;
        st[std::size_t(TextureStageState::MipFilter)] = filter::None;
    }
    // The back buffer has no texture behind it; the render target starts as the back buffer.
    mBackBuffer = std::make_shared<SurfaceImpl>(BackBufferDesc(), nullptr);
    mRenderTarget = mBackBuffer;
    // Sets the size used to map pretransformed pixel coordinates to clip space.
    SetTargetSize(params.backBufferWidth, params.backBufferHeight);
    mPictureWidth = int(params.backBufferWidth);
    mPictureHeight = int(params.backBufferHeight);
    // Room for 4096 quads of six vertices before the batch grows.
    mBatch.reserve(6 * 4096);
}

DeviceBase::~DeviceBase() {
    LoseAllTextures();
}

void DeviceBase::LoseAllTextures() {
    // The pending batch is dropped, not submitted.
    mBatch.clear();
    mBatchHasDraws = false;
    mBatchTexture.reset();
    mBound.reset();
    // The set is emptied before the textures are detached; detached textures no longer call
    // OnTextureDestroyed.
    const auto textures = mTextures;
    mTextures.clear();
    for (TextureBase* t : textures) {
        ReleaseTextureObjects(*t);
        t->OnDeviceLost();
    }
}

SurfaceDesc DeviceBase::BackBufferDesc() const {
    SurfaceDesc d{};
    d.format = mParams.backBufferFormat;
    d.type = ResourceType::Surface;
    d.usage = usage::RenderTarget;
    d.pool = Pool::Default;
    d.width = mParams.backBufferWidth;
    d.height = mParams.backBufferHeight;
    // Always four bytes per pixel, whatever the format: 640x480 gives 1,228,800.
    d.size = d.width * d.height * 4;
    return d;
}

void DeviceBase::SetTargetSize(std::uint32_t width, std::uint32_t height) {
    // Zero becomes 1 so the reciprocals in DrawPrimitiveUP never divide by zero.
    mTargetWidth = float(width ? width : 1);
    mTargetHeight = float(height ? height : 1);
}

void DeviceBase::SetRenderState(RenderState state, std::uint32_t value) {
    const std::size_t i = StateIndex(state);
    // Out-of-range states are ignored, and rewriting the same value does not dirty the batch.
    if (i >= mRenderStates.size() || mRenderStates[i] == value)
        return;
    mRenderStates[i] = value;
    mStateDirty = true;
}

std::uint32_t DeviceBase::GetRenderState(RenderState state) const {
    const std::size_t i = StateIndex(state);
    return i < mRenderStates.size() ? mRenderStates[i] : 0;
}

void DeviceBase::SetTextureStageState(std::uint32_t stage, TextureStageState state, std::uint32_t value) {
    const std::size_t i = std::size_t(state);
    if (stage >= mStageStates.size() || i >= mStageStates[stage].size() || mStageStates[stage][i] == value)
        return;
    mStageStates[stage][i] = value;
    // Only stage 0 takes part in the batch snapshot, so only it marks the state dirty.
    if (stage == 0)
        mStateDirty = true;
}

std::uint32_t DeviceBase::GetTextureStageState(std::uint32_t stage, TextureStageState state) const {
    const std::size_t i = std::size_t(state);
    if (stage >= mStageStates.size() || i >= mStageStates[stage].size())
        return 0;
    return mStageStates[stage][i];
}

void DeviceBase::SetTransform(TransformState slot, const Matrix& m) {
    switch (slot) {
    case TransformState::World:
        mWorld = m;
        break;
    case TransformState::View:
        mView = m;
        break;
    case TransformState::Projection:
        mProjection = m;
        break;
    case TransformState::Texture0:
        mTexture0 = m;
        // Texture0 is not part of the combined matrix, so it leaves mCombinedDirty alone; other
        // slots are ignored.
        return;
    default:
        return;
    }
    mCombinedDirty = true;
}

Matrix DeviceBase::GetTransform(TransformState slot) const {
    switch (slot) {
    case TransformState::World:
        return mWorld;
    case TransformState::View:
        return mView;
    case TransformState::Projection:
        return mProjection;
    case TransformState::Texture0:
        return mTexture0;
    default:
        return Matrix::Identity();
    }
}

void DeviceBase::MultiplyTransform(TransformState slot, const Matrix& m) {
    // With row vectors, m * world applies m to a vertex before the old world matrix.
    SetTransform(slot, MatrixMultiply(m, GetTransform(slot)));
}

void DeviceBase::SetVertexShader(std::uint32_t fvfCode) {
    mFvf = fvfCode;
}

Result DeviceBase::SetTexture(std::uint32_t stage, const TexturePtr& texture) {
    // Stages other than 0 accept only null.
    if (stage != 0)
        return texture ? Result::InvalidCall : Result::Ok;
    if (texture.get() == mBound.get())
        return Result::Ok;
    std::shared_ptr<TextureBase> t = std::dynamic_pointer_cast<TextureBase>(texture);
    Result r = Result::Ok;
    // A texture of another type, of another device or already lost (null owner) is refused and
    // unbinds stage 0.
    if (texture && (!t || t->Owner() != this)) {
        t.reset();
        r = Result::InvalidCall;
    }
    // Refusing a texture while nothing is bound returns InvalidCall but leaves the state clean.
    if (t.get() != mBound.get()) {
        mBound = std::move(t);
        mStateDirty = true;
    }
    return r;
}

TexturePtr DeviceBase::GetTexture(std::uint32_t stage) const {
    return stage == 0 ? mBound : nullptr;
}

Result DeviceBase::BeginScene() {
    return Result::Ok;
}

Result DeviceBase::EndScene() {
    Flush();
    return Result::Ok;
}

void DeviceBase::UpdateCombined() {
    // Row-vector order: world first, then view, then projection.
    mCombined = MatrixMultiply(MatrixMultiply(mWorld, mView), mProjection);
    mCombinedDirty = false;
}

// Snapshots the states the backend draws with. If the open batch has draws with an equal snapshot
// it continues; otherwise the batch is flushed and a new one holds the bound texture alive until
// it is submitted.
void DeviceBase::OpenBatch(bool lines) {
    BatchState s;
    s.texture = mBound.get();
    s.lines = lines;
    auto rs = [this](RenderState r) { return mRenderStates[StateIndex(r)]; };
    const auto& st = mStageStates[0];
    auto ts = [&st](TextureStageState t) { return st[std::size_t(t)]; };
    s.alphaBlend = rs(RenderState::AlphaBlendEnable);
    s.srcBlend = rs(RenderState::SrcBlend);
    s.destBlend = rs(RenderState::DestBlend);
    s.cullMode = rs(RenderState::CullMode);
    s.zEnable = rs(RenderState::ZEnable);
    s.zWrite = rs(RenderState::ZWriteEnable);
    s.zFunc = rs(RenderState::ZFunc);
    s.alphaTest = rs(RenderState::AlphaTestEnable);
    s.alphaRef = rs(RenderState::AlphaRef);
    s.alphaFunc = rs(RenderState::AlphaFunc);
    s.textureFactor = rs(RenderState::TextureFactor);
    s.colorOp = ts(TextureStageState::ColorOp);
    s.colorArg1 = ts(TextureStageState::ColorArg1);
    s.colorArg2 = ts(TextureStageState::ColorArg2);
    s.alphaOp = ts(TextureStageState::AlphaOp);
    s.alphaArg1 = ts(TextureStageState::AlphaArg1);
    s.alphaArg2 = ts(TextureStageState::AlphaArg2);
    s.magFilter = ts(TextureStageState::MagFilter);
    s.minFilter = ts(TextureStageState::MinFilter);
    s.addressU = ts(TextureStageState::AddressU);
    s.addressV = ts(TextureStageState::AddressV);
    if (mBatchHasDraws && s == mBatchState)
        return;
    Flush();
    mBatchState = s;
    mBatchTexture = mBound;
}

void DeviceBase::Flush() {
    if (!mBatchHasDraws)
        return;
    SubmitBatch(mBatchState, mBatchTexture.get(), mBatch.data(), mBatch.size());
    // Counts submitted batches.
    ++mBatchCount;
    mBatch.clear();
    mBatchHasDraws = false;
}

Result DeviceBase::DrawPrimitiveUP(PrimitiveType type, std::uint32_t primitiveCount, const void* vertices,
                                   std::uint32_t stride) {
    const std::uint32_t size = FvfSize(mFvf);
    // Checks the vertex format, stride, pointer and count before anything changes.
    if (size == 0 || stride < size || !vertices || primitiveCount == 0 || primitiveCount > kMaxPrimitives)
        return Result::InvalidCall;
    std::uint32_t sourceCount;
    bool lines;
    switch (type) {
    case PrimitiveType::TriangleList:
        sourceCount = primitiveCount * 3;
        lines = false;
        break;
    case PrimitiveType::TriangleStrip:
        // A strip of 4 triangles reads 6 vertices and becomes 12 list vertices below.
        sourceCount = primitiveCount + 2;
        lines = false;
        break;
    case PrimitiveType::LineList:
        sourceCount = primitiveCount * 2;
        lines = true;
        break;
    case PrimitiveType::LineStrip:
        sourceCount = primitiveCount + 1;
        lines = true;
        break;
    default:
        return Result::InvalidCall;
    }

    // A new batch opens when states changed, when none has draws, or when switching between lines
    // and triangles.
    if (mStateDirty || !mBatchHasDraws || mBatchState.lines != lines) {
        OpenBatch(lines);
        mStateDirty = false;
    }
    mBatchHasDraws = true;
    // A backend that keeps no vertices gets neither transformed vertices nor OnDraw; its batches
    // are submitted empty.
    if (!KeepsVertices())
        return Result::Ok;
    if (mCombinedDirty)
        UpdateCombined();

    // Transform the source vertices once.
    mScratch.resize(sourceCount);
    const bool pretransformed = (mFvf & fvf::XyzRhw) != 0;
    const bool textured = (mFvf & fvf::Tex1) != 0;
    const std::uint32_t colorOffset = pretransformed ? 16 : 12;
    const bool texTransform = mStageStates[0][std::size_t(TextureStageState::TextureTransformFlags)] == ttf::Count2;
    const float invW = 1.0f / mTargetWidth, invH = 1.0f / mTargetHeight;
    const Matrix& m = mCombined;
    const auto* src = static_cast<const std::uint8_t*>(vertices);
    for (std::uint32_t i = 0; i < sourceCount; ++i, src += stride) {
        float p[4];
        // memcpy reads through any stride and alignment.
        std::memcpy(p, src, pretransformed ? 16 : 12);
        PipelineVertex& o = mScratch[i];
        if (pretransformed) {
            // An RHW of zero or less is treated as 1. At width 640, x = 0 maps to (0.5 * 2 / 640 -
            // 1) = -0.9984375 times w, and z from 0..1 maps to -1..1.
            const float w = p[3] > 0.0f ? 1.0f / p[3] : 1.0f;
            o.x = ((p[0] + 0.5f) * 2.0f * invW - 1.0f) * w;
            o.y = ((p[1] + 0.5f) * 2.0f * invH - 1.0f) * w;
            o.z = (p[2] * 2.0f - 1.0f) * w;
            o.w = w;
        } else {
            const float cx = p[0] * m.m[0][0] + p[1] * m.m[1][0] + p[2] * m.m[2][0] + m.m[3][0];
            const float cy = p[0] * m.m[0][1] + p[1] * m.m[1][1] + p[2] * m.m[2][1] + m.m[3][1];
            const float cz = p[0] * m.m[0][2] + p[1] * m.m[1][2] + p[2] * m.m[2][2] + m.m[3][2];
            const float cw = p[0] * m.m[0][3] + p[1] * m.m[1][3] + p[2] * m.m[2][3] + m.m[3][3];
            // Pixel centres of the original runtime sit on integer coordinates: shift by half a pixel;
            // y is flipped so that row 0 of every colour buffer is the top row.
            o.x = cx + cw * invW;
            o.y = -cy + cw * invH;
            // Maps z from 0..w to -w..w.
            o.z = 2.0f * cz - cw;
            o.w = cw;
        }
        // The colour is copied as four raw bytes, unchanged.
        std::memcpy(&o.color, src + colorOffset, 4);
        if (textured) {
            float uv[2];
            std::memcpy(uv, src + colorOffset + 4, 8);
            // With two-coordinate texture transforms the UV is multiplied as a 2D point by rows 0
            // and 1 of Texture0, with row 2 as translation.
            if (texTransform) {
                o.u = uv[0] * mTexture0.m[0][0] + uv[1] * mTexture0.m[1][0] + mTexture0.m[2][0];
                o.v = uv[0] * mTexture0.m[0][1] + uv[1] * mTexture0.m[1][1] + mTexture0.m[2][1];
            } else {
                o.u = uv[0];
                o.v = uv[1];
            }
        } else {
            o.u = 0.0f;
            o.v = 0.0f;
        }
    }

    // Marks where this call's vertices start, so OnDraw sees only them.
    const std::size_t first = mBatch.size();
    switch (type) {
    case PrimitiveType::TriangleList:
    case PrimitiveType::LineList:
        mBatch.insert(mBatch.end(), mScratch.begin(), mScratch.end());
        break;
    case PrimitiveType::TriangleStrip:
        for (std::uint32_t i = 0; i < primitiveCount; ++i) {
            // Odd triangles swap their first two vertices so every triangle keeps the strip's winding.
            const bool odd = (i & 1) != 0;
            // Vertices v0..v3 give (v0,v1,v2) and then (v2,v1,v3).
            mBatch.push_back(mScratch[odd ? i + 1 : i]);
            mBatch.push_back(mScratch[odd ? i : i + 1]);
            mBatch.push_back(mScratch[i + 2]);
        }
        break;
    default: // LineStrip
        for (std::uint32_t i = 0; i < primitiveCount; ++i) {
            // Each line of the strip becomes a separate pair: v0..v2 gives (v0,v1),(v1,v2).
            mBatch.push_back(mScratch[i]);
            mBatch.push_back(mScratch[i + 1]);
        }
        break;
    }
    OnDraw(type, primitiveCount, vertices, stride, mBatch.data() + first, mBatch.size() - first);
    return Result::Ok;
}

// There is one back buffer, so the index is ignored.
SurfacePtr DeviceBase::GetBackBuffer(std::uint32_t) {
    return mBackBuffer;
}

SurfacePtr DeviceBase::GetRenderTarget() {
    return mRenderTarget;
}

SurfacePtr DeviceBase::GetTextureSurface(const TexturePtr& texture) {
    auto t = std::dynamic_pointer_cast<TextureBase>(texture);
    if (!t || t->Owner() != this)
        return nullptr;
    // Each call makes a new surface object that holds the texture alive.
    return std::make_shared<SurfaceImpl>(t->Desc(), t);
}

Result DeviceBase::GetDisplayMode(DisplayMode& out) const {
    out = DisplayMode{mParams.backBufferWidth, mParams.backBufferHeight,
                      mParams.windowed ? 60u
                                       : (mParams.fullScreenRefreshRateInHz ? mParams.fullScreenRefreshRateInHz : 60u),
                      mDisplayFormat};
    return Result::Ok;
}

std::uint32_t DeviceBase::GetAvailableTextureMem() const {
    return kTextureMemory;
}

Result DeviceBase::CheckTextureRequest(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                       Format format) const {
    if (width == 0 || height == 0 || width > mCaps.maxTextureWidth || height > mCaps.maxTextureHeight)
        return Result::InvalidCall;
    // Levels 0 and 1 both mean one level; more are refused.
    if (levels > 1 || BytesPerPixel(format) == 0)
        return Result::InvalidCall;
    return Result::Ok;
}

void DeviceBase::OnTextureLocked(TextureBase& texture) {
    // Draws made before the lock show the texels as they were: a backend may still have to send them
    // to its driver when the batch goes.
    if (mBatchTexture.get() == &texture)
        Flush();
}

void DeviceBase::OnTextureUnlocked(TextureBase& texture) {
    // Pending draws are submitted before the upload of the new texels; every Unlock uploads.
    if (mBatchTexture.get() == &texture)
        Flush();
    UploadTexture(texture);
}

void DeviceBase::OnTextureDestroyed(TextureBase& texture) {
    // The open batch holds its texture, so a texture that dies is not in it. Backend objects are freed
    // by the backend's own texture destructor, which has run by now.
    mTextures.erase(&texture);
}

} // namespace platform::gfx
