// A 640 x 480 32-bit DGF picture loaded as the game loads one (file read, inflate, texture created,
// pixels written, handed to the driver) against a plain zlib inflate of the same file's payload, side by
// side: LoadVsInflate times both in every iteration and reports load_ms, inflate_ms and their ratio
// (target: at most 1.2 on the OpenGL backend). Load and Inflate time each alone. The OpenGL runs need
// an SDL video driver (the benchmark picks "offscreen" when none is set) and count the whole process's
// CPU, llvmpipe's threads among it when LP_NUM_THREADS gives it some.
//
// The picture is a gradient with fine noise in the low bits, so that it packs about as well as a
// painted background does (not a flat fill that inflates for free).

#include "engine/file/TovInflate.h"
#include "engine/graphics/TovDGFReader.h"
#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/graphics/TovTextuerImage.h"
#include "platform/gfx/Adapter.h"
#include "platform/gfx/NullDevice.h"
#include "tools/lib/DgfWriter.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace gfx = platform::gfx;

namespace {

constexpr std::uint32_t kWidth = 640;
constexpr std::uint32_t kHeight = 480;

DgfImage Picture() {
    DgfImage image;
    image.width = kWidth;
    image.height = kHeight;
    image.bitsPerPixel = 32;
    image.pixels.resize(std::size_t(kWidth) * kHeight * 4);
    std::uint32_t noise = 2463534242u;
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            std::uint8_t* p = &image.pixels[(std::size_t(y) * kWidth + x) * 4];
            p[0] = std::uint8_t(x * 255 / kWidth + (noise & 3));
            p[1] = std::uint8_t(y * 255 / kHeight + (noise >> 2 & 3));
            p[2] = std::uint8_t((x + y) * 255 / (kWidth + kHeight));
            p[3] = 0xFF;
        }
    }
    return image;
}

// The picture written as a loose file in a scratch folder made current for the benchmark's life, with
// a device of the chosen backend installed.
class LoadSetup {
public:
    explicit LoadSetup(gfx::Backend backend) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        mPrevious = std::filesystem::current_path();
        mFolder = std::filesystem::temp_directory_path() / ("dw-bench-picture-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder);
        std::filesystem::current_path(mFolder);
        mFile = BuildDgf(Picture());
        std::ofstream(kName, std::ios::binary)
            .write(reinterpret_cast<const char*>(mFile.data()), std::streamsize(mFile.size()));
        mInflated.resize(std::size_t(kWidth) * kHeight * 4);

        mPreviousD3D = TovDirect3D::Install(&mD3D);
        mPreviousDevice = TovGraphicsDevice::Install(&mDevice);
        mD3D.SetAdapterFactory([backend] { return gfx::CreateAdapter(backend); });
        mOk = mDevice.Create(nullptr, 640, 480, 60, false, false, false, 2, true) == 0;
        if (mOk) {
            if (auto* null = dynamic_cast<gfx::NullDevice*>(mDevice.GetDevice()))
                null->SetRecording(false);
        }
    }
    ~LoadSetup() {
        mDevice.Release();
        TovGraphicsDevice::Install(mPreviousDevice);
        TovDirect3D::Install(mPreviousD3D);
        std::filesystem::current_path(mPrevious);
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    bool Ok() const { return mOk; }

    bool Load() {
        TovTextuerImage image;
        const bool ok = image.Load(kName) == TovTextuerImage::kOk;
        benchmark::DoNotOptimize(image.GetTexture().get());
        return ok;
    }
    bool Inflate() {
        const bool ok = TovInflate(mFile.data() + TovDGFReader::kHeaderSize, mFile.size() - TovDGFReader::kHeaderSize,
                                   mInflated.data(), mInflated.size()) == kInflateOk;
        benchmark::DoNotOptimize(mInflated.data());
        return ok;
    }
    std::size_t FileSize() const { return mFile.size(); }

private:
    static constexpr const char* kName = "bench640.dgf";
    std::filesystem::path mPrevious;
    std::filesystem::path mFolder;
    std::vector<std::uint8_t> mFile;
    std::vector<unsigned char> mInflated;
    TovDirect3D mD3D;
    TovGraphicsDevice mDevice;
    TovDirect3D* mPreviousD3D = nullptr;
    TovGraphicsDevice* mPreviousDevice = nullptr;
    bool mOk = false;
};

void LoadVsInflate(benchmark::State& state, gfx::Backend backend) {
    LoadSetup setup(backend);
    if (!setup.Ok() || !setup.Load()) {
        state.SkipWithError("no device or the picture does not load");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double loadSeconds = 0, inflateSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!setup.Inflate()) {
            state.SkipWithError("inflate failed");
            break;
        }
        const auto t1 = Clock::now();
        if (!setup.Load()) {
            state.SkipWithError("load failed");
            break;
        }
        const auto t2 = Clock::now();
        inflateSeconds += std::chrono::duration<double>(t1 - t0).count();
        loadSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && inflateSeconds > 0) {
        state.counters["load_ms"] = loadSeconds * 1e3 / n;
        state.counters["inflate_ms"] = inflateSeconds * 1e3 / n;
        state.counters["ratio"] = loadSeconds / inflateSeconds;
    }
    state.counters["file_kb"] = static_cast<double>(setup.FileSize()) / 1024.0;
}

void Load(benchmark::State& state, gfx::Backend backend) {
    LoadSetup setup(backend);
    if (!setup.Ok()) {
        state.SkipWithError("no device");
        return;
    }
    for (auto _ : state) {
        if (!setup.Load()) {
            state.SkipWithError("load failed");
            break;
        }
    }
}

void Inflate(benchmark::State& state) {
    LoadSetup setup(gfx::Backend::Null);
    for (auto _ : state) {
        if (!setup.Inflate()) {
            state.SkipWithError("inflate failed");
            break;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(LoadVsInflate, OpenGL, gfx::Backend::OpenGL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(LoadVsInflate, Null, gfx::Backend::Null)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Load, OpenGL, gfx::Backend::OpenGL)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Load, Null, gfx::Backend::Null)->Unit(benchmark::kMillisecond);
BENCHMARK(Inflate)->Unit(benchmark::kMillisecond);
