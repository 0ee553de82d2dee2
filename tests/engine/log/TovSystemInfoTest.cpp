/*
 * Checks the text blocks that AppendCpuInfo and AppendWindowsInfo build from
 * platform::os::SystemFacts, and the os-release parsing done by OsReleaseValue. Most tests fill in
 * the facts by hand, so the expected text can be exact. The last test reads this machine and
 * checks only the layout.
 */
#include "engine/log/TovSystemInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A header is the block name, two blanks, Caps, 67 dashes and CRLF: for CPU that is 3 + 2 + 4 + 67
// + 2 = 78 bytes.
const std::string kCpuHeader = "CPU  Caps-------------------------------------------------------------------\r\n";
const std::string kWindowsHeader =
    "Windows  Caps-------------------------------------------------------------------\r\n";

platform::os::SystemFacts SampleFacts() {
    platform::os::SystemFacts facts;
    facts.hasCpuid = true;
    facts.vendor = "GenuineIntel";
    facts.brand = "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz";
    // These are bits 23, 25 and 26 of the feature word.
    facts.leaf1Edx = 0x800000u | 0x2000000u | 0x4000000u; // MMX, SSE, SSE2
    facts.extended1Edx = 0;
    // The model name and the second processor's clock differ from the other facts, so the output
    // shows which source wins.
    facts.cpuInfoText = "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Some Other Name\n"
                        "cpu MHz\t\t: 1799.998\ncache size\t: 6144 KB\n\nprocessor\t: 1\ncpu MHz\t\t: 900.000\n";
    facts.osReleaseText = "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n";
    facts.kernelName = "Linux";
    facts.kernelRelease = "6.1.0-18-amd64";
    facts.sdlVersion = "2.26.5";
    return facts;
}

TEST(TovSystemInfo, LayoutHeadersHaveTwoBlanksAnd67Dashes) {
    EXPECT_EQ(kCpuHeader.size(), 3 + 2 + 4 + 67 + 2u);
    std::string cpu;
    AppendCpuInfo(cpu, platform::os::SystemFacts{});
    EXPECT_EQ(cpu.substr(0, kCpuHeader.size()), kCpuHeader);
    std::string os;
    AppendWindowsInfo(os, platform::os::SystemFacts{});
    EXPECT_EQ(os.substr(0, kWindowsHeader.size()), kWindowsHeader);
}

TEST(TovSystemInfo, CpuBlockFromFacts) {
    std::string out = "before\r\n";
    AppendCpuInfo(out, SampleFacts());
    // The block is appended after the existing text. The clock is the first processor's 1799.998
    // cut down to 1799, and every feature name is followed by a blank.
    EXPECT_EQ(out, "before\r\n" + kCpuHeader +
                       "VendorID GenuineIntel\r\n"
                       "CPUName Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\r\n"
                       "CPUClock 1799 MHz\r\n"
                       "MMX SSE SSE2 \r\n");
}

TEST(TovSystemInfo, CpuBlockFallsBackToCpuInfoNameAndAmdWords) {
    platform::os::SystemFacts facts = SampleFacts();
    // With no brand string, the name comes from the model name line in cpuinfo. Bits 31 and 30 of
    // the extended word add the two AMD names after MMX.
    facts.brand.clear();
    facts.leaf1Edx = 0x800000u;
    facts.extended1Edx = 0x80000000u | 0x40000000u;
    std::string out;
    AppendCpuInfo(out, facts);
    EXPECT_NE(out.find("CPUName Some Other Name\r\n"), std::string::npos);
    EXPECT_NE(out.find("\r\nMMX 3DNow En3DNow \r\n"), std::string::npos);
}

TEST(TovSystemInfo, ProcessorWithoutCpuidGivesEmptyFeatureLine) {
    platform::os::SystemFacts facts;
    facts.leaf1Edx = 0xffffffffu; // ignored without CPUID
    std::string out;
    AppendCpuInfo(out, facts);
    // Without CPUID, the vendor, name and clock lines are left out and the feature line is empty.
    EXPECT_EQ(out, kCpuHeader + "\r\n");
}

TEST(TovSystemInfo, SystemBlockFromFacts) {
    std::string out;
    AppendWindowsInfo(out, SampleFacts());
    // Ver is the first two numbers of the kernel release and Bulid is the third, so 6.1.0-18-amd64
    // gives Ver 6.1 and Bulid 0.
    EXPECT_EQ(out, kWindowsHeader + "Debian GNU/Linux 12 (bookworm)\r\n"
                                    "Linux 6.1.0-18-amd64\r\n"
                                    "Bulid 0 Ver 6.1\r\n"
                                    "SDL Ver 2.26.5\r\n");
}

TEST(TovSystemInfo, SystemBlockWithMissingFactsKeepsVersionLine) {
    platform::os::SystemFacts facts;
    facts.kernelRelease = "5.15.133";
    std::string out;
    AppendWindowsInfo(out, facts);
    // With no OS name, kernel name or SDL version, only the release and its version line remain;
    // 5.15.133 gives Bulid 133.
    EXPECT_EQ(out, kWindowsHeader + "5.15.133\r\nBulid 133 Ver 5.15\r\n");
}

TEST(TovSystemInfo, OsReleaseValuesUnquotedAndControlCharactersDropped) {
    const std::string text = "A=plain\nB='single quoted'\nC=\"with \\\"escape\\\"\"\n  D=\"trimmed\"\nAB=wrong\n";
    EXPECT_EQ(OsReleaseValue(text, "A"), "plain");
    EXPECT_EQ(OsReleaseValue(text, "B"), "single quoted");
    EXPECT_EQ(OsReleaseValue(text, "C"), "with \"escape\"");
    EXPECT_EQ(OsReleaseValue(text, "D"), "trimmed");
    EXPECT_EQ(OsReleaseValue(text, "E"), "");
    platform::os::SystemFacts facts;
    facts.osReleaseText = "PRETTY_NAME=\"Evil\rName\"\n";
    std::string out;
    AppendWindowsInfo(out, facts);
    // The \r inside the value is dropped, so it cannot break the CRLF line layout.
    EXPECT_NE(out.find("\r\nEvilName\r\n"), std::string::npos);
}

TEST(TovSystemInfo, ThisMachineGivesBothBlocks) {
    std::string out;
    AppendCpuInfo(out);
    AppendWindowsInfo(out);
    EXPECT_EQ(out.find(kCpuHeader), 0u);
    EXPECT_NE(out.find(kWindowsHeader), std::string::npos);
    EXPECT_NE(out.find("\r\nSDL Ver "), std::string::npos);
#if defined(__x86_64__)
    EXPECT_TRUE(HasCpuFeature(0x800000u | 0x2000000u | 0x4000000u, false)); // every x86-64 has MMX/SSE/SSE2
#endif
}

} // namespace
