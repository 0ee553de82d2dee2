// The spawn file reader: header, records in order, padding, dropped types, and files it cannot use.
#include "game/minigames/fly/FlyData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WorldFixtureFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

// The length comes from strlen, so the parser is never handed the terminating zero; "test.txt" is
// the name the log lines quote in the trail test below.
int ParseText(FlyData& data, const char* text) {
    return data.Parse(text, std::strlen(text), "test.txt");
}

// Polls TakeDue once per frame from 0 to lastFrame with one reused vector, reading only what it
// holds after each call, and packs each due record as time * 10 + type, so the result lists spawns
// in the order they came out; time 3, type 2 gives 32.
std::vector<int> Times(FlyData& data, int lastFrame) {
    std::vector<int> out;
    std::vector<FlySpawnRecord> due;
    for (int f = 0; f <= lastFrame; ++f) {
        data.TakeDue(f, due);
        for (const FlySpawnRecord& r : due)
            out.push_back(r.time * 10 + r.type);
    }
    return out;
}

TEST(FlyDataTest, RecordTable) {
    struct Case {
        const char* name;
        const char* text;
        int length;
        int records;
        std::vector<int> spawned; // time * 10 + type, in spawn order
    };
    // Records read "#f time type args". Two at time 3 (types 2, 0) then one at 4 give 32, 30, 41
    // in file order. With times 0, 10, 5, 20 all four are counted but only 0 and 10 ever spawn:
    // the record earlier than its predecessor stops itself and everything after it. Types 9 and -1
    // are neither counted nor spawned.
    const Case cases[] = {
        {"header only", "#type FLY\n#time 30\n", 30, 0, {}},
        {"two in one frame, file order", "#type a #time 5 #f 3 2 1 1 1 1 1 #f 3 0 #f 4 1", 5, 3, {32, 30, 41}},
        {"out of order blocks the rest", "#type a #time 5 #f 0 0 #f 10 1 #f 5 2 #f 20 3", 5, 4, {0, 101}},
        {"comments and commas", "#type a ; x\n#time 9 ; y\n#f 1,3,2,-50,200 ; z\n", 9, 1, {13}},
        {"unknown types dropped", "#type a #time 5 #f 1 9 #f 2 -1 #f 3 4", 5, 1, {34}},
    };
    // A fresh FlyData for each case, so no case sees an earlier one's records.
    for (const Case& c : cases) {
        FlyData data;
        EXPECT_EQ(ParseText(data, c.text), FlyData::kOk) << c.name;
        EXPECT_EQ(data.GetLength(), c.length) << c.name;
        EXPECT_EQ(data.GetRecordCount(), c.records) << c.name;
        EXPECT_EQ(Times(data, 100), c.spawned) << c.name;
    }
}

TEST(FlyDataTest, ArgumentsReadAsNumbersPaddedWithZeros) {
    FlyData data;
    // The first record's "abc" reads as 0 and its three values are padded with zeros to five.
    ASSERT_EQ(ParseText(data, "#type a #time 5 #f 0 2 abc 10 20 #f 0 8 1 2 3 4 5 6 7 8 9"), FlyData::kOk);
    ASSERT_EQ(data.GetRecordCount(), 2);
    EXPECT_EQ(data.GetRecords()[0].args, (std::vector<int>{0, 10, 20, 0, 0}));
    // Extra values are kept; the type reads what it needs.
    EXPECT_EQ(data.GetRecords()[1].args.size(), 9u);
}

TEST(FlyDataTest, FilesItCannotUseLeaveNoFliesAndTheDefaultLength) {
    struct Case {
        const char* name;
        const char* text;
        int result;
    };
    const Case cases[] = {
        {"empty", "", FlyData::kNoHeader},
        {"one record", "#type FLY", FlyData::kNoHeader},
        {"length not a number", "#type a #time long #f 0 0", FlyData::kBadLength},
        {"length missing", "#type a #time #f 0 0", FlyData::kBadLength},
    };
    for (const Case& c : cases) {
        FlyData data;
        // A good file with length 7 and one record is loaded first, so the checks show that a
        // failed parse clears earlier records and resets the length to kDefaultLength rather than
        // keeping 7.
        ASSERT_EQ(ParseText(data, "#type a #time 7 #f 0 0"), FlyData::kOk);
        EXPECT_EQ(ParseText(data, c.text), c.result) << c.name;
        EXPECT_EQ(data.GetRecordCount(), 0) << c.name;
        EXPECT_EQ(data.GetLength(), FlyData::kDefaultLength) << c.name;
    }
}

