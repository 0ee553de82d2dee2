#pragma once
// What both backends share: state storage with the runtime's defaults, the CPU vertex pipeline
// (every draw is transformed to clip space here, so consecutive draws with equal state and texture
// join one batch), texture bookkeeping and the loss of every texture when the device goes away.
// Main thread only.

#include "platform/gfx/Device.h"
#include "platform/gfx/TexelPool.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace platform::gfx {

class DeviceBase;

// Vertex as the backends receive it: OpenGL clip space with the half-pixel and y conventions already
// applied (row 0 of every colour buffer is the top row), colour as an A8R8G8B8 word.
struct PipelineVertex {
    float x, y, z, w;
    std::uint32_t color;
    float u, v;
};

// Everything a batch must share.
struct BatchState {
    const void* texture = nullptr;
    bool lines = false;
    std::uint32_t alphaBlend = 0, srcBlend = 0, destBlend = 0, cullMode = 0;
    std::uint32_t zEnable = 0, zWrite = 0, zFunc = 0;
    std::uint32_t alphaTest = 0, alphaRef = 0, alphaFunc = 0, textureFactor = 0;
    std::uint32_t colorOp = 0, colorArg1 = 0, colorArg2 = 0, alphaOp = 0, alphaArg1 = 0, alphaArg2 = 0;
    std::uint32_t magFilter = 0, minFilter = 0, addressU = 0, addressV = 0;
    bool operator==(const BatchState&) const = default;
};

class TextureBase : public Texture {
public:
    TextureBase(DeviceBase* owner, const SurfaceDesc& desc);
    ~TextureBase() override;

    const SurfaceDesc& Desc() const override { return mDesc; }
    Result Lock(LockedRect& out) override;
    Result LockForOverwrite(LockedRect& out) override;
    void Unlock() override;
    bool IsLost() const override { return mOwner == nullptr; }

    DeviceBase* Owner() const { return mOwner; }
    bool IsRenderTarget() const { return (mDesc.usage & usage::RenderTarget) != 0; }
    std::uint32_t Pitch() const { return mDesc.width * BytesPerPixel(mDesc.format); }
    TexelStore& Texels() {
        ZeroUnwrittenTexels();
        return mTexels;
    }
    // A backend whose driver keeps the texels may drop this copy once they are uploaded (a large
    // picture would otherwise be held twice); it comes back from the driver when it is wanted again.
    bool HasTexels() const { return !mTexelsDropped; }
    void DropTexels();
    // A texture whose texels are wanted again after an upload is one the program rewrites: from then
    // on it keeps its copy, so each rewrite does not cost a read-back.
    bool KeepsTexels() const { return mKeepTexels; }
    // Brings dropped texels back from the driver; Ok when they are held.
    [[nodiscard]] Result EnsureTexels();
    // Called by the device when it is released: the texture becomes lost and frees its memory.
    virtual void OnDeviceLost();

protected:
    // A texture starts as zero texels; the zeros are written when the texels are first wanted, unless a
    // whole write comes first.
    void ZeroUnwrittenTexels();
    Result LockTexels(LockedRect& out, bool overwrite);

    DeviceBase* mOwner;
    SurfaceDesc mDesc;
    TexelStore mTexels; // level 0 in the declared layout (managed textures)
    bool mUnwritten = false;
    bool mLocked = false;
    bool mTexelsDropped = false;
    bool mKeepTexels = false;
};

class SurfaceImpl : public Surface {
public:
    SurfaceImpl(const SurfaceDesc& desc, std::shared_ptr<TextureBase> texture)
        : mDesc(desc), mTexture(std::move(texture)) {}
    const SurfaceDesc& Desc() const override { return mDesc; }
    // Null for the back buffer.
    const std::shared_ptr<TextureBase>& GetTextureBase() const { return mTexture; }
    bool IsBackBuffer() const { return mTexture == nullptr; }

private:
    SurfaceDesc mDesc;
    std::shared_ptr<TextureBase> mTexture;
};

class DeviceBase : public Device {
public:
    DeviceBase(const PresentParameters& params, const CreationParameters& creation, const Caps& caps,
               Format displayFormat);
    ~DeviceBase() override;

