// The libFuzzer entry. The environment variable DW_FUZZ_HARNESS names the harness to run; "list" prints
// every harness name, one per line, and exits.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzHarnesses.h"

namespace {

const FuzzHarness* gHarness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("DW_FUZZ_HARNESS");
    if (name != nullptr && std::string_view(name) == "list") {
        for (const FuzzHarness& harness : FuzzHarnessTable())
            std::printf("%s\n", harness.name);
        std::exit(0);
    }
    gHarness = name != nullptr ? FindFuzzHarness(name) : nullptr;
    if (gHarness == nullptr) {
        std::fprintf(stderr, "dwfuzz: set DW_FUZZ_HARNESS to a harness name (DW_FUZZ_HARNESS=list shows them)\n");
        std::exit(2);
    }
    return 0;
}

// libFuzzer keeps only inputs whose entry returns 0; a refused input still adds its coverage.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(gHarness->run(data, size));
    return 0;
}
