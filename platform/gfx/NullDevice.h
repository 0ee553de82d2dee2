#pragma once
// The headless device: keeps textures in memory and records every draw, clear and present instead
// of drawing, so tests can check what was drawn without pixels. A target's memory carries the last clear
// colour, so back-buffer copies still do; the fill is made when the pixels are read or written, as a
// frame's clear is mostly followed by the next one. Main thread only.

#include "platform/gfx/DeviceBase.h"

#include <cstdint>
#include <vector>

namespace platform::gfx {

// One vertex as it reached the rasteriser: position in back-buffer pixels (pixel centres on
// integers), depth 0..1, colour and texture coordinates.
struct RecordedVertex {
    float x, y, z;
    std::uint32_t color;
    float u, v;
};

struct DrawRecord {
    PrimitiveType type;
    std::uint32_t fvf;
    std::uint32_t primitiveCount;
    const Texture* texture;
    std::uint32_t alphaBlend, srcBlend, destBlend;
    Matrix world, view, projection;
    // Triangle strips arrive expanded to lists: 3 vertices a triangle, 2 a line.
    std::vector<RecordedVertex> vertices;
};

// The pixels of a colour target (A8R8G8B8 words), with the clear not yet filled in.
class TargetPixelStore {
public:
    explicit TargetPixelStore(std::size_t count = 0) : mPixels(count, 0) {}
    void Clear(std::uint32_t color) {
        mPendingFill = true;
        mFill = color;
    }
    std::vector<std::uint32_t>& Pixels();
    void Release() {
        std::vector<std::uint32_t>().swap(mPixels);
        mPendingFill = false;
    }

private:
    std::vector<std::uint32_t> mPixels;
    bool mPendingFill = false;
    std::uint32_t mFill = 0;
};

struct ClearRecord {
    std::uint32_t flags;
    std::uint32_t color;
};

class NullDevice final : public DeviceBase {
public:
    NullDevice(const PresentParameters& params, const CreationParameters& creation, const Caps& caps,
               Format displayFormat);
    ~NullDevice() override;

    Result Clear(std::uint32_t flags, std::uint32_t color, float z, std::uint32_t stencil) override;
    Result Present() override;
    Result CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usageFlags,
                         Format format, Pool pool, TexturePtr& out) override;
    Result SetRenderTarget(const SurfacePtr& color, const SurfacePtr& depth) override;
    Result CopyRects(const SurfacePtr& src, const SurfacePtr& dst) override;
    Result ReadPixels(const SurfacePtr& surface, std::vector<std::uint32_t>& out) override;

    const std::vector<DrawRecord>& Draws() const { return mDraws; }
    const std::vector<ClearRecord>& Clears() const { return mClears; }
    std::uint32_t PresentCount() const { return mPresents; }
    void ClearRecords();
    // Recording draws costs an allocation each; benchmarks of the pipeline switch it off. Unrecorded draws
    // are batched but not transformed: no one would read the vertices.
    void SetRecording(bool on) { mRecording = on; }
    // The next count texture creations answer result and make nothing, as a device short of memory does.
    void RefuseTextures(int count, Result result = Result::OutOfVideoMemory) {
        mRefusals = count;
        mRefusal = result;
        mRefusedWidth = mRefusedHeight = 0;
    }
    // The same for the next count creations of this size only, so that a test picks the texture refused
    // whatever order the textures are made in.
    void RefuseTexturesOfSize(int count, std::uint32_t width, std::uint32_t height,
                              Result result = Result::OutOfVideoMemory) {
        RefuseTextures(count, result);
        mRefusedWidth = width;
        mRefusedHeight = height;
    }

protected:
    void SubmitBatch(const BatchState&, const TextureBase*, const PipelineVertex*, std::size_t) override {}
    void UploadTexture(TextureBase&) override {}
    bool KeepsVertices() const override { return mRecording; }
    void OnDraw(PrimitiveType type, std::uint32_t primitiveCount, const void* vertices, std::uint32_t stride,
                const PipelineVertex* out, std::size_t count) override;

private:
    TargetPixelStore* TargetStore(const SurfacePtr& surface);
    std::vector<std::uint32_t>* TargetPixels(const SurfacePtr& surface);

    TargetPixelStore mBackPixels;
    std::vector<DrawRecord> mDraws;
    std::vector<ClearRecord> mClears;
    std::uint32_t mPresents = 0;
    bool mRecording = true;
    int mRefusals = 0;
    Result mRefusal = Result::OutOfVideoMemory;
    std::uint32_t mRefusedWidth = 0, mRefusedHeight = 0; // 0: any size
};

} // namespace platform::gfx
