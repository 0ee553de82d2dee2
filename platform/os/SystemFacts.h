#pragma once
// Raw facts about this machine for the system-information texts: CPUID registers and strings, the text
// of /proc/cpuinfo and /etc/os-release, uname, and the SDL version. Nothing is interpreted here; the
// engine turns the facts into its report. Safe from any thread.

#include <cstdint>
#include <string>

namespace platform::os {

struct SystemFacts {
    bool hasCpuid = false;
    std::uint32_t leaf1Edx = 0;     // CPUID leaf 1, EDX (0 when not available)
    std::uint32_t extended1Edx = 0; // CPUID leaf 0x80000001, EDX (0 when not available)
    std::string vendor;             // CPUID leaf 0, e.g. "GenuineIntel"
    std::string brand;              // CPUID leaves 0x80000002-4, blanks trimmed
    std::string cpuInfoText;        // /proc/cpuinfo, cut at 64 KiB
    std::string osReleaseText;      // /etc/os-release (else /usr/lib/os-release), cut at 64 KiB
    std::string kernelName;         // uname sysname, e.g. "Linux"
    std::string kernelRelease;      // uname release, e.g. "6.1.0-18-amd64"
    std::string sdlVersion;         // "major.minor.patch" of the SDL library in use
};

SystemFacts ReadSystemFacts();

// EDX of a CPUID leaf; false when the processor has no CPUID or does not offer that leaf.
bool CpuidEdx(std::uint32_t leaf, std::uint32_t& edx);

} // namespace platform::os
