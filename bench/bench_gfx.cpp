// 2,000 textured 64x64 quads a frame, drawn the way sprite surfaces draw them (texture, vertex
// format, world transform, a four-vertex strip from user memory). DeviceCalls measures the CPU time
// spent inside the device calls of a frame, Present excluded (counter us_per_quad); Frames measures
// whole frames with Present on the offscreen driver (counter fps). The null-backend run isolates
// the CPU vertex pipeline from the GL driver. The OpenGL runs count the whole process's CPU: llvmpipe
// draws on the thread that flushes unless LP_NUM_THREADS gives it threads of its own, and its share
// belongs in the figure either way.

#include "platform/gfx/Adapter.h"
#include "platform/gfx/GfxMath.h"
#include "platform/gfx/NullDevice.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace gfx = platform::gfx;

namespace {

constexpr int kQuads = 2000;

// Matches the XyzDiffuseTex1 layout (position, packed colour, one texture coordinate) with no
// padding, so sizeof(Vertex), 24 bytes, is the stride DrawPrimitiveUP reads.
struct Vertex {
    float x, y, z;
    std::uint32_t color;
    float u, v;
};

// Open must succeed before DrawFrame is called. Members are destroyed in reverse order, so the
// textures go before the device and the device before the adapter.
struct Scene {
    std::unique_ptr<gfx::Adapter> adapter;
    std::unique_ptr<gfx::Device> device;
    std::vector<gfx::TexturePtr> textures;
    std::vector<gfx::Matrix> worlds;

    // Returns false at the first failure and leaves whatever was already built; callers then skip
    // the benchmark.
    bool Open(gfx::Backend backend, int textureCount) {
        adapter = gfx::CreateAdapter(backend);
        if (!adapter)
            return false;
        gfx::PresentParameters p{};
        p.backBufferWidth = 640;
        p.backBufferHeight = 480;
        p.backBufferFormat = gfx::Format::X8R8G8B8;
        p.backBufferCount = 1;
        p.swapEffect = gfx::SwapEffect::Copy;
        p.windowed = true;
        p.enableAutoDepthStencil = true;
        p.autoDepthStencilFormat = gfx::Format::D16;
        if (adapter->CreateDevice(gfx::DeviceType::Hal, nullptr, gfx::behavior::SoftwareVertexProcessing, p, device) !=
            gfx::Result::Ok)
            return false;
        gfx::Device& d = *device;
        // Only the null backend records draws; turning that off keeps the figure at the cost of
        // the calls themselves.
        if (auto* null = dynamic_cast<gfx::NullDevice*>(&d))
            null->SetRecording(false);
        d.SetRenderState(gfx::RenderState::AlphaBlendEnable, 1);
        d.SetRenderState(gfx::RenderState::SrcBlend, gfx::blend::SrcAlpha);
        d.SetRenderState(gfx::RenderState::DestBlend, gfx::blend::InvSrcAlpha);
        d.SetRenderState(gfx::RenderState::CullMode, gfx::cull::None);
        d.SetRenderState(gfx::RenderState::ZEnable, 0);
        d.SetTextureStageState(0, gfx::TextureStageState::AlphaOp, gfx::top::Modulate);
        d.SetTextureStageState(0, gfx::TextureStageState::ColorArg2, gfx::ta::Diffuse);
        d.SetTextureStageState(0, gfx::TextureStageState::MagFilter, gfx::filter::Linear);
        d.SetTextureStageState(0, gfx::TextureStageState::MinFilter, gfx::filter::Linear);
        // With a 60-degree vertical field (1.0471976 radians), dist = 240 / tan(30°) ≈ 415.7, so
        // the plane z = 0 fills the 480-pixel height. One world unit is one pixel, with y growing
        // upwards, hence the negative y values.
        const float h = 480, w = 640, dist = (h / 2) / std::tan(3.14159265f / 6);
        d.SetTransform(gfx::TransformState::View,
                       gfx::MatrixLookAtLH({w / 2, -h / 2, -dist}, {w / 2, -h / 2, 0}, {0, 1, 0}));
        d.SetTransform(gfx::TransformState::Projection, gfx::MatrixPerspectiveFovLH(1.0471976f, w / h, 50, 10000));
        // Each texture gets a different byte pattern through + t. If Lock fails, the texture is
        // still used with whatever contents it had.
        for (int t = 0; t < textureCount; ++t) {
            gfx::TexturePtr tex;
            if (d.CreateTexture(64, 64, 1, 0, gfx::Format::A8R8G8B8, gfx::Pool::Managed, tex) != gfx::Result::Ok)
                return false;
            gfx::LockedRect lr{};
            if (tex->Lock(lr) == gfx::Result::Ok) {
                auto* p8 = static_cast<std::uint8_t*>(lr.bits);
                for (int i = 0; i < 64 * 64 * 4; ++i)
                    p8[i] = std::uint8_t(i * 13 + t);
                tex->Unlock();
            }
            textures.push_back(tex);
        }
        // x stays in 0..575 and y in 0..416, so each 64-pixel quad stays on the 640 x 480 screen.
        // The half-pixel shift moves each quad, e.g. i = 1 gives (36.5, -52.5).
        for (int i = 0; i < kQuads; ++i) {
            const float x = float((i * 37) % 576), y = float((i * 53) % 416);
            worlds.push_back(gfx::MatrixTranslation(x - 0.5f, 0.5f - y, 0));
        }
        return true;
    }

