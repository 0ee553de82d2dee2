#pragma once
// The processor and operating-system blocks of the system-information report, in the report's layout
// (CR LF lines), filled with this machine's facts: CPUID and /proc/cpuinfo for the processor,
// /etc/os-release and uname for the system, the SDL version where the report names the DirectX version.
// Safe from any thread.

#include "platform/os/SystemFacts.h"

#include <cstdint>
#include <string>

// True when the processor has CPUID and every bit of mask is set in EDX of leaf 1 (or of leaf 0x80000001
// when extended).
bool HasCpuFeature(std::uint32_t mask, bool extended);

void AppendCpuInfo(std::string& out);
void AppendWindowsInfo(std::string& out);

// The same texts from given facts.
void AppendCpuInfo(std::string& out, const platform::os::SystemFacts& facts);
void AppendWindowsInfo(std::string& out, const platform::os::SystemFacts& facts);

// The value of the first "key : value" line of /proc/cpuinfo text with that key; empty when none.
std::string CpuInfoValue(const std::string& cpuInfoText, const std::string& key);
// The value of key in os-release text, quotes and escapes removed; empty when none.
std::string OsReleaseValue(const std::string& osReleaseText, const std::string& key);
