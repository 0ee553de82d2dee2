/*
 * Builds the processor and system blocks of the report as CR LF lines from a
 * platform::os::SystemFacts snapshot; the one-argument overloads read the facts and hand them on.
 * Values are taken from the facts directly, or through CpuInfoValue and OsReleaseValue, which pick
 * one key out of raw text. Every outside text passes through Printable before it reaches the
 * output. Numbers are read with ReadNumber and written with TovFormat.
 */
#include "engine/log/TovSystemInfo.h"

#include "engine/log/TovFormat.h"

#include <cstdlib>

namespace {

constexpr const char* kDashes = "-------------------------------------------------------------------"; // 67

// Report values stay on their one line: control characters from outside texts are dropped.
std::string Printable(const std::string& text) {
    std::string result;
    for (char c : text) {
        // Bytes from 0x80 up are kept, so UTF-8 text passes; tabs, CR and LF are dropped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            result += c;
    }
    return result;
}

std::string Trim(const std::string& text) {
    // LF is not a blank here because callers split lines on it first; CR is, so CR LF text trims
    // cleanly. An all-blank text yields an empty string.
    const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

void AppendLine(std::string& out, const std::string& text) {
    out += text;
    out += "\r\n";
}

// Leading decimal number of text from pos on; pos moves past it. -1 when there is none.
int ReadNumber(const std::string& text, std::size_t& pos) {
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
        return -1;
    int value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // The value stops growing once it reaches 100000000, but the digits are still consumed, so
        // it stays below INT_MAX. For example, "3400.000" gives 3400 and leaves pos on the '.'.
        if (value < 100000000)
            value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return value;
}

struct FeatureWord {
    const char* word;
    std::uint32_t mask;
    bool extended;
};

constexpr FeatureWord kFeatures[] = {
    {"MMX ", 0x800000u, false},    {"SSE ", 0x2000000u, false},     {"SSE2 ", 0x4000000u, false},
    {"3DNow ", 0x80000000u, true}, {"En3DNow ", 0x40000000u, true},
};

} // namespace

bool HasCpuFeature(std::uint32_t mask, bool extended) {
    std::uint32_t edx = 0;
    if (!platform::os::CpuidEdx(extended ? 0x80000001u : 1u, edx))
        return false;
    // Every bit of the mask must be set, not just one of them.
    return (edx & mask) == mask;
}

std::string CpuInfoValue(const std::string& cpuInfoText, const std::string& key) {
    std::size_t start = 0;
    while (start < cpuInfoText.size()) {
        std::size_t end = cpuInfoText.find('\n', start);
        if (end == std::string::npos)
            end = cpuInfoText.size();
        const std::string line = cpuInfoText.substr(start, end - start);
        const std::size_t colon = line.find(':');
        // The key is compared after trimming, so a line of cpu MHz, tabs, a colon and 3400.000
        // matches "cpu MHz". Lines without a colon are skipped, and the first match wins.
        if (colon != std::string::npos && Trim(line.substr(0, colon)) == key)
            return Trim(line.substr(colon + 1));
        start = end + 1;
    }
    return std::string();
}

std::string OsReleaseValue(const std::string& osReleaseText, const std::string& key) {
    std::size_t start = 0;
    while (start < osReleaseText.size()) {
        std::size_t end = osReleaseText.find('\n', start);
        if (end == std::string::npos)
            end = osReleaseText.size();
        const std::string line = Trim(osReleaseText.substr(start, end - start));
        start = end + 1;
        // The key must begin the trimmed line and be followed at once by '=', so NAME matches
        // neither PRETTY_NAME=... nor NAMEX=....
        if (line.compare(0, key.size(), key) != 0 || line.size() <= key.size() || line[key.size()] != '=')
            continue;
        const std::string raw = line.substr(key.size() + 1);
        if (raw.empty() || (raw[0] != '"' && raw[0] != '\''))
            return raw;
        // Quoted: the text up to the matching quote, with backslash escapes in double quotes.
        const char quote = raw[0];
        std::string value;
        for (std::size_t i = 1; i < raw.size() && raw[i] != quote; ++i) {
            // Inside double quotes, a backslash makes the next character literal; a trailing
            // backslash is kept as is. A missing closing quote lets the value run to the end of
            // the line.
            if (quote == '"' && raw[i] == '\\' && i + 1 < raw.size())
                ++i;
            value += raw[i];
        }
        return value;
    }
    return std::string();
}

void AppendCpuInfo(std::string& out) {
    AppendCpuInfo(out, platform::os::ReadSystemFacts());
}

void AppendWindowsInfo(std::string& out) {
    AppendWindowsInfo(out, platform::os::ReadSystemFacts());
}

void AppendCpuInfo(std::string& out, const platform::os::SystemFacts& facts) {
    AppendLine(out, std::string("CPU  Caps") + kDashes);
    if (!facts.vendor.empty())
        AppendLine(out, "VendorID " + Printable(facts.vendor));
    std::string name = facts.brand;
    if (name.empty())
        name = CpuInfoValue(facts.cpuInfoText, "model name");
    if (!name.empty())
        AppendLine(out, "CPUName " + Printable(name));
    // A missing or non-numeric MHz value gives -1, and the clock line is then left out.
    const std::string mhzText = CpuInfoValue(facts.cpuInfoText, "cpu MHz");
    std::size_t pos = 0;
    const int mhz = ReadNumber(mhzText, pos);
    if (mhz >= 0) {
        char line[64];
        TovFormat(line, sizeof line, "CPUClock %d MHz\r\n", mhz);
        out += line;
    }
    // Feature words go on one line, each with its own trailing space; the line is ended even when
    // no word applies.
    for (const FeatureWord& feature : kFeatures) {
        const std::uint32_t edx = feature.extended ? facts.extended1Edx : facts.leaf1Edx;
        if (facts.hasCpuid && (edx & feature.mask) == feature.mask)
            out += feature.word;
    }
    out += "\r\n";
}

void AppendWindowsInfo(std::string& out, const platform::os::SystemFacts& facts) {
    AppendLine(out, std::string("Windows  Caps") + kDashes);
    std::string product = OsReleaseValue(facts.osReleaseText, "PRETTY_NAME");
    if (product.empty())
        product = OsReleaseValue(facts.osReleaseText, "NAME");
    if (!product.empty())
        AppendLine(out, Printable(product));
    if (!facts.kernelName.empty() || !facts.kernelRelease.empty())
        AppendLine(out, Printable(Trim(facts.kernelName + " " + facts.kernelRelease)));

    // The kernel release "major.minor.patch-..." stands in for the version and build numbers.
    std::size_t pos = 0;
    const int major = ReadNumber(facts.kernelRelease, pos);
    int minor = -1;
    int build = -1;
    // "6.5.0-14-generic" gives major 6, minor 5 and build 0, while "5.15" leaves build at -1. Any
    // missing part prints as 0 below.
    if (pos < facts.kernelRelease.size() && facts.kernelRelease[pos] == '.') {
        ++pos;
        minor = ReadNumber(facts.kernelRelease, pos);
        if (pos < facts.kernelRelease.size() && facts.kernelRelease[pos] == '.') {
            ++pos;
            build = ReadNumber(facts.kernelRelease, pos);
        }
    }
    char line[96];
    TovFormat(line, sizeof line, "Bulid %d Ver %d.%d\r\n", build < 0 ? 0 : build, major < 0 ? 0 : major,
              minor < 0 ? 0 : minor);
    out += line;

    if (!facts.sdlVersion.empty())
        AppendLine(out, "SDL Ver " + Printable(facts.sdlVersion));
}
