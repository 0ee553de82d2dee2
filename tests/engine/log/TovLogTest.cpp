/*
 * Checks TovLog: setting the file name with deletion removes the old file, every message becomes
 * CRLF-ended lines, Printf cuts long text, an unwritable path drops messages, and lines written
 * from several threads stay whole. The fixture points the log at a file named after the current
 * test and restores the previous name afterwards.
 */
#include "engine/log/TovLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

class TovLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        mPath = std::string("log_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        mPrevious = TovLog::GetFileName();
        // The file is filled first, so a test can see that setting the name with deletion removes
        // it.
        std::ofstream(mPath) << "old";
        TovLog::SetFileName(mPath.c_str(), true);
    }
    void TearDown() override {
        // Passing false leaves the previous log's file in place.
        TovLog::SetFileName(mPrevious.c_str(), false);
        std::filesystem::remove(mPath);
    }
    std::string Contents() const {
        // Binary mode reads the \r\n bytes exactly as they were written.
        std::ifstream in(mPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path mPath;
    std::string mPrevious;
};

TEST_F(TovLogTest, SettingNameWithDeleteRemovesOldFile) {
    EXPECT_FALSE(std::filesystem::exists(mPath));
    TovLog::SetFileName(mPath.c_str(), true); // a missing file is no error
    EXPECT_EQ(TovLog::GetFileName(), mPath.string());
}

TEST_F(TovLogTest, EachMessageIsOneCrLfLine) {
    TovLog::Write("first");
    TovLog::Write("second\n");
    TovLog::Write("");
    TovLog::Write("a\nb");
    TovLog::Write("kept\r\n");
    // A trailing \n or \r\n ends the message without adding a blank line. An empty message still
    // gives one line, and a \n inside a message splits it into two lines.
    EXPECT_EQ(Contents(), "first\r\nsecond\r\n\r\na\r\nb\r\nkept\r\n");
}

TEST_F(TovLogTest, PrintfFormatsAndCutsAt507Characters) {
    TovLog::Printf("load %s failed (%d)", "std.dat", -3);
    const std::string longText(600, 'x');
    TovLog::Printf("%s", longText.c_str());
    // A run of 600 x characters comes out as 507 of them, followed by the line end.
    EXPECT_EQ(Contents(), "load std.dat failed (-3)\r\n" + std::string(507, 'x') + "\r\n");
}

TEST_F(TovLogTest, UnwritableLogSwallowsMessage) {
    const auto folder = mPath.parent_path() / "no_such_folder_for_log" / "log.txt";
    TovLog::SetFileName(folder.c_str(), true);
    TovLog::Write("lost");
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(TovLogTest, LinesFromSeveralThreadsNeverInterleave) {
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            const std::string line(100, static_cast<char>('a' + t));
            for (int i = 0; i < kLines; ++i)
                TovLog::Write(line.c_str());
        });
    }
    for (auto& thread : threads)
        thread.join();
    const std::string text = Contents();
    // Each line is 100 characters plus \r\n, which is 102 bytes, so 4 × 200 lines make 81600
    // bytes. Every 102-byte block must then be one letter repeated.
    ASSERT_EQ(text.size(), static_cast<std::size_t>(kThreads * kLines * 102));
    for (std::size_t at = 0; at < text.size(); at += 102) {
        const char c = text[at];
        ASSERT_EQ(text.substr(at, 102), std::string(100, c) + "\r\n") << "line at byte " << at;
    }
}

} // namespace
