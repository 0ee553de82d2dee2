// 1,000 adventure particles with four-image trails, updated and drawn once per iteration on the
// null backend (draw recording off), so the figure is the effect's own CPU cost per frame. Target:
// under 1 ms a frame. The particles do not move (speed 0) so that the count stays at 1,000.

#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "game/adventure/AdvParticleEffect.h"
#include "platform/gfx/Adapter.h"
#include "platform/gfx/NullDevice.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/HostFile.h"
#include "tools/lib/SprWriter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace gfx = platform::gfx;

namespace {

void WriteSheet() {
    DgfImage image;
    image.width = 64;
    image.height = 16;
    image.pixels.assign(std::size_t(64) * 16 * 4, 0xFF);
    (void)SaveDgf("bench_ptcl.dgf", image);
    SprSheet sheet;
    sheet.pictures = {"bench_ptcl.dgf"};
    for (int i = 0; i < 4; ++i)
        sheet.cells.push_back({0, 8, 8, 16 * i, 0, 16 * i + 16, 16, 0, 0, 0, 0, 0});
    const auto bytes = SprWriter::BuildSpr(sheet);
    (void)WriteHostFile("bench_ptcl.spr", std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

void TrailParticles(benchmark::State& state) {
    TovDirect3D d3d;
    TovGraphicsDevice device;
    TovDirect3D* previousD3D = TovDirect3D::Install(&d3d);
    TovGraphicsDevice* previousDevice = TovGraphicsDevice::Install(&device);
    d3d.SetAdapterFactory([] { return gfx::CreateAdapter(gfx::Backend::Null, {}); });
    if (device.Create(nullptr, 640, 480, 60, false, false, false, 2, true) != 0) {
        state.SkipWithError("no null device");
        return;
    }
    static_cast<gfx::NullDevice*>(device.GetDevice())->SetRecording(false);
    WriteSheet();
    std::vector<std::int32_t> vars(10000, 0);
    std::vector<std::string> strings(1000);
    strings[810] = "bench_ptcl.spr";
    vars[8200] = vars[8201] = 1000;
    vars[8205] = 0;
    vars[8206] = 180;
    vars[8208] = 1000;
    vars[8209] = 1;
    {
        AdvParticleEffect effect(vars, strings);
        gfx::Device* d = device.GetDevice();
        for (auto _ : state) {
            static_cast<void>(d->BeginScene());
            benchmark::DoNotOptimize(effect.Update());
            effect.Draw();
            static_cast<void>(d->EndScene()); // the frame's batch goes, as at the end of every frame
        }
        state.counters["particles"] = static_cast<double>(effect.GetParticles().size());
    }
    device.Release();
    TovGraphicsDevice::Install(previousDevice);
    TovDirect3D::Install(previousD3D);
}

} // namespace

BENCHMARK(TrailParticles)->Unit(benchmark::kMicrosecond);
