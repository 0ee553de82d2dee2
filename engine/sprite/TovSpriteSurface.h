#pragma once
// A sprite surface in the 2D drawing plane: four vertices around its origin (y up), placed through
// the device's world transform: scaled, then rotated, then moved so that the origin lands on screen
// pixel (x, y). A surface whose picture is missing (failed to load, or released) draws nothing.
// Main thread only.

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "platform/gfx/GfxTypes.h"

#include <cstdint>

class TovSpriteSurface : public TovSpriteSurfaceBase {
public:
    struct Vertex {
        float x, y, z;
        std::uint32_t diffuse;
        float u, v;
    };
    static constexpr int kMaxQueued = 3;

    TovSpriteSurface() = default;
    TovSpriteSurface(const TovSpriteSurface& other);
    ~TovSpriteSurface() override;

    int Set(const TovTextuer* texture, const TovRect& sourceRect, float originX, float originY, float z,
            std::uint32_t color0, std::uint32_t color1, std::uint32_t color2, std::uint32_t color3) override;
    // On a surface never set these only store their values.
    void SetOrigin(float x, float y, float z) override;
    void SetColors(std::uint32_t color0, std::uint32_t color1, std::uint32_t color2, std::uint32_t color3) override;
    void SetSourceRect(int left, int top, int width, int height) override;

    // Frees the vertices; keeps exactTexels and the cell scale.
    void Clear();
    void Render() override;
    void RenderAlpha(float alpha) override;

    bool IsSet() const { return mIsSet; }
    bool IsTextured() const { return mTexture != nullptr; }
    std::uint32_t GetStride() const { return mTexture ? 24u : 16u; }
    std::uint32_t GetFvf() const {
        return mTexture ? platform::gfx::fvf::XyzDiffuseTex1 : platform::gfx::fvf::XyzDiffuse;
    }
    const Vertex& GetVertex(int i) const { return mVertices[i & 3]; }
    const TovTextuer* GetTexture() const { return mTexture; }

private:
    void WritePositions();
    void Queue(const platform::gfx::Matrix& m);
    void FillWorld(float x, float y, float z, bool rotate, float yaw, float pitch, float roll, bool scale, float scaleX,
                   float scaleY) override;
    void Submit(const Vertex* vertices);

    platform::gfx::Matrix mWorld[kMaxQueued] = {};
    int mQueued = 0;
    Vertex mVertices[4] = {};
    const TovTextuer* mTexture = nullptr;
    bool mIsSet = false;
};
