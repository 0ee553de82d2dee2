/*
 * Gathers machine facts without interpreting them: on x86 it reads the CPUID vendor, feature words
 * and brand, then copies two small text files, takes uname's kernel name and release, and formats
 * the linked SDL version. Each source that fails leaves its field at the default, so a partial
 * SystemFacts is still returned.
 */
#include "platform/os/SystemFacts.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#define DW_HAS_CPUID 1
#else
#define DW_HAS_CPUID 0
#endif

namespace platform::os {

namespace {

constexpr std::size_t kMaxFileText = 64 * 1024;

std::string ReadSmallTextFile(const char* path) {
    std::string text;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return text;
    char buffer[4096];
    // Reads 4 KiB chunks until the text reaches 64 KiB or the file ends; a short read can leave
    // the last chunk passing the limit, hence the cut after.
    while (text.size() < kMaxFileText) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        if (got == 0)
            break;
        text.append(buffer, got);
    }
    std::fclose(file);
    if (text.size() > kMaxFileText)
        text.resize(kMaxFileText);
    return text;
}

std::string TrimSpaces(const std::string& text) {
    // Only blanks are trimmed; an all-blank text gives an empty string.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

#if DW_HAS_CPUID
bool Cpuid(std::uint32_t leaf, unsigned int (&regs)[4]) {
    return __get_cpuid(leaf, &regs[0], &regs[1], &regs[2], &regs[3]) != 0;
}
#endif

} // namespace

bool CpuidEdx(std::uint32_t leaf, std::uint32_t& edx) {
    // Zeroed first so a failed or unsupported query reports 0.
    edx = 0;
#if DW_HAS_CPUID
    unsigned int regs[4] = {};
    if (!Cpuid(leaf, regs))
        return false;
    edx = regs[3];
    return true;
#else
    static_cast<void>(leaf);
    return false;
#endif
}

SystemFacts ReadSystemFacts() {
    SystemFacts facts;
#if DW_HAS_CPUID
    unsigned int regs[4] = {};
    if (Cpuid(0, regs)) {
        facts.hasCpuid = true;
        char vendor[13] = {};
        // The vendor's twelve characters come from EBX, EDX, ECX in that order, with the
        // thirteenth byte left as terminator.
        std::memcpy(vendor, &regs[1], 4);
        std::memcpy(vendor + 4, &regs[3], 4);
        std::memcpy(vendor + 8, &regs[2], 4);
        facts.vendor = vendor;
        CpuidEdx(1, facts.leaf1Edx);
        CpuidEdx(0x80000001u, facts.extended1Edx);
        char brand[49] = {};
        bool haveBrand = true;
        // Three leaves of 16 bytes fill brand[0..47]; a missing leaf stops the loop and leaves
        // brand empty.
        for (unsigned int i = 0; i < 3 && haveBrand; ++i) {
            unsigned int part[4] = {};
            haveBrand = Cpuid(0x80000002u + i, part);
            std::memcpy(brand + i * 16, part, sizeof part);
        }
        if (haveBrand)
            facts.brand = TrimSpaces(brand);
    }
#endif
    facts.cpuInfoText = ReadSmallTextFile("/proc/cpuinfo");
    facts.osReleaseText = ReadSmallTextFile("/etc/os-release");
    if (facts.osReleaseText.empty())
        facts.osReleaseText = ReadSmallTextFile("/usr/lib/os-release");
    struct utsname names {};
    if (uname(&names) == 0) {
        facts.kernelName = names.sysname;
        facts.kernelRelease = names.release;
    }
    SDL_version version;
    SDL_GetVersion(&version);
    facts.sdlVersion =
        std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
    return facts;
}

} // namespace platform::os
