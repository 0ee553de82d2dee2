// sampledata: builds the sample data set from the text sources of data-src/ into the packs
// "event.dat", "std.dat", "etc.dat" and the loose files beside them.
//
//   sampledata SOURCE_DIR OUT_DIR [--manifest FILE] [--jobs N]
//
// A fault in the manifest or a recipe stops the build with "SOURCE/FILE:LINE: reason" and exit code 1;
// nothing is written then. Wrong arguments give exit code 2.

#include "tools/lib/HostFile.h"
#include "tools/lib/PackWriter.h"
#include "tools/sampledata/SampleManifest.h"
#include "tools/sampledata/SampleRecipes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed seconds since a time point, taken from steady_clock so a change to the wall clock cannot
// skew the stage timings.
double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A jobs value of 0 means no --jobs was given, and main then sizes the pool from UsableCores.
struct Options {
    std::string sourceDir;
    std::string outDir;
    std::string manifest = SampleManifest::kFileName;
    unsigned jobs = 0;
};

// The cores this process may run on (a build limited with taskset gets that many threads).
unsigned UsableCores() {
    // A pid of 0 asks for this process's own affinity mask; if that fails or counts no CPU,
    // hardware_concurrency is used, and since it may report 0 the result is raised to 1.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// Flags may come before, between or after the two positional paths; for example "src out --jobs 4"
// gives sourceDir "src", outDir "out" and jobs 4.
bool ParseArguments(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag given as the last argument has no value, so it falls through to the next branch
        // and is rejected as an unknown "--" argument.
        if ((arg == "--manifest" || arg == "--jobs") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--manifest") {
                options.manifest = value;
            } else {
                // atoi returns 0 for text that is not a number, so "--jobs abc" is refused just
                // like "--jobs 0".
                options.jobs = static_cast<unsigned>(std::atoi(value.c_str()));
                if (options.jobs == 0)
                    return false;
            }
        } else if (arg.starts_with("--")) {
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2)
        return false;
    options.sourceDir = positional[0];
    options.outDir = positional[1];
    return true;
}

int Fail(const Options& options, const SampleError& error) {
    // With a trailing slash, as in "data-src/", filename() is empty, so the name is taken from the
    // parent path and the prefix still reads "data-src".
    std::string folder = std::filesystem::path(options.sourceDir).lexically_normal().filename().string();
    if (folder.empty())
        folder = std::filesystem::path(options.sourceDir).lexically_normal().parent_path().filename().string();
    std::fprintf(stderr, "%s/%s:%d: %s\n", folder.c_str(), error.file.c_str(), error.line, error.reason.c_str());
    return 1;
}

