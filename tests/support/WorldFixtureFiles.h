#pragma once
// The files of a small test world: a scratch folder of its own made the current folder for a test's life
// (with the "data" folder saves go to), and the travel-time line of "game_config.txt".

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace testsupport {

// A fresh folder "<prefix>-<pid>-<suite>.<test>" under the current one, holding an empty "data" folder,
// made the current folder until destruction; it is removed then and the previous folder is current again.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(prefix) + "-" + std::to_string(::getpid()) + "-" +
                           (info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "none");
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        mPrevious = std::filesystem::current_path();
        mFolder = mPrevious / name;
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder / "data");
        std::filesystem::current_path(mFolder);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::current_path(mPrevious, ignored);
        std::filesystem::remove_all(mFolder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path mPrevious;
    std::filesystem::path mFolder;
};

// "#PLACE_Place2PlaceTime": travel(i, j) for places 1..19, lower triangle row by row.
inline std::string TravelConfig(const std::function<int(int, int)>& travel) {
    std::string text = "#PLACE_Place2PlaceTime";
    for (int i = 1; i <= 19; ++i) {
        for (int j = 1; j <= i; ++j) {
            text += ' ' + std::to_string(travel(i, j));
        }
    }
    return text + "\n";
}

} // namespace testsupport
