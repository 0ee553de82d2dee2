// worldtrace on a generated data folder: the trace's lines, one end line per day, the same run for the
// same seed (through the tick or the time advance), and the command lines it refuses.

#include "tests/support/BehaviourWorld.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Each test gets a data folder holding the travel config and twenty copies of one open map.
class WorldtraceTest : public ToolRun {
protected:
    void SetUp() override {
        ToolRun::SetUp();
        // The config is built with the shared travel time from the behaviour tests.
        Write("data/game_config.txt", testsupport::TravelConfig(behaviourtest::TravelTime));
        const MapImage map = behaviourtest::OpenMap();
        for (int i = 0; i < 20; ++i) {
            char name[32];
            // %02d gives the names m00.map to m19.map.
            std::snprintf(name, sizeof name, "data/m%02d.map", i);
            Write(name, map.ToBytes());
        }
    }

    // getline strips each newline, and a final newline yields no empty last entry.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(WorldtraceTest, TracesTheChosenObjectsAndEndsEachDay) {
    // Two days, tracing objects 180 and 288 only.
    const auto result = Run("worldtrace", {"--seed", "7", "--days", "2", "--ids", "180,288", "--data", "data"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_GT(lines.size(), 4u);
    // The first report of a day shows every traced object where the day start put it.
    EXPECT_EQ(lines[0], "0 180 3 9 13 0");
    // A prefix test picks out the end lines; the first six characters keep "end ", the day and the
    // space after it, e.g. "end 0 " for the first day.
    std::vector<std::string> ends;
    for (const std::string& line : lines) {
        if (line.rfind("end ", 0) == 0) {
            ends.push_back(line.substr(0, 6));
            continue;
        }
        // Every other line must hold exactly six integers; only the id and the frame are checked:
        // the id must be one given to --ids and the frame lie in [0, 72000).
        int frame = 0, id = 0, place = 0, x = 0, y = 0, step = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d %d %d %d", &frame, &id, &place, &x, &y, &step), 6) << line;
        EXPECT_TRUE(id == 180 || id == 288) << line;
        EXPECT_GE(frame, 0);
        EXPECT_LT(frame, 72000);
    }
    // Exactly one end line per day, in day order.
    EXPECT_EQ(ends, (std::vector<std::string>{"end 0 ", "end 1 "}));
}

// Two runs with seed 11 must match each other and the --advance run, while seed 12 must differ, so
// the output does depend on the seed.
TEST_F(WorldtraceTest, TheSameSeedGivesTheSameRunThroughTheTickOrTheAdvance) {
    const std::vector<std::string> args = {"--seed", "11", "--days", "1", "--ids", "248,266", "--data", "data"};
    const auto first = Run("worldtrace", args);
    const auto second = Run("worldtrace", args);
    std::vector<std::string> advanced = args;
    advanced.push_back("--advance");
    const auto third = Run("worldtrace", advanced);
    const auto other = Run("worldtrace", {"--seed", "12", "--days", "1", "--ids", "248,266", "--data", "data"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.out, third.out);
    EXPECT_NE(first.out, other.out);
}

TEST_F(WorldtraceTest, RefusesBadCommandLines) {
    // Each refused form exits 2 with text naming its problem; only a data folder that cannot be
    // entered is a run failure with exit 1.
    ExpectRefused(
        "worldtrace",
        {
            {"no days", {"--seed", "1"}, 2, "--seed and --days are required"},
            {"days not a number", {"--seed", "1", "--days", "x"}, 2, "number of days"},
            {"no days at all", {"--seed", "1", "--days", "0"}, 2, "number of days"},
            {"bad ids", {"--seed", "1", "--days", "1", "--ids", "4,a"}, 2, "ids"},
            {"unknown option", {"--seed", "1", "--days", "1", "--fast"}, 2, "--fast"},
            {"missing folder", {"--seed", "1", "--days", "1", "--data", "nope"}, 1, "cannot enter the data folder"},
        });
}

} // namespace