// Both out-of-range lengths still parse as kOk: -5 is raised to 0 and 2000000000 is cut to
// kMaxLength.
TEST(FlyDataTest, LengthOutOfRangeIsClamped) {
    FlyData data;
    ASSERT_EQ(ParseText(data, "#type a #time -5"), FlyData::kOk);
    EXPECT_EQ(data.GetLength(), 0);
    ASSERT_EQ(ParseText(data, "#type a #time 2000000000"), FlyData::kOk);
    EXPECT_EQ(data.GetLength(), FlyData::kMaxLength);
}

TEST(FlyDataTest, TrailIntervalAndLengthAreHeldToTheGamesFrames) {
    FlyData data;
    const LogCapture log;
    // Arguments 6 and 7, which the log calls trail interval and trail length, are held to 0-3600:
    // INT_MAX becomes 3600 and -3 becomes 0, while 3600 itself is kept.
    ASSERT_EQ(ParseText(data, "#type a #time 60\n"
                              "#f 0 8 5 1 2 3 4 0 2147483647 2147483647\n"
                              "#f 1 8 5 1 2 3 4 0 -3 3600\n"
                              "#f 2 8 5 1 2 3 4 0 7 12\n"),
              FlyData::kOk);
    ASSERT_EQ(data.GetRecordCount(), 3);
    const std::vector<FlySpawnRecord>& r = data.GetRecords();
    EXPECT_EQ(r[0].args[6], 3600);
    EXPECT_EQ(r[0].args[7], 3600);
    EXPECT_EQ(r[1].args[6], 0);
    EXPECT_EQ(r[1].args[7], 3600);
    EXPECT_EQ(r[2].args[6], 7) << "values a level can use are kept";
    EXPECT_EQ(r[2].args[7], 12);
    EXPECT_EQ(r[2].args[5], 0) << "the other arguments are left alone";
    // One line for each value held, naming the file, the record, the value and what is used instead.
    const std::string text = log.Text();
    // The log's record numbers run one above the index in GetRecords, so r[0] is record 2 and
    // r[2], whose values are in range, is record 4.
    for (const char* line : {"fly data test.txt: record 2 has trail interval 2147483647 outside 0-3600; 3600 is used",
                             "fly data test.txt: record 2 has trail length 2147483647 outside 0-3600; 3600 is used",
                             "fly data test.txt: record 3 has trail interval -3 outside 0-3600; 0 is used"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
    EXPECT_EQ(text.find("record 3 has trail length"), std::string::npos) << "3600 is in range";
    EXPECT_EQ(text.find("record 4"), std::string::npos) << "nothing held: nothing logged";
}

TEST(FlyDataTest, LoadsAFileAndRefusesAMissingOne) {
    testsupport::ScratchFolder folder("fly-data");
    // The file is written by relative name inside the scratch folder; a "#fly" record counts just
    // as the "#f" ones above do.
    std::ofstream("fly.txt") << "#type FLY\n#time 12\n#fly 0 3 2 -50 200\n";
    FlyData data;
    EXPECT_EQ(data.Load("fly.txt"), FlyData::kOk);
    EXPECT_EQ(data.GetLength(), 12);
    EXPECT_EQ(data.GetRecordCount(), 1);
    // A failed Load clears the records and the length just as a failed Parse does.
    EXPECT_EQ(data.Load("missing-fly.txt"), FlyData::kCannotRead);
    EXPECT_EQ(data.GetRecordCount(), 0);
    EXPECT_EQ(data.GetLength(), FlyData::kDefaultLength);
}

} // namespace
