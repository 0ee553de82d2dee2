// Every input the fuzzers once broke a reader with, fed through the same harness again in the ordinary
// build, so a fixed fault stays fixed without clang or a fuzzing run. A reproducer's name begins with the
// verdict the mended reader gives it ("refused-" or "accepted-"), so a replay that no longer crashes but
// reads the input the wrong way fails too.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzHarnesses.h"
#include "tools/lib/HostFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRegressions = fs::path(DW_SOURCE_DIR) / "fuzz" / "regressions";

const char* Name(FuzzVerdict verdict) {
    return verdict == FuzzVerdict::kAccepted ? "accepted" : "refused";
}

// The verdict a reproducer's file name records; none without a known prefix.
std::optional<FuzzVerdict> RecordedVerdict(std::string_view fileName) {
    if (fileName.starts_with("refused-"))
        return FuzzVerdict::kRefused;
    if (fileName.starts_with("accepted-"))
        return FuzzVerdict::kAccepted;
    return std::nullopt;
}

// What each reader makes of an empty and of a one-byte (zero) input: the text readers take both (the script
// parser and the interpreter's container only the empty one), the binary ones refuse both.
struct TinyInputCase {
    const char* harness;
    FuzzVerdict empty;
    FuzzVerdict oneByte;
};

const TinyInputCase kTinyInputs[] = {
    {"pack", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"scr", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"datafile", FuzzVerdict::kAccepted, FuzzVerdict::kAccepted},
    {"dgf", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"spr", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"faf", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"spritetable", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"map", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"registrysave", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"stateblock", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"settings", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"gameconfig", FuzzVerdict::kAccepted, FuzzVerdict::kAccepted},
    {"wave", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"ogg", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"registryini", FuzzVerdict::kAccepted, FuzzVerdict::kAccepted},
    {"sjis", FuzzVerdict::kAccepted, FuzzVerdict::kAccepted},
    {"logformat", FuzzVerdict::kRefused, FuzzVerdict::kAccepted},
    {"advinterpreter", FuzzVerdict::kAccepted, FuzzVerdict::kRefused},
    {"portrait", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"flydata", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"version", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"settingsfile", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"mazemap", FuzzVerdict::kRefused, FuzzVerdict::kRefused},
    {"headlessinput", FuzzVerdict::kAccepted, FuzzVerdict::kRefused},
};

TEST(FuzzRegressionTest, EveryHarnessGivesItsVerdictOnAnEmptyAndAOneByteInput) {
    const std::uint8_t one = 0x00;
    ASSERT_EQ(std::size(kTinyInputs), FuzzHarnessTable().size()) << "every harness has its row";
    for (const TinyInputCase& c : kTinyInputs) {
        const FuzzHarness* harness = FindFuzzHarness(c.harness);
        ASSERT_NE(harness, nullptr) << c.harness;
        EXPECT_STREQ(Name(harness->run(nullptr, 0)), Name(c.empty)) << c.harness << ", empty";
        EXPECT_STREQ(Name(harness->run(&one, 1)), Name(c.oneByte)) << c.harness << ", one byte";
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

TEST(FuzzRegressionTest, EveryKeptReproducerGetsTheVerdictItsNameRecords) {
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
            const std::optional<FuzzVerdict> recorded = RecordedVerdict(entry.path().filename().string());
            const FuzzVerdict verdict = harness.run(bytes.data(), bytes.size());
            if (recorded) {
                EXPECT_STREQ(Name(verdict), Name(*recorded));
            } else {
                ADD_FAILURE() << "the name records no verdict (refused- or accepted-)";
            }
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

} // namespace
