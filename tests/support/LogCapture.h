#pragma once
// Sends the engine log to a scratch file for one scope and reads back what was written, so that a
// test can check that a refusal names the file it refused.

#include "engine/log/TovLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

class LogCapture {
public:
    LogCapture()
        : mPrevious(TovLog::GetFileName()),
          mPath((std::filesystem::temp_directory_path() / ("dw-log-" + std::to_string(::getpid()) + "-" +
                                                           std::to_string(reinterpret_cast<std::uintptr_t>(this)) +
                                                           ".txt"))
                    .string()) {
        TovLog::SetFileName(mPath.c_str(), true);
    }
    ~LogCapture() {
        TovLog::SetFileName(mPrevious.c_str(), false);
        std::error_code ec;
        std::filesystem::remove(mPath, ec);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const {
        std::ifstream in(mPath, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Empties the captured log (the next check sees only what follows).
    void Clear() const { TovLog::SetFileName(mPath.c_str(), true); }

    // Every line logged since the last Clear names `fileName`, and there is at least one.
    void ExpectEveryLineNames(const std::string& fileName) const {
        const std::string text = Text();
        EXPECT_FALSE(text.empty()) << "nothing was logged";
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            EXPECT_NE(line.find(fileName), std::string::npos) << "line without " << fileName << ": " << line;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }

private:
    std::string mPrevious;
    std::string mPath;
};
