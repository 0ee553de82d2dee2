// Pack archive costs: finding a name among 5,000 entries, name lookup against the archive's size
// (100 to 100,000 entries; "ratio" compares the largest with the smallest, target within 2x), and loading a 1 MiB entry from an
// archive compared with loading the same bytes from a loose file (ratio in "pack_over_loose").

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/file/TovFileRead.h"
#include "engine/file/TovPackFileLoader.h"
#include "engine/log/TovLog.h"
#include "tools/lib/PackWriter.h"

namespace {

// Builds one scratch folder per process holding a 5,000-entry archive and a loose copy of its 1
// MiB entry, then times name lookups and loads against it. Folder() makes the folder on its first
// call, switches the current directory into it and installs its loader as the pack loader
// instance, so each benchmark calls Folder() before using relative names. SizedArchive writes
// further archives of a chosen size into the same folder, each in a loader of its own that is
// never installed. The two 1 MiB loads go through the same TovFileRead call and differ only in the
// name asked for.
constexpr int kEntries = 5000;
// 1 << 20 is 1,048,576 bytes.
constexpr std::size_t kBigSize = 1u << 20;

// Five zero-padded digits keep every name the same width, e.g. 42 gives "file00042.bin", 13
// characters plus the terminator within 16.
std::string EntryName(int i) {
    char name[16];
    std::snprintf(name, sizeof(name), "file%05d.bin", i);
    return name;
}

// One archive and one loose file in a private folder, made the current folder.
class PackBenchFolder {
public:
    PackBenchFolder() {
        TovLog::SetFileName("/dev/null", false); // lookups of missing names log; keep the figures clean
        std::random_device random;
        mPrevious = std::filesystem::current_path();
        // The random suffix keeps two runs from sharing one folder.
        mFolder = std::filesystem::temp_directory_path() / ("dw-bench-pack-" + std::to_string(random()));
        std::filesystem::create_directories(mFolder);
        // Later relative names ("std.dat", "big.bin", "sized100.dat") resolve inside this folder;
        // the destructor restores the previous current folder.
        std::filesystem::current_path(mFolder);

        std::vector<unsigned char> big(kBigSize);
        for (std::size_t i = 0; i < big.size(); ++i)
            big[i] = static_cast<unsigned char>(i * 31 + 7);
        PackWriter writer;
        // 4,999 small entries plus "big.bin" make exactly kEntries; each small entry is 16 copies
        // of the low byte of i.
        for (int i = 0; i < kEntries - 1; ++i)
            (void)writer.Add(EntryName(i), std::vector<unsigned char>(16, static_cast<unsigned char>(i)));
        (void)writer.Add("big.bin", big);
        (void)writer.WriteFile("std.dat");
        // Same bytes as "big.bin", so the two load benchmarks read equal payloads.
        std::ofstream("big_loose.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(big.data()), static_cast<std::streamsize>(big.size()));

        // The replaced instance is kept in mOld and put back by the destructor.
        mOld = TovPackFileLoader::SetInstance(&mLoader);
        // A failed registration is only reported on stderr; set-up carries on.
        if (mLoader.AddPackFile("std.dat") != TovPackFileLoader::kAddOk)
            std::fprintf(stderr, "bench_pack: archive not registered\n");
    }
    // Order matters: uninstall the loader, leave the folder, then delete it; the error_code
    // overload of remove_all does not throw.
    ~PackBenchFolder() {
        TovPackFileLoader::SetInstance(mOld);
        std::filesystem::current_path(mPrevious);
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
    }
    TovPackFileLoader& Loader() { return mLoader; }

private:
    TovPackFileLoader mLoader;
    TovPackFileLoader* mOld = nullptr;
    std::filesystem::path mFolder;
    std::filesystem::path mPrevious;
};

// Function-local static: built on the first call, destroyed at exit, shared by every benchmark in
// the file.
PackBenchFolder& Folder() {
    static PackBenchFolder folder;
    return folder;
}

void BM_FindAmong5000(benchmark::State& state) {
    TovPackFileLoader& loader = Folder().Loader();
    std::vector<std::string> names;
    // Every seventh name, 0, 7, …, 4998, gives 715 names that the loop cycles through.
    for (int i = 0; i < kEntries - 1; i += 7)
        names.push_back(EntryName(i));
    std::size_t next = 0;
    for (auto _ : state) {
        platform::fs::File handle;
        std::uint32_t size = 0;
        const int rc = loader.FindFile(names[next].c_str(), handle, size);
        benchmark::DoNotOptimize(rc);
        next = (next + 1) % names.size();
    }
}
BENCHMARK(BM_FindAmong5000);

void BM_MissAmong5000(benchmark::State& state) {
    TovPackFileLoader& loader = Folder().Loader();
    for (auto _ : state) {
        platform::fs::File handle;
        std::uint32_t size = 0;
        // A name absent from the archive, so every lookup takes the miss path, whose log goes to
        // /dev/null.
        const int rc = loader.FindFile("notthere.bin", handle, size);
        benchmark::DoNotOptimize(rc);
    }
}
BENCHMARK(BM_MissAmong5000);

// An archive of `entries` 4-byte entries in the bench folder, in a loader of its own.
struct SizedArchive {
    // Calling Folder() first puts the archive file inside the scratch folder.
    explicit SizedArchive(int entries) {
        Folder();
        const std::string file = "sized" + std::to_string(entries) + ".dat";
        PackWriter writer;
        for (int i = 0; i < entries; ++i) {
            char name[16];
            // Seven digits cover the 100,000-entry case: "f0099999.bin" fits in 16.
            std::snprintf(name, sizeof(name), "f%07d.bin", i);
            names.push_back(name);
            (void)writer.Add(name, std::vector<unsigned char>(4, static_cast<unsigned char>(i)));
        }
        (void)writer.WriteFile(file);
        // Registered only in this object's loader, so the shared instance is unaffected.
        if (loader.AddPackFile(file.c_str()) != TovPackFileLoader::kAddOk)
            std::fprintf(stderr, "bench_pack: %s not registered\n", file.c_str());
    }
    // Seconds per hit, over `rounds` lookups spread across the archive.
    double TimeHits(int rounds) const {
        const auto start = std::chrono::steady_clock::now();
        // Strides spread lookups over the archive: 100 entries give 100 / 97 + 1 = 2, 100,000 give
        // 1030 + 1 = 1031.
        const std::size_t stride = names.size() / 97 + 1;
        std::size_t next = 0;
        for (int i = 0; i < rounds; ++i) {
            platform::fs::File handle;
            std::uint32_t size = 0;
            benchmark::DoNotOptimize(loader.FindFile(names[next].c_str(), handle, size));
            next = (next + stride) % names.size();
        }
        // Mean seconds per lookup; rounds must be above zero.
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
    }
    TovPackFileLoader loader;
    std::vector<std::string> names;
};

void BM_FindHitByArchiveSize(benchmark::State& state) {
    // The archive is written before the timed loop, so its building is not measured.
    const SizedArchive archive(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    const std::size_t stride = archive.names.size() / 97 + 1;
    for (auto _ : state) {
        platform::fs::File handle;
        std::uint32_t size = 0;
        benchmark::DoNotOptimize(archive.loader.FindFile(archive.names[next].c_str(), handle, size));
        next = (next + stride) % archive.names.size();
    }
}
BENCHMARK(BM_FindHitByArchiveSize)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

// The target side by side with its yardstick: a hit among 100,000 entries against one among 100.
void BM_FindFlatness(benchmark::State& state) {
    // Both archives exist before timing starts, so each round times lookups only.
    const SizedArchive small(100);
    const SizedArchive large(100000);
    double smallSeconds = 0;
    double largeSeconds = 0;
    for (auto _ : state) {
        smallSeconds = small.TimeHits(20000);
        largeSeconds = large.TimeHits(20000);
    }
    state.counters["us_at_100"] = smallSeconds * 1e6;
    state.counters["us_at_100000"] = largeSeconds * 1e6;
    // Only the last iteration's figures remain; e.g. 0.10 µs at 100 and 0.15 µs at 100,000 give
    // 1.5, inside the 2x target.
    state.counters["ratio"] = largeSeconds / smallSeconds;
}
// Three fixed iterations, each doing 40,000 lookups.
BENCHMARK(BM_FindFlatness)->Iterations(3)->Unit(benchmark::kMillisecond);

// Keeping the return code and data pointer stops the load being optimised away; the reader is
// destroyed at each call's end.
void LoadOnce(const char* name) {
    TovFileRead reader;
    const int rc = reader.Load(name);
    benchmark::DoNotOptimize(rc);
    benchmark::DoNotOptimize(reader.GetData());
}

void BM_Load1MiBFromPack(benchmark::State& state) {
    Folder();
    for (auto _ : state)
        LoadOnce("big.bin");
    // Reported as throughput: iterations times 1,048,576 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBigSize));
}
BENCHMARK(BM_Load1MiBFromPack);

void BM_Load1MiBLoose(benchmark::State& state) {
    Folder();
    for (auto _ : state)
        LoadOnce("big_loose.bin");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBigSize));
}
BENCHMARK(BM_Load1MiBLoose);

// Both loads in turn, so the ratio compares them under the same conditions.
void BM_PackOverLooseRatio(benchmark::State& state) {
    Folder();
    using Clock = std::chrono::steady_clock;
    Clock::duration pack{}, loose{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        LoadOnce("big.bin");
        const auto t1 = Clock::now();
        LoadOnce("big_loose.bin");
        const auto t2 = Clock::now();
        pack += t1 - t0;
        loose += t2 - t1;
    }
    state.counters["pack_over_loose"] =
        loose.count() > 0 ? static_cast<double>(pack.count()) / static_cast<double>(loose.count()) : 0.0;
}
BENCHMARK(BM_PackOverLooseRatio);

} // namespace
