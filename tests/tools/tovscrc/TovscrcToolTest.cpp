// tovscrc on the command line: its three forms, its exit codes, nothing written on an error, and
// every hand-written sample script surviving a dump and a recompile byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/script/TovScriptFile.h"
#include "tests/support/ToolRun.h"

using Tovscrc = ToolRun;

// Each of the three forms is run once: with no option the output goes beside the source with the
// .txt swapped for .scr, -o names the single output, and -d writes every input into the folder
// under its own stem.
TEST_F(Tovscrc, CompilesToTheDefaultNameToONameAndIntoAFolder) {
    Write("adv0001.txt", std::string("Wait 3\nEnd\n"));
    Write("adv0002.txt", std::string("Message 0 0 0 \"\" \"\" \"event 2\"\nEnd\n"));
    ASSERT_EQ(Run("tovscrc", {"adv0001.txt"}).exitCode, 0);
    ASSERT_EQ(Run("tovscrc", {"-o", "other.scr", "adv0001.txt"}).exitCode, 0);
    std::filesystem::create_directories(mFolder / "out");
    ASSERT_EQ(Run("tovscrc", {"-d", "out", "adv0001.txt", "adv0002.txt"}).exitCode, 0);

    // Every output must load as a compiled script with two records, one for each source line: the
    // Wait or Message, then End.
    for (const char* name : {"adv0001.scr", "other.scr", "out/adv0001.scr", "out/adv0002.scr"}) {
        SCOPED_TRACE(name);
        const auto bytes = ReadBytes(name);
        TovScriptFile script;
        ASSERT_EQ(script.LoadFromMemory(bytes.data(), bytes.size(), name), TovScriptFile::kOk);
        EXPECT_EQ(script.GetRecordCount(), 2);
    }
    // The dump prints text identical to the adv0002 source, so a Message with empty quoted fields
    // comes back unchanged.
    const auto dumped = Run("tovscrc", {"--dump", "out/adv0002.scr"});
    EXPECT_EQ(dumped.exitCode, 0);
    EXPECT_EQ(dumped.out, "Message 0 0 0 \"\" \"\" \"event 2\"\nEnd\n");
}

TEST_F(Tovscrc, ErrorsWriteNothingAndUsageIsCodeTwo) {
    Write("good.txt", std::string("End\n"));
    Write("bad.txt", std::string("Wait 1\nLabel a\nLabel a\nEnd\n"));
    std::filesystem::create_directories(mFolder / "out");
    const auto failed = Run("tovscrc", {"-d", "out", "good.txt", "bad.txt"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("bad.txt:3: label 'a' given twice"), std::string::npos) << failed.err;
    EXPECT_TRUE(std::filesystem::is_empty(mFolder / "out"));
    // Nor is anything written beside the failing source.
    EXPECT_FALSE(std::filesystem::exists(mFolder / "bad.scr"));

    // A source that draws only a warning still compiles with exit 0; the warning carries file and
    // line like an error.
    Write("warn.txt", std::string("Wait 1\n"));
    const auto warned = Run("tovscrc", {"warn.txt"});
    EXPECT_EQ(warned.exitCode, 0);
    EXPECT_NE(warned.err.find("warn.txt:1: warning:"), std::string::npos) << warned.err;

    // Command-line mistakes exit 2 with the usage text; an unreadable input or a dump of a file
    // that is not a compiled script exits 1 with its own message.
    ExpectRefused("tovscrc", {
                                 {"no arguments", {}, 2, "usage"},
                                 {"-o without input", {"-o", "x.scr"}, 2, "usage"},
                                 {"-d without input", {"-d", "out"}, 2, "usage"},
                                 {"unknown option", {"--fast", "good.txt"}, 2, "usage"},
                                 {"missing source", {"none.txt"}, 1, "cannot read none.txt"},
                                 {"dump of a source", {"--dump", "good.txt"}, 1, "not a readable compiled script"},
                             });
}

// The sources compile in one run and their dumps in another (a tool process costs a tenth of a second
// on a busy machine); each compiled sample is dumped by a run of its own.
TEST_F(Tovscrc, EverySampleSourceDumpsAndRecompilesToTheSameBytes) {
    // The samples are read in place from the source tree; only .txt entries count, and at least
    // five must be found, so an emptied or moved folder cannot pass unnoticed.
    const std::filesystem::path folder = std::filesystem::path(DW_SOURCE_DIR) / "data-src" / "scripts";
    std::vector<std::string> sources;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt")
            sources.push_back(entry.path().string());
    }
    ASSERT_GE(sources.size(), 5u);
    std::filesystem::create_directories(mFolder / "scr");
    std::filesystem::create_directories(mFolder / "dump");
    std::filesystem::create_directories(mFolder / "again");
    // All samples compile in a single -d run whose standard error must be empty, so no sample may
    // fail or even warn.
    std::vector<std::string> arguments = {"-d", "scr"};
    arguments.insert(arguments.end(), sources.begin(), sources.end());
    const auto compiled = Run("tovscrc", arguments);
    ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
    EXPECT_TRUE(compiled.err.empty()) << compiled.err;

    // The dumps are saved under dump/ by stem and then recompiled together into again/.
    std::vector<std::string> dumps = {"-d", "again"};
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        const std::string name = std::filesystem::path(source).stem().string();
        // The compiled name is the source stem plus .scr, as the -d form writes it.
        const auto dumped = Run("tovscrc", {"--dump", "scr/" + name + ".scr"});
        ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
        Write("dump/" + name + ".txt", dumped.out);
        dumps.push_back("dump/" + name + ".txt");
    }
    const auto again = Run("tovscrc", dumps);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        const std::string name = std::filesystem::path(source).stem().string();
        // Equal bytes in again/ and scr/ show that the dump keeps everything the compiler writes.
        EXPECT_EQ(ReadBytes("again/" + name + ".scr"), ReadBytes("scr/" + name + ".scr"));
    }
}
