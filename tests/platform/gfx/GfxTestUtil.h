#pragma once
// Small helpers for the graphics tests: a device on either backend at 640x480 and the 2D screen
// matrices the engine uses, computed here from their definition.

#include "platform/gfx/Adapter.h"
#include "platform/gfx/GfxMath.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace gfxtest {

using namespace platform::gfx;

struct TexVertex {
    float x, y, z;
    std::uint32_t color;
    float u, v;
};
struct ScreenVertex {
    float x, y, z, rhw;
    std::uint32_t color;
    float u, v;
};
struct PlainVertex {
    float x, y, z;
    std::uint32_t color;
};

inline PresentParameters Windowed640() {
    PresentParameters p{};
    p.backBufferWidth = 640;
    p.backBufferHeight = 480;
    p.backBufferFormat = Format::X8R8G8B8;
    p.backBufferCount = 1;
    p.swapEffect = SwapEffect::Copy;
    p.windowed = true;
    p.enableAutoDepthStencil = true;
    p.autoDepthStencilFormat = Format::D16;
    return p;
}

struct TestDevice {
    std::unique_ptr<Adapter> adapter;
    std::unique_ptr<Device> device;
};

inline TestDevice MakeDevice(Backend backend) {
    TestDevice t;
    t.adapter = CreateAdapter(backend);
    if (!t.adapter)
        return t;
    PresentParameters p = Windowed640();
    if (t.adapter->CreateDevice(DeviceType::Hal, nullptr, behavior::SoftwareVertexProcessing, p, t.device) !=
        Result::Ok)
        t.device.reset();
    return t;
}

// View and projection that put drawing-plane point (x, -y, 0) on back-buffer pixel (x, y).
inline void ApplyScreenMatrices(Device& d, float w = 640, float h = 480) {
    const float dist = (h / 2) / std::tan(3.14159265f / 6);
    d.SetTransform(TransformState::View, MatrixLookAtLH({w / 2, -h / 2, -dist}, {w / 2, -h / 2, 0}, {0, 1, 0}));
    d.SetTransform(TransformState::Projection, MatrixPerspectiveFovLH(1.0471976f, w / h, 50, 10000));
}

// The states the engine sets on every device.
inline void ApplyEngineStates(Device& d) {
    d.SetRenderState(RenderState::AlphaBlendEnable, 1);
    d.SetRenderState(RenderState::SrcBlend, blend::SrcAlpha);
    d.SetRenderState(RenderState::DestBlend, blend::InvSrcAlpha);
    d.SetRenderState(RenderState::CullMode, cull::None);
    d.SetRenderState(RenderState::Lighting, 0);
    d.SetRenderState(RenderState::ZEnable, 0);
    d.SetTextureStageState(0, TextureStageState::AlphaOp, top::Modulate);
    d.SetTextureStageState(0, TextureStageState::AlphaArg1, ta::Texture);
    d.SetTextureStageState(0, TextureStageState::ColorOp, top::Modulate);
    d.SetTextureStageState(0, TextureStageState::ColorArg1, ta::Texture);
    d.SetTextureStageState(0, TextureStageState::ColorArg2, ta::Diffuse);
    d.SetTextureStageState(0, TextureStageState::MagFilter, filter::Linear);
    d.SetTextureStageState(0, TextureStageState::MinFilter, filter::Linear);
    d.SetTextureStageState(0, TextureStageState::AddressU, address::Clamp);
    d.SetTextureStageState(0, TextureStageState::AddressV, address::Clamp);
    d.SetTextureStageState(0, TextureStageState::TextureTransformFlags, ttf::Count2);
}

// A w x h quad with its top-left at the drawing-plane origin (y up), as a triangle strip.
inline void DrawPlaneQuad(Device& d, float w, float h, std::uint32_t color, const Matrix& world, bool textured = true) {
    d.SetTransform(TransformState::World, world);
    if (textured) {
        const TexVertex v[4] = {
            {0, 0, 0, color, 0, 0}, {w, 0, 0, color, 1, 0}, {0, -h, 0, color, 0, 1}, {w, -h, 0, color, 1, 1}};
        d.SetVertexShader(fvf::XyzDiffuseTex1);
        (void)d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, v, sizeof(TexVertex));
    } else {
        const PlainVertex v[4] = {{0, 0, 0, color}, {w, 0, 0, color}, {0, -h, 0, color}, {w, -h, 0, color}};
        d.SetVertexShader(fvf::XyzDiffuse);
        (void)d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, v, sizeof(PlainVertex));
    }
}

// The world matrix that puts the quad's top-left corner on pixel (x, y), shifted by half a pixel.
inline Matrix At(float x, float y) {
    return MatrixTranslation(x - 0.5f, 0.5f - y, 0);
}

inline std::vector<std::uint32_t> ReadBack(Device& d) {
    std::vector<std::uint32_t> out;
    (void)d.ReadPixels(d.GetBackBuffer(0), out);
    return out;
}

inline int Channel(std::uint32_t c, int shift) {
    return int((c >> shift) & 255);
}

} // namespace gfxtest
