// Every tool answers --help with its usage on standard output, the exit codes included, and exit 0.
#include "tests/support/ToolRun.h"

#include <string>

using ToolHelp = ToolRun;

TEST_F(ToolHelp, HelpPrintsTheUsageWithTheExitCodes) {
    for (const char* tool : {"tovpack", "tovscr", "tovsave", "dgfconv", "sprtool", "maptool", "worldtrace"}) {
        SCOPED_TRACE(tool);
        const auto help = Run(tool, {"--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out.rfind(std::string("usage: ") + tool + " ", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("exit codes: 0 "), std::string::npos) << help.out;
        EXPECT_NE(help.out.find(", 2 wrong command line\n"), std::string::npos) << help.out;
        EXPECT_TRUE(help.err.empty()) << help.err;
        // A wrong command line still gets the usage on standard error, with 2.
        const auto wrong = Run(tool, {"--no-such-option"});
        EXPECT_EQ(wrong.exitCode, 2);
        EXPECT_TRUE(wrong.out.empty()) << wrong.out;
        EXPECT_NE(wrong.err.find("usage: "), std::string::npos) << wrong.err;
    }
}