// Writes beside the target first, so that a reader never sees half a file.
bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
    // The temporary file sits in the same directory as the target, so the rename below stays on
    // one file system.
    const std::string temporary = path + ".part";
    if (!WriteHostFile(temporary, bytes))
        return false;
    std::error_code ec;
    // The error_code overload reports a failed rename through the return value instead of
    // throwing.
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::fprintf(stderr, "usage: sampledata SOURCE_DIR OUT_DIR [--manifest FILE] [--jobs N]\n");
        return 2;
    }
    const auto start = Clock::now();

    auto stage = Clock::now();
    SampleManifest manifest;
    SampleError error;
    if (!manifest.Read(options.sourceDir, options.manifest, error))
        return Fail(options, error);
    std::printf("manifest: %zu files in %.2f s\n", manifest.Entries().size(), Seconds(stage));

    stage = Clock::now();
    const auto& entries = manifest.Entries();
    // Each slot is written only by the thread that claimed its index, so these vectors need no
    // lock. failed holds char rather than bool because std::vector<bool> packs bits, and writes
    // from two threads to neighbouring entries would touch the same byte.
    std::vector<std::vector<unsigned char>> made(entries.size());
    std::vector<SampleError> faults(entries.size());
    std::vector<char> failed(entries.size(), 0);
    // kindSeconds is the only container that all workers update, which is why it has kindMutex.
    std::map<std::string, double> kindSeconds;
    std::mutex kindMutex;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    const SampleRecipes recipes(options.sourceDir, manifest);
    // The pool is capped at the entry count: 3 entries on 8 usable cores give 3 threads, and an
    // empty manifest still gives 1.
    const unsigned jobs =
        std::max(1u, std::min<unsigned>(options.jobs ? options.jobs : UsableCores(),
                                        static_cast<unsigned>(std::max<std::size_t>(entries.size(), 1))));
    const auto work = [&] {
        // The fetch-add on next hands each index to exactly one thread, in rising order. After
        // stop is set no new index is claimed, but entries already in progress run to the end.
        for (std::size_t i = next++; i < entries.size() && !stop; i = next++) {
            const auto begun = Clock::now();
            failed[i] = recipes.Make(entries[i], made[i], faults[i]) ? 0 : 1;
            if (failed[i])
                stop = true;
            const double took = Seconds(begun);
            std::lock_guard lock(kindMutex);
            kindSeconds[entries[i].kind] += took;
        }
    };
    std::vector<std::thread> pool;
    // The count starts at 1 because the main thread is the last worker, through the call below.
    for (unsigned t = 1; t < jobs; ++t)
        pool.emplace_back(work);
    work();
    for (auto& thread : pool)
        thread.join();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (failed[i])
            return Fail(options, faults[i]); // the first fault in manifest order, whatever the thread timing
    std::printf("files: %.2f s on %u threads\n", Seconds(stage), jobs);
    for (const auto& [kind, seconds] : kindSeconds)
        std::printf("  %-12s %.2f s of work\n", kind.c_str(), seconds);

    // Writing starts only after every entry has been made, so a recipe fault leaves the output
    // directory untouched.
    stage = Clock::now();
    std::filesystem::create_directories(options.outDir);
    // The three packs are seeded so each one is written even when no entry names it; any other
    // pack name creates a further archive through operator[].
    std::map<std::string, std::vector<std::size_t>> packs = {{"event.dat", {}}, {"std.dat", {}}, {"etc.dat", {}}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].pack == "loose") {
            if (!WriteWhole(options.outDir + "/" + entries[i].name, made[i])) {
                std::fprintf(stderr, "sampledata: cannot write %s/%s\n", options.outDir.c_str(),
                             entries[i].name.c_str());
                return 1;
            }
        } else {
            packs[entries[i].pack].push_back(i);
        }
    }
    for (auto& [pack, members] : packs) {
        // Sorted by stored name: the archive does not depend on the manifest's order.
        std::sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
            return SampleManifest::Lowered(entries[a].name) < SampleManifest::Lowered(entries[b].name);
        });
        PackWriter writer;
        for (std::size_t i : members) {
            // The bytes are moved into the writer, so made[i] must not be read after this.
            if (writer.Add(entries[i].name, std::move(made[i])) != PackWriter::kOk) {
                std::fprintf(stderr, "sampledata: %s refuses %s: %s\n", pack.c_str(), entries[i].name.c_str(),
                             writer.LastError().c_str());
                return 1;
            }
        }
        std::vector<unsigned char> bytes;
        // If Build fails, the || skips WriteWhole, so no archive is written for that pack.
        if (writer.Build(bytes) != PackWriter::kOk || !WriteWhole(options.outDir + "/" + pack, bytes)) {
            std::fprintf(stderr, "sampledata: cannot write %s/%s\n", options.outDir.c_str(), pack.c_str());
            return 1;
        }
        std::printf("%s: %zu files, %zu bytes\n", pack.c_str(), members.size(), bytes.size());
    }
    std::printf("packs: %.2f s\n", Seconds(stage));
    std::printf("total: %.2f s\n", Seconds(start));
    return 0;
}
