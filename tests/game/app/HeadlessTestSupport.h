#pragma once
// A private working folder for one headless run: the built sample data linked in, so that runs in
// parallel test processes never share their saves or logs.

#include <filesystem>
#include <random>
#include <string>

class HeadlessFolder {
public:
    HeadlessFolder() {
        std::random_device random;
        mPath = std::filesystem::temp_directory_path() /
                ("dw-headless-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(mPath);
        const std::filesystem::path dist = std::filesystem::path(DW_BINARY_DIR) / "dist";
        for (const char* name : {"event.dat", "std.dat", "etc.dat", "game_config.txt"}) {
            std::error_code ec;
            std::filesystem::create_symlink(dist / name, mPath / name, ec);
        }
    }
    ~HeadlessFolder() {
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    HeadlessFolder(const HeadlessFolder&) = delete;
    HeadlessFolder& operator=(const HeadlessFolder&) = delete;

    std::string Path() const { return mPath.string(); }
    static bool HasSampleData() {
        return std::filesystem::exists(std::filesystem::path(DW_BINARY_DIR) / "dist" / "std.dat");
    }

private:
    std::filesystem::path mPath;
};
