#pragma once
// The rendering device: the fixed-function model of the original runtime (render and texture-stage
// states, world/view/projection, user-memory primitives, textures with lock/unlock, render targets,
// Clear, Present) over a 640x480-style framebuffer of its own. Main thread only: every call,
// including texture locks and the destruction of textures, comes from the thread that created it.

#include "platform/gfx/GfxTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::gfx {

// A texture of one mip level, exactly the requested size. Lock gives level 0 in the declared bit
// layout, rows top-first. A texture outlives nothing: once its device is released it is lost and
// every call fails.
class Texture {
public:
    virtual ~Texture() = default;
    virtual const SurfaceDesc& Desc() const = 0;
    [[nodiscard]] virtual Result Lock(LockedRect& out) = 0;
    // Lock for a caller that writes every texel before Unlock: what the texels held before may be lost.
    [[nodiscard]] virtual Result LockForOverwrite(LockedRect& out) { return Lock(out); }
    virtual void Unlock() = 0;
    virtual bool IsLost() const = 0;
    virtual void PreLoad() {}
};
using TexturePtr = std::shared_ptr<Texture>;

// A colour surface: the back buffer or level 0 of a texture.
class Surface {
public:
    virtual ~Surface() = default;
    virtual const SurfaceDesc& Desc() const = 0;
};
using SurfacePtr = std::shared_ptr<Surface>;

class Device {
public:
    virtual ~Device() = default;

    // States. Unknown enum values are stored and read back without effect.
    virtual void SetRenderState(RenderState state, std::uint32_t value) = 0;
    virtual std::uint32_t GetRenderState(RenderState state) const = 0;
    virtual void SetTextureStageState(std::uint32_t stage, TextureStageState state, std::uint32_t value) = 0;
    virtual std::uint32_t GetTextureStageState(std::uint32_t stage, TextureStageState state) const = 0;
    virtual void SetTransform(TransformState slot, const Matrix& m) = 0;
    virtual Matrix GetTransform(TransformState slot) const = 0;
    // slot = m * slot: m is applied to a vertex before the current matrix.
    virtual void MultiplyTransform(TransformState slot, const Matrix& m) = 0;
    virtual void SetVertexShader(std::uint32_t fvfCode) = 0;
    // Only stage 0 is sampled; a null texture draws as opaque white. A lost texture or one of
    // another device is refused (InvalidCall) and unbinds the stage.
    virtual Result SetTexture(std::uint32_t stage, const TexturePtr& texture) = 0;
    virtual TexturePtr GetTexture(std::uint32_t stage) const = 0;

    // Drawing.
    virtual Result BeginScene() = 0;
    virtual Result EndScene() = 0;
    virtual Result Clear(std::uint32_t flags, std::uint32_t color, float z, std::uint32_t stencil) = 0;
    // Triangle lists and strips and line lists from user memory in the current vertex format.
    virtual Result DrawPrimitiveUP(PrimitiveType type, std::uint32_t primitiveCount, const void* vertices,
                                   std::uint32_t stride) = 0;
    // Shows the back buffer in the window; the back buffer keeps its contents.
    virtual Result Present() = 0;

    // Resources.
    virtual Result CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                 std::uint32_t usageFlags, Format format, Pool pool, TexturePtr& out) = 0;
    virtual SurfacePtr GetBackBuffer(std::uint32_t index) = 0;
    virtual SurfacePtr GetRenderTarget() = 0;
    virtual SurfacePtr GetTextureSurface(const TexturePtr& texture) = 0;
    // A texture surface must come from a render-target texture. A null depth surface means none.
    virtual Result SetRenderTarget(const SurfacePtr& color, const SurfacePtr& depth) = 0;
    // Copies the whole of src to the top-left of dst (dst at least as large).
    virtual Result CopyRects(const SurfacePtr& src, const SurfacePtr& dst) = 0;
    // Reads a surface as A8R8G8B8 words, rows top-first (X formats read with alpha 255).
    virtual Result ReadPixels(const SurfacePtr& surface, std::vector<std::uint32_t>& out) = 0;

    // Facts.
    virtual Result GetDisplayMode(DisplayMode& out) const = 0;
    virtual std::uint32_t GetAvailableTextureMem() const = 0;
    virtual CreationParameters GetCreationParameters() const = 0;
    virtual Caps GetDeviceCaps() const = 0;
    virtual const PresentParameters& GetPresentParameters() const = 0;
    // Where the last Present put the picture in the window's drawable (scaled and letterboxed in
    // full screen), for mapping mouse positions back to back-buffer pixels.
    virtual void GetPictureRect(int& x, int& y, int& width, int& height) const = 0;
};

} // namespace platform::gfx