    void SetRenderState(RenderState state, std::uint32_t value) override;
    std::uint32_t GetRenderState(RenderState state) const override;
    void SetTextureStageState(std::uint32_t stage, TextureStageState state, std::uint32_t value) override;
    std::uint32_t GetTextureStageState(std::uint32_t stage, TextureStageState state) const override;
    void SetTransform(TransformState slot, const Matrix& m) override;
    Matrix GetTransform(TransformState slot) const override;
    void MultiplyTransform(TransformState slot, const Matrix& m) override;
    void SetVertexShader(std::uint32_t fvfCode) override;
    Result SetTexture(std::uint32_t stage, const TexturePtr& texture) override;
    TexturePtr GetTexture(std::uint32_t stage) const override;
    Result BeginScene() override;
    Result EndScene() override;
    Result DrawPrimitiveUP(PrimitiveType type, std::uint32_t primitiveCount, const void* vertices,
                           std::uint32_t stride) override;
    SurfacePtr GetBackBuffer(std::uint32_t index) override;
    SurfacePtr GetRenderTarget() override;
    SurfacePtr GetTextureSurface(const TexturePtr& texture) override;
    Result GetDisplayMode(DisplayMode& out) const override;
    std::uint32_t GetAvailableTextureMem() const override;
    CreationParameters GetCreationParameters() const override { return mCreation; }
    Caps GetDeviceCaps() const override { return mCaps; }
    const PresentParameters& GetPresentParameters() const override { return mParams; }
    void GetPictureRect(int& x, int& y, int& width, int& height) const override {
        x = mPictureX;
        y = mPictureY;
        width = mPictureWidth;
        height = mPictureHeight;
    }

    // Sends the open batch to the backend.
    void Flush();
    // Texture bookkeeping used by TextureBase.
    void OnTextureLocked(TextureBase& texture);
    void OnTextureUnlocked(TextureBase& texture);
    void OnTextureDestroyed(TextureBase& texture);
    // Storage for a new texture's texels, and the storage of a texture gone (see TexelPool).
    TexelStore TakeTexelStore(std::size_t bytes) { return mTexelPool.Take(bytes); }
    void SpareTexelStore(TexelStore&& store) { mTexelPool.Give(std::move(store)); }
    // Level 0 of a managed texture as the driver holds it, as A8R8G8B8 words, rows top-first; only a
    // backend that drops texels has to give them back.
    virtual Result ReadDriverTexels(TextureBase&, std::vector<std::uint32_t>&) { return Result::InvalidCall; }
    std::uint32_t BatchCount() const { return mBatchCount; }
    std::uint32_t CurrentFvf() const { return mFvf; }

protected:
    // Backends.
    virtual void SubmitBatch(const BatchState& state, const TextureBase* texture, const PipelineVertex* vertices,
                             std::size_t count) = 0;
    virtual void UploadTexture(TextureBase& texture) = 0;
    virtual void ReleaseTextureObjects(TextureBase&) {}
    // False while the backend neither draws nor records transformed vertices: draws are then validated
    // and batched as always, but their vertices are not transformed or kept.
    virtual bool KeepsVertices() const { return true; }
    // Called for each draw after validation with the vertices it appended (not while KeepsVertices is false).
    virtual void OnDraw(PrimitiveType, std::uint32_t, const void*, std::uint32_t, const PipelineVertex*, std::size_t) {}
    // Validates a texture size and format against the caps; Ok or InvalidCall.
    Result CheckTextureRequest(std::uint32_t width, std::uint32_t height, std::uint32_t levels, Format format) const;
    void RegisterTexture(TextureBase* texture) { mTextures.insert(texture); }
    // Must be called by the most derived destructor while its objects still exist.
    void LoseAllTextures();
    void SetTargetSize(std::uint32_t width, std::uint32_t height);
    // How much storage of textures gone is kept for new ones; none unless the backend asks.
    void SetTexelPoolCapacity(std::size_t bytes) { mTexelPool = TexelPool(bytes); }
    SurfaceDesc BackBufferDesc() const;

    PresentParameters mParams;
    CreationParameters mCreation;
    Caps mCaps;
    Format mDisplayFormat;
    SurfacePtr mBackBuffer;
    SurfacePtr mRenderTarget; // current colour target (the back buffer by default)
    int mPictureX = 0, mPictureY = 0, mPictureWidth = 0, mPictureHeight = 0;

private:
    void UpdateCombined();
    void OpenBatch(bool lines);

    std::array<std::uint32_t, std::size_t(RenderState::Count)> mRenderStates{};
    std::array<std::array<std::uint32_t, std::size_t(TextureStageState::Count)>, 8> mStageStates{};
    Matrix mWorld = Matrix::Identity(), mView = Matrix::Identity(), mProjection = Matrix::Identity();
    Matrix mTexture0 = Matrix::Identity();
    Matrix mCombined = Matrix::Identity();
    bool mCombinedDirty = false;
    std::uint32_t mFvf = 0;
    std::shared_ptr<TextureBase> mBound;
    float mTargetWidth = 1, mTargetHeight = 1;

    bool mStateDirty = true;
    BatchState mBatchState;
    std::shared_ptr<TextureBase> mBatchTexture;
    std::vector<PipelineVertex> mBatch;
    bool mBatchHasDraws = false; // mBatch may stay empty while vertices are not kept
    std::vector<PipelineVertex> mScratch;
    std::uint32_t mBatchCount = 0;
    std::set<TextureBase*> mTextures;
    TexelPool mTexelPool;
};

} // namespace platform::gfx