    void DrawFrame() {
        // Strip order is top-left, top-right, bottom-left, bottom-right, with texture coordinates
        // spanning the whole texture.
        static const Vertex quad[4] = {{0, 0, 0, 0xFFFFFFFF, 0, 0},
                                       {64, 0, 0, 0xFFFFFFFF, 1, 0},
                                       {0, -64, 0, 0xFFFFFFFF, 0, 1},
                                       {64, -64, 0, 0xFFFFFFFF, 1, 1}};
        gfx::Device& d = *device;
        (void)d.BeginScene();
        (void)d.Clear(gfx::clearflag::Target, 0xFF000000u, 1, 0);
        // Consecutive quads share a texture: with 8 textures the group is 250, so quads 0..249 use
        // texture 0 and the texture changes 7 times a frame. The % keeps the index in range when
        // kQuads is not a multiple of the texture count.
        const std::size_t group = kQuads / textures.size();
        for (int i = 0; i < kQuads; ++i) {
            // Vertex format, texture and transform are set for every quad, even when they are
            // unchanged.
            d.SetVertexShader(gfx::fvf::XyzDiffuseTex1);
            (void)d.SetTexture(0, textures[std::size_t(i) / group % textures.size()]);
            d.SetTransform(gfx::TransformState::World, worlds[std::size_t(i)]);
            (void)d.DrawPrimitiveUP(gfx::PrimitiveType::TriangleStrip, 2, quad, sizeof(Vertex));
        }
        (void)d.EndScene();
    }
};

void DeviceCalls(benchmark::State& state, gfx::Backend backend) {
    Scene scene;
    if (!scene.Open(backend, int(state.range(0)))) {
        state.SkipWithError("no device");
        return;
    }
    for (auto _ : state) {
        scene.DrawFrame();
        // Present is kept out of the timed region.
        state.PauseTiming();
        (void)scene.device->Present();
        state.ResumeTiming();
    }
    // The rate divides kQuads × 1e-6 per iteration by the time, and kInvert turns it into
    // microseconds per quad. For example, a 2 ms frame gives 0.002 / 0.002 s = 1, inverted to 1 µs
    // per quad.
    state.counters["us_per_quad"] = benchmark::Counter(
        double(kQuads) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Frames(benchmark::State& state) {
    Scene scene;
    if (!scene.Open(gfx::Backend::OpenGL, int(state.range(0)))) {
        state.SkipWithError("no device");
        return;
    }
    for (auto _ : state) {
        scene.DrawFrame();
        (void)scene.device->Present();
    }
    // One per iteration over wall time, since Frames uses real time.
    state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// The argument is the texture count. Process CPU time also counts llvmpipe's rasteriser threads.
BENCHMARK_CAPTURE(DeviceCalls, OpenGL, gfx::Backend::OpenGL)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DeviceCalls, Null, gfx::Backend::Null)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
// Real time is used so that time spent waiting in Present counts.
BENCHMARK(Frames)->Arg(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
