#pragma once
// A sprite surface in screen pixels: its four corners around the origin (y down) are rotated, then
// scaled, then moved to (x, y) on the CPU and sent as pre-transformed vertices. A surface whose
// picture is missing (failed to load, or released) draws nothing. Main thread only.

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "platform/gfx/GfxTypes.h"

#include <cstdint>

class TovSpriteSurface2D : public TovSpriteSurfaceBase {
public:
    struct Vertex {
        float x, y, z, rhw;
        std::uint32_t diffuse;
        float u, v;
    };
    static constexpr int kMaxQueued = 3;

    TovSpriteSurface2D() = default;
    TovSpriteSurface2D(const TovSpriteSurface2D& other) = default;
    ~TovSpriteSurface2D() override;

    int Set(const TovTextuer* texture, const TovRect& sourceRect, float originX, float originY, float z,
            std::uint32_t color0, std::uint32_t color1, std::uint32_t color2, std::uint32_t color3) override;
    void SetOrigin(float x, float y, float z) override;
    void SetSourceRect(int left, int top, int width, int height) override;

    void Clear();
    void Render() override;
    void RenderAlpha(float alpha) override;

    bool IsTextured() const { return mTexture != nullptr; }
    std::uint32_t GetStride() const { return mTexture ? 28u : 20u; }
    std::uint32_t GetFvf() const {
        return mTexture ? platform::gfx::fvf::XyzRhwDiffuseTex1 : platform::gfx::fvf::XyzRhwDiffuse;
    }
    float GetCornerX(int i) const { return mCorners[i & 3][0]; }
    float GetCornerY(int i) const { return mCorners[i & 3][1]; }
    float GetUMin() const { return mUMin; }
    float GetVMin() const { return mVMin; }
    float GetUMax() const { return mUMax; }
    float GetVMax() const { return mVMax; }
    const TovTextuer* GetTexture() const { return mTexture; }

private:
    void Queue(const platform::gfx::Matrix& m);
    void FillWorld(float x, float y, float z, bool rotate, float yaw, float pitch, float roll, bool scale, float scaleX,
                   float scaleY) override;
    void Submit(const std::uint32_t* colors);

    float mCorners[4][2] = {};
    platform::gfx::Matrix mWorld[kMaxQueued] = {};
    int mQueued = 0;
    float mUMin = 0, mVMin = 0, mUMax = 0, mVMax = 0;
    const TovTextuer* mTexture = nullptr;
};
