// Every input the fuzzers once broke a reader with, fed through the same harness again in the ordinary
// build, so a fixed fault stays fixed without clang or a fuzzing run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzHarnesses.h"
#include "tools/lib/HostFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRegressions = fs::path(DW_SOURCE_DIR) / "fuzz" / "regressions";

TEST(FuzzRegressionTest, EveryHarnessTakesAnEmptyAndAOneByteInput) {
    const std::uint8_t one = 0x00;
    for (const FuzzHarness& harness : FuzzHarnessTable()) {
        EXPECT_EQ(harness.run(nullptr, 0), 0) << harness.name;
        EXPECT_EQ(harness.run(&one, 1), 0) << harness.name;
    }
}

TEST(FuzzRegressionTest, EveryRegressionFolderNamesAHarness) {
    if (!fs::exists(kRegressions))
        GTEST_SKIP() << "no regressions kept yet";
    for (const auto& entry : fs::directory_iterator(kRegressions)) {
        if (entry.is_directory()) {
            EXPECT_NE(FindFuzzHarness(entry.path().filename().string()), nullptr) << entry.path();
        }
    }
}

TEST(FuzzRegressionTest, EveryKeptReproducerIsRefusedCleanly) {
    int replayed = 0;
    for (const FuzzHarness& harness : FuzzHarnessTable()) {
        const fs::path folder = kRegressions / harness.name;
        if (!fs::is_directory(folder))
            continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename() == "README.md")
                continue;
            std::vector<unsigned char> bytes;
            ASSERT_TRUE(ReadHostFile(entry.path().string(), bytes)) << entry.path();
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(harness.run(bytes.data(), bytes.size()), 0);
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

} // namespace
